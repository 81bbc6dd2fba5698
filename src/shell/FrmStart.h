#pragma once

#include "forms/Form.h"

namespace forms {
class Label;
class Timer;
} // namespace forms

namespace shell {

// The splash, the first window of a run: refuses a second instance, reads the product information,
// fixes the scale factors, shows "正在启动…，请稍候..." and on its first timer tick hands over to the
// home form and unloads itself.
class FrmStart : public forms::Form {
    Q_OBJECT
public:
    FrmStart();

    // Shows the home form, names the run's log file and unloads the splash.
    void UpdataExe();
    static QString GetOSVersionOF();

    forms::Label* Label1 = nullptr;
    forms::Timer* Timer1 = nullptr;
    bool FirstTick = false;

    // Runs gWarmUpStep until nothing is left or the tick is too near for another piece; the splash
    // starts it on its own once it has been painted. Does nothing once the first tick has come.
    void warmUp();

protected:
    void formLoad() override;
    void paintEvent(QPaintEvent* event) override;
    void closeRequested() override;

private:
    void Timer1_Timer();
    void warmUpNext();

    bool m_warmUpStarted = false;
};

} // namespace shell
