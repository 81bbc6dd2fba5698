// The home form's first showing, done ahead in pieces while the splash waits for its tick: only
// work that shows nothing and reports nothing, kept where the load finds it again (the prepared
// form, the picture cache). A file that changes meanwhile is read again by the load.

#include "FrmFengmian.h"

#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Picture.h"
#include "shell/App.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"

#include <QFontMetrics>
#include <QSet>

#include <vector>

namespace home {

using namespace shell;

namespace {

struct WarmUp {
    std::vector<std::function<void()>> pieces;
    std::size_t next = 0;
    const FrmFengmian* home = nullptr; // the form prepared by the first piece
};

WarmUp& warmUpState() {
    static WarmUp state;
    return state;
}

void warmPicture(const QString& id) {
    forms::loadPicture(shell::uiPicturePath(id));
}

// The characters the build's texts are made of, as far as they are known before it runs: the
// captions the controls were created with, the product information it shows and the digits of its
// counts and scores.
QString knownCharacters(const FrmFengmian& home) {
    QString text = QStringLiteral("0123456789.:%()-/：，、（）V");
    const auto labels = home.findChildren<forms::Label*>();
    for (const forms::Label* label : labels)
        text += label->Caption();
    text += gSoftName + gInfo[10] + gInfo[11] + gInfo[16];
    for (const auto& unit : gUnitInfo)
        text += unit[1];
    QString distinct;
    QSet<char32_t> seen;
    for (const char32_t c : text.toUcs4())
        if (!seen.contains(c) && c >= 0x20) {
            seen.insert(c);
            distinct += QString::fromUcs4(&c, 1);
        }
    return distinct;
}

// The fonts the build gives its labels: its face in the sizes it uses, plain and bold.
// Measuring the known characters in each opens the font and loads their glyphs' metrics, which
// the build's first measure of a label would otherwise do.
void warmFont(const QString& characters, double points, bool bold) {
    if (forms::isLoaded<FrmFengmian>())
        return;
    const QFontMetrics metrics(forms::toolkitFont(forms::kDefaultFontName, points * gScaleX, bold));
    metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, characters);
}

// The pieces in the order the load needs their results: the controls first, then the pictures of
// the cover, which the first paint shows, then the fonts of the labels the build measures.
std::vector<std::function<void()>> warmUpPieces() {
    std::vector<std::function<void()>> pieces;
    if (forms::isLoaded<FrmFengmian>())
        return pieces;
    FrmFengmian* home = forms::prepare<FrmFengmian>(); // the first piece, taken at once: it lists the rest
    QStringList pictures{QStringLiteral("l62011"), QStringLiteral("l20060"), QStringLiteral("l20051")};
    // The buttons that lie on the cover take their strips at the load; the pages' wait for their page.
    for (int i = 0; i <= 48; ++i)
        if (const shell::qlvtButton* button = home->ClickBotn[i]; button && button->parentWidget() == home)
            pictures << QStringLiteral("l200%1").arg(i, 2, 10, QChar(u'0'));
    for (const QString& id : pictures)
        pieces.push_back([id] { warmPicture(id); });
    const QString characters = knownCharacters(*home);
    for (const double points : {9.0, 10.0, 12.0, 20.0})
        for (const bool bold : {false, true})
            pieces.push_back([characters, points, bold] { warmFont(characters, points, bold); });
    return pieces;
}

} // namespace

bool warmUpStep() {
    WarmUp& state = warmUpState();
    if (shell::applicationEnding()) {
        state = {};
        return false;
    }
    // A warm-up whose form has been taken meanwhile is over; a later call starts a new one.
    if (state.next != 0 && forms::preparedForm<FrmFengmian>() != state.home)
        state = {};
    if (state.next == 0) {
        state.pieces = warmUpPieces();
        if (state.pieces.empty())
            return false;
        state.home = forms::preparedForm<FrmFengmian>();
        state.next = 1;
        return true; // the controls, made while listing the pieces
    }
    if (state.next > state.pieces.size()) {
        state = {};
        return false;
    }
    state.pieces[state.next++ - 1]();
    if (state.next <= state.pieces.size())
        return true;
    state = {};
    return false;
}

} // namespace home
