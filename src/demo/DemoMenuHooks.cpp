#include "FrmYanShi.h"

namespace demo {

// The demonstration's menu paths are not built yet: each press and pick finishes its step at once,
// so that a menu step of a demonstration goes on to the next step instead of waiting.

void FrmYanShi::ClickZHU(const QString& element) {
    Q_UNUSED(element);
    doNext();
}

void FrmYanShi::Click1J(int item) {
    Q_UNUSED(item);
    doNext();
}

void FrmYanShi::Click2J(int item) {
    Q_UNUSED(item);
    doNext();
}

void FrmYanShi::Click3J(int item) {
    Q_UNUSED(item);
    doNext();
}

} // namespace demo
