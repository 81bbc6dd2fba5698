#include "FormsTestSupport.h"

#include "BarSession.h"
#include "SampleQuestions.h"
#include "SessionFixture.h"
#include "TestSupport.h"

#include "desktop/Chrome.h"
#include "desktop/ChromeLayout.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Image.h"
#include "forms/Keys.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "forms/Twips.h"
#include "forms/VirtualTime.h"
#include "home/SessionStart.h"
#include "platform/TextFile.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>

using engine::ActionKind;
using engine::FrmMain;
using engine::StepRecord;
using engine::StepSlot;
using testsupport::SampleQuestion;
using testsupport::SessionFixture;

namespace {

// Time a user takes between two actions; the desktop's deferred builds run meanwhile.
constexpr qint64 kBetweenActions = 300;
constexpr qint64 kAutoAdvance = 1000;
// How far beside an area a near miss lands, pixels.
constexpr int kMiss = 12;
constexpr int kDragMoves = 16;

// The way a step is played, named for the tables: the action kind of its code, or what its slot or
// tab record asks instead.
QString familyOf(const StepRecord& r) {
    const ActionKind kind = r.actionKind();
    if (kind == ActionKind::None || kind == ActionKind::MenuPath)
        for (const StepSlot& slot : {r.slotB(), r.slotA(), r.slotC()}) {
            if (slot.isMenuPick())
                return QStringLiteral("MenuPick");
            if (slot.isIconOpen())
                return QStringLiteral("IconOpen");
        }
    if (r.isTabStep())
        return QStringLiteral("Tab");
    return engine::ActionCode::name(kind);
}

// A rectangle of a record in design twips.
struct Area {
    double left = 0, top = 0, width = 0, height = 0;

    QPoint point(double x, double y) const {
        return {forms::twipsToPixels(x * shell::gScaleX), forms::twipsToPixels(y * shell::gScaleY)};
    }
    QPoint centre() const { return point(left + width / 2, top + height / 2); }
    // Just outside, left of it or, with no room there, right of it.
    QPoint beside() const {
        const QPoint c = centre();
        const int l = point(left, 0).x(), r = point(left + width, 0).x();
        return {l >= 2 * kMiss ? l - kMiss : r + kMiss, c.y()};
    }
};

Area targetOf(const StepRecord& r) {
    return {double(r.targetLeft().value_or(0)), double(r.targetTop().value_or(0)), double(r.targetWidth().value_or(0)),
            double(r.targetHeight().value_or(0))};
}
Area sourceOf(const StepRecord& r) {
    return {double(r.sourceLeft().value_or(0)), double(r.sourceTop().value_or(0)), double(r.sourceWidth().value_or(0)),
            double(r.sourceHeight().value_or(0))};
}
Area boxOf(const StepRecord& r) {
    return {double(r.textLeft().value_or(0)), double(r.textTop().value_or(0)), double(r.textWidth().value_or(0)),
            double(r.textHeight().value_or(0))};
}

Qt::KeyboardModifiers modifiersOf(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & 1)
        m |= Qt::ShiftModifier;
    if (shift & 2)
        m |= Qt::ControlModifier;
    if (shift & 4)
        m |= Qt::AltModifier;
    return m;
}

Qt::MouseButton buttonOf(int button) {
    return button == 2 ? Qt::RightButton : button == 4 ? Qt::MiddleButton : Qt::LeftButton;
}

// The key on the keyboard that the desktop reads as key code `code`.
std::optional<std::pair<Qt::Key, Qt::KeyboardModifiers>> keyFor(int code) {
    const std::pair<int, int> ranges[] = {{Qt::Key_Space, Qt::Key_AsciiTilde}, {Qt::Key_Escape, Qt::Key_F12}};
    for (const Qt::KeyboardModifiers pad : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)})
        for (const auto& [low, high] : ranges)
            for (int k = low; k <= high; ++k) {
                const QKeyEvent e(QEvent::KeyPress, k, pad);
                if (forms::virtualKey(&e) == code)
                    return std::pair{Qt::Key(k), pad};
            }
    return std::nullopt;
}

// Plays the step records of the question on the desktop with the mouse and the keyboard, as the
// user sees them: every position comes from the record, every text from the bank's texts file.
class Player {
public:
    Player(FrmMain& desk, QStringList texts) : m_desk(desk), m_window(desk.windowHandle()), m_texts(std::move(texts)) {}

    // Does what the step in force asks; with `wrong`, a near miss of it instead.
    void play(bool wrong);

private:
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
    void moveTo(QPoint at, Qt::KeyboardModifiers keys = {});
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys);
    void type(const QString& text);
    void typeInto(const Area& box, const QString& text);
    void key(Qt::Key k, Qt::KeyboardModifiers keys) { QTest::keyClick(m_window, k, keys); }

    // The bank's text of a line number, as the texts file holds it: the characters after the
    // line's own three-digit number, the first of two alternatives.
    QString text(int line) const;
    QString answer(const StepRecord& r) const;

    void menuCode(const StepRecord& r, bool wrong);
    void chromePath(const StepRecord& r, bool wrong);
    void listPick(const StepRecord& r, bool wrong);
    void selectHint(const StepRecord& r, bool wrong);
    void slide(const StepRecord& r, bool wrong);
    void tab(const StepRecord& r, bool wrong);
    void keyStep(const StepRecord& r, bool wrong);

    FrmMain& m_desk;
    QWindow* m_window;
    QStringList m_texts;
};

void Player::click(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    moveTo(at, keys);
    QTest::mouseClick(m_window, button, keys, at);
}

void Player::moveTo(QPoint at, Qt::KeyboardModifiers keys) {
    // A move carries the keys held, as the system's do.
    QTest::mouseEvent(QTest::MouseMove, m_window, Qt::NoButton, keys, at);
}

void Player::drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys) {
    moveTo(from, keys);
    QTest::mousePress(m_window, Qt::LeftButton, keys, from);
    for (int i = 1; i <= kDragMoves; ++i)
        moveTo(from + (to - from) * i / kDragMoves, keys);
    QTest::mouseRelease(m_window, Qt::LeftButton, keys, to);
}

void Player::type(const QString& text) {
    // Letters, digits and signs come from the keys; Chinese from the input method, which hands the
    // box what it composed.
    QString composed;
    const auto commit = [&] {
        if (composed.isEmpty())
            return;
        QInputMethodEvent e;
        e.setCommitString(composed);
        if (QObject* box = m_window->focusObject())
            QCoreApplication::sendEvent(box, &e);
        composed.clear();
    };
    for (const QChar c : text) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7f) {
            commit();
            QTest::keyClick(m_window, c.toLatin1());
        } else {
            composed += c;
        }
    }
    commit();
}

void Player::typeInto(const Area& box, const QString& text) {
    click(box.centre());
    // Whatever the box shows is replaced.
    key(Qt::Key_A, Qt::ControlModifier);
    type(text);
}

QString Player::text(int line) const {
    return m_texts.value(line - 1).mid(3);
}

QString Player::answer(const StepRecord& r) const {
    return text(r.answerLine().toInt()).section(u'|', 0, 0);
}

void Player::play(bool wrong) {
    const StepRecord r(engine::gStepLine);
    const QString family = familyOf(r);
    const int number = r.actionCodeNumber().value_or(0);
    const Area target = targetOf(r);
    const QPoint onTarget = wrong ? target.beside() : target.centre();
    const QString typed = wrong ? QStringLiteral("wrong") : answer(r);

    if (family == u"MenuPick" || family == u"IconOpen") {
        chromePath(r, wrong);
    } else if (family == u"Tab") {
        tab(r, wrong);
    } else if (family == u"LeftClick" || family == u"None") {
        click(onTarget);
    } else if (family == u"DoubleClick") {
        moveTo(target.centre());
        if (wrong)
            QTest::mouseClick(m_window, Qt::LeftButton, {}, target.centre());
        else
            QTest::mouseDClick(m_window, Qt::LeftButton, {}, target.centre());
    } else if (family == u"RightClick") {
        click(target.centre(), wrong ? Qt::LeftButton : Qt::RightButton);
    } else if (family == u"ButtonClick") {
        // 9SBB: the button and the keys held; the near miss leaves the keys out or adds Ctrl.
        const int shift = number / 100 % 10;
        click(target.centre(), buttonOf(number % 100), modifiersOf(wrong ? (shift ? 0 : 2) : shift));
    } else if (family == u"HoverStep") {
        moveTo(onTarget);
    } else if (family == u"PointAt") {
        // Pointing has no check of its own: in practice a click on the target follows its jump.
        click(onTarget);
    } else if (family == u"TypeAnswer" || family == u"TypeAnswerExact" || family == u"TypeNewName" ||
               family == u"TypeInText3") {
        typeInto(boxOf(r), typed);
    } else if (family == u"TypeEnter" || family == u"TypeEnterOrBox" || family == u"TypeCell") {
        typeInto(boxOf(r), typed);
        key(Qt::Key_Return, {});
    } else if (family == u"TypeThenBox") {
        typeInto(boxOf(r), typed);
        click(target.centre());
    } else if (family == u"SelectHint") {
        selectHint(r, wrong);
    } else if (family == u"DragDrop" || family == u"BandSelect") {
        drag(sourceOf(r).centre(), onTarget, modifiersOf(r.shiftDigit()));
    } else if (family == u"MenuCode") {
        menuCode(r, wrong);
    } else if (family == u"KeyStep") {
        keyStep(r, wrong);
    } else if (family == u"ListPick") {
        listPick(r, wrong);
    } else if (family == u"DragImage") {
        slide(r, wrong);
    } else if (family == u"AutoAdvance") {
        forms::VirtualTime::advance(kAutoAdvance);
    } else {
        QFAIL(qPrintable(QStringLiteral("no way to play %1 (code %2)").arg(family, r.actionCode())));
    }
    forms::VirtualTime::advance(kBetweenActions);
}

// 6SKK: key KK (12 F1, 13 F2, any other the key code itself) with the keys S held; the near miss
// presses the next key.
void Player::keyStep(const StepRecord& r, bool wrong) {
    const int number = r.actionCodeNumber().value_or(0);
    constexpr int kF1 = 112;
    const int kk = number % 100;
    const int code = (kk == 12 || kk == 13 ? kF1 + kk - 12 : kk) + (wrong ? 1 : 0);
    const auto k = keyFor(code);
    QVERIFY2(k, qPrintable(QStringLiteral("no key gives code %1").arg(code)));
    key(k->first, k->second | modifiersOf(number / 100 % 10));
}

// The right press on the target opens the right-click menu; the entry the code names is chosen
// with the mouse (a sub-menu opened from the keyboard, as its own opening waits on a timer).
void Player::menuCode(const StepRecord& r, bool wrong) {
    const int code = r.menuCodeForItems().value_or(0);
    const int digit = code / 10 % 10;
    // The entry lists by the code's tens digit: sub-menus of the headings, and entries of the
    // menu itself.
    static constexpr int kSub[10] = {-1, 0, -1, 1, -1, 2, -1, 3, 4, -1};
    static constexpr int kInde[10] = {-1, -1, 0, -1, 1, -1, 2, -1, -1, 3};
    forms::MenuArray* list = kSub[digit] >= 0    ? m_desk.sQlvtSub[std::size_t(kSub[digit])].get()
                             : kInde[digit] >= 0 ? m_desk.sQlvtInde[std::size_t(kInde[digit])].get()
                                                 : nullptr;
    forms::MenuItem* entry = list ? list->at(code % 10) : nullptr;

    // The menu waits for its choice in a loop of its own, which the choice is queued for.
    const QPoint at = targetOf(r).centre();
    moveTo(at);
    bool opened = false;
    QString failure;
    testsupport::whenIdle([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        opened = menu != nullptr;
        if (!menu)
            return;
        // Items show in their menu's order, the hidden ones left out.
        const auto actionOf = [](QMenu* in, const forms::MenuItem* item) -> QAction* {
            int position = 0;
            for (const auto& sibling : item->parent()->items()) {
                if (sibling.get() == item)
                    return in->actions().value(position);
                position += sibling->Visible() ? 1 : 0;
            }
            return nullptr;
        };
        if (wrong) {
            // Another entry of the menu itself.
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && !a->menu() && a->isEnabled() && (!entry || actionOf(menu, entry) != a)) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return;
                }
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        if (!entry || !entry->Visible() || !entry->parent()) {
            failure = QStringLiteral("menu code %1 names no entry the menu shows").arg(code);
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        if (entry->parent() != m_desk.wm100.get()) {
            QAction* heading = actionOf(menu, entry->parent());
            if (!heading || !heading->menu()) {
                failure = QStringLiteral("menu code %1: its heading shows no sub-menu").arg(code);
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            QTest::mouseMove(menu, menu->actionGeometry(heading).center());
            QTest::keyClick(menu, Qt::Key_Right);
            menu = heading->menu();
        }
        QAction* chosen = actionOf(menu, entry);
        if (!chosen || chosen->text() != entry->Caption()) {
            failure = QStringLiteral("menu code %1: entry \"%2\" not shown").arg(code).arg(entry->Caption());
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QTest::mouseMove(menu, menu->actionGeometry(chosen).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    });
    QTest::mouseClick(m_window, Qt::RightButton, {}, at);
    QCoreApplication::processEvents();
    QVERIFY2(opened, qPrintable(QStringLiteral("no right-click menu for code %1").arg(r.actionCode())));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The path a step slot names, along the desktop's own chrome: the hot spot of its element (after
// the Start button when it lies in the Start menu), then the item of each level of the pop-ups.
// The near miss takes a neighbour at the path's last level, or clicks an icon once.
void Player::chromePath(const StepRecord& r, bool wrong) {
    StepSlot slot;
    for (const StepSlot& s : {r.slotB(), r.slotA(), r.slotC()})
        if (s.isMenuPick() || s.isIconOpen()) {
            slot = s;
            break;
        }
    // A hot spot or pop-up item laid out where it can be clicked; parked ones lie off the panel.
    const auto shown = [](const forms::Label* l) {
        return l && l->widget()->isVisible() && l->Left() >= 0 && l->Top() >= 0 && l->Width() > 0;
    };
    // The near miss takes the next item of the same list, or the one before.
    const auto neighbour = [&shown](const forms::ControlArray<forms::Label>& items, int n) {
        return shown(items[n + 1]) ? n + 1 : n - 1;
    };
    int n = 1;
    while (n <= desktop::layout::kHotSpotCount &&
           desktop::layout::elementCode(r.menuBarCode(), n) != slot.elementCode())
        ++n;
    QVERIFY2(m_desk.LblZHU[n], qPrintable(QStringLiteral("no hot spot for ") + slot.elementCode()));
    if (m_desk.LblZHU[n]->widget()->parentWidget() == m_desk.PicStart)
        click(testsupport::inWindow(m_desk.StartMenu->widget()));
    if (wrong && slot.isMenuPick() && slot.item1() == 0)
        n = neighbour(m_desk.LblZHU, n);
    forms::Label* spot = m_desk.LblZHU[n];
    QVERIFY2(shown(spot), qPrintable(QStringLiteral("hot spot %1 not shown").arg(n)));
    const QPoint at = testsupport::inWindow(spot->widget());
    if (slot.isIconOpen()) {
        moveTo(at);
        if (wrong)
            QTest::mouseClick(m_window, Qt::LeftButton, {}, at);
        else
            QTest::mouseDClick(m_window, Qt::LeftButton, {}, at);
        return;
    }
    click(at);
    desktop::ChromeParts& p = desktop::chromeParts();
    const std::pair<forms::ControlArray<forms::Label>*, int> levels[] = {
        {&p.Lbl1J, slot.item1()}, {&p.Lbl2J, slot.item2()}, {&p.Lbl3J, slot.item3()}};
    for (std::size_t level = 0; level < std::size(levels) && levels[level].second != 0; ++level) {
        auto [items, item] = levels[level];
        const bool last = level + 1 == std::size(levels) || levels[level + 1].second == 0;
        if (wrong && last)
            item = neighbour(*items, item);
        forms::Label* label = (*items)[item];
        QVERIFY2(shown(label),
                 qPrintable(QStringLiteral("pop-up item %1 of level %2 not shown").arg(item).arg(level + 1)));
        click(testsupport::inWindow(label->widget()));
    }
}

// The list hangs open over the box; the entry at the record's row is clicked, the near miss
// clicks another.
void Player::listPick(const StepRecord& r, bool wrong) {
    QListWidget* list = m_desk.LstLA->list();
    QVERIFY(list->isVisible());
    const int right = r.answerLineNumber();
    const int row = wrong ? (right == 0 ? 1 : 0) : right;
    QListWidgetItem* item = list->item(row);
    QVERIFY2(item, qPrintable(QStringLiteral("the list has no row %1").arg(row)));
    list->scrollToItem(item);
    click(list->viewport()->mapTo(list->window(), list->visualItemRect(item).center()));
}

// The hint's text is selected with the mouse in the box that shows it: pressed before its first
// character, released after its last. The near miss selects one character less.
void Player::selectHint(const StepRecord& r, bool wrong) {
    auto* line = qobject_cast<QLineEdit*>(m_desk.Text1->editor());
    QVERIFY(line && line->isVisible());
    const QString hint = text(r.hintLine().toInt());
    const qsizetype from = line->text().indexOf(hint);
    QVERIFY2(!hint.isEmpty() && from >= 0, qPrintable(QStringLiteral("\"%1\" not shown in the box").arg(hint)));
    const qsizetype to = from + hint.size() - (wrong ? 1 : 0);
    // The middle of the pixels where the cursor would stand at a character boundary.
    const auto boundary = [line](qsizetype position) {
        int first = -1, last = -1;
        for (int x = 0; x < line->width(); ++x)
            if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == position) {
                first = first < 0 ? x : first;
                last = x;
            }
        return line->mapTo(line->window(), QPoint((first + last) / 2, line->height() / 2));
    };
    const QPoint start = boundary(from), end = boundary(to);
    moveTo(start);
    QTest::mousePress(m_window, Qt::LeftButton, {}, start);
    moveTo(end);
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, end);
}

// 800N: the thumb, the picture in Image5, is dragged towards the limit the record gives; the
// pointer goes a little past it and the thumb catches up as it does under a real pointer. The near
// miss lets go halfway.
void Player::slide(const StepRecord& r, bool wrong) {
    const int code = r.actionCodeNumber().value_or(0);
    const Area thumb{m_desk.Image5->Left(), m_desk.Image5->Top(), m_desk.Image5->Width(), m_desk.Image5->Height()};
    const QPoint from = thumb.centre();
    QPoint to = from;
    const Area limit{double(r.dragLimitX().value_or(0)), double(r.dragLimitY().value_or(0)), 0, 0};
    const QPoint edge = limit.point(limit.left, limit.top);
    const bool across = code != 8003 && code != 8004, down = code != 8001 && code != 8002;
    const bool back = code == 8001 || code == 8006 || code == 8008, up = code == 8003 || code == 8008 || code == 8009;
    if (across)
        to.setX(edge.x() + (back ? -kMiss : kMiss));
    if (down)
        to.setY(edge.y() + (up ? -kMiss : kMiss));
    if (wrong)
        to = (from + to) / 2;
    moveTo(from);
    QTest::mousePress(m_window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= kDragMoves; ++i)
        moveTo(from + (to - from) * i / kDragMoves);
    // The pointer rests past the limit, trembling by a pixel, while the thumb follows.
    for (int i = 0; i < kDragMoves; ++i)
        moveTo(to + QPoint(i % 2, 0));
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, to);
}

// The dialog opens on another tab: its tab is chosen, then the spot on its page clicked. The near
// miss clicks the spot's place on the tab shown.
void Player::tab(const StepRecord& r, bool wrong) {
    if (!wrong) {
        forms::Label* label = m_desk.LblXXK[r.tabToClick()];
        QVERIFY2(label && label->widget()->isVisible(), "the tab to choose is not shown");
        click(testsupport::inWindow(label->widget()));
    }
    click(targetOf(r).centre());
}

// The bar's next button, clicked: the next question of the session shows.
void nextQuestion(const SampleQuestion& q) {
    session::FrmTm& bar = forms::form<session::FrmTm>();
    constexpr int kNext = 1;
    const QPoint at = testsupport::inWindow(bar.CmdGN[kNext]->widget());
    QTest::mouseMove(bar.windowHandle(), at);
    QTest::mouseClick(bar.windowHandle(), Qt::LeftButton, {}, at);
    forms::VirtualTime::advance(kBetweenActions);
    QCOMPARE(engine::gQuestionNo, q.number);
    QCOMPARE(engine::gStepLine, q.records.value(0));
}

} // namespace

// Every question of the sample program folder is played through its windows as a user plays it,
// step after step, with the mouse and the keyboard on the sample's own pictures, until the question
// counts as solved; a near miss of each kind of step leaves the question where it was.
class TestSampleQuestions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void solve_data();
    void solve();
    void nearMiss_data();
    void nearMiss();

private:
    // Starts the question's session; nullptr (and a failure) when that does not work.
    const SampleQuestion* start(int unit, int number);

    std::unique_ptr<SessionFixture> m_program;
    bool m_followed = false; // the question came after the one before through the bar
    QList<SampleQuestion> m_questions;
    QStringList m_texts;
};

void TestSampleQuestions::initTestCase() {
    forms::VirtualTime::setEnabled(true);
    m_questions = testsupport::sampleQuestions();
    QVERIFY2(!m_questions.isEmpty(), "the sample program folder holds no questions");
    m_program = std::make_unique<SessionFixture>();
    QVERIFY(m_program->copySampleProgram());
    QDir(m_program->programFolder()).mkpath(QStringLiteral("ksdata"));
    const auto texts = platform::TextFile::readAll(m_program->bankFolder() + QStringLiteral("288890.mxy"));
    QVERIFY(texts);
    m_texts = *texts;
}

void TestSampleQuestions::cleanupTestCase() {
    testsupport::disposeForms();
    testsupport::resetBarState();
    m_program.reset();
}

const SampleQuestion* TestSampleQuestions::start(int unit, int number) {
    const auto inUnit = [unit](const SampleQuestion& q) { return q.unit == unit; };
    const auto q = std::find_if(m_questions.cbegin(), m_questions.cend(),
                                [&](const SampleQuestion& q) { return inUnit(q) && q.number == number; });
    if (q == m_questions.cend())
        return nullptr;
    // A unit is worked through as a user works through it, one question after the other with the
    // bar's next button; any other question starts a session of its own.
    m_followed = forms::isLoaded<session::FrmTm>() && engine::gSessionKind == session::kKindUnitAll &&
                 shell::gSetNo == unit && engine::gQuestionNo == number - 1;
    if (m_followed) {
        nextQuestion(*q);
    } else {
        testsupport::disposeForms();
        testsupport::resetBarState();
        testsupport::startSampleSession(*q, testsupport::unitSize(m_questions, unit));
    }
    return QTest::currentTestFailed() ? nullptr : &*q;
}

void TestSampleQuestions::solve_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    for (const SampleQuestion& q : m_questions)
        QTest::newRow(qPrintable(q.line.left(4) + u' ' + q.line.mid(6))) << q.unit << q.number;
}

void TestSampleQuestions::solve() {
    QFETCH(int, unit);
    QFETCH(int, number);
    const SampleQuestion* question = start(unit, number);
    QVERIFY(question);
    Player player(forms::form<FrmMain>(), m_texts);
    const int q = engine::gQuestionNo;
    // Each step moves on; jumps back could repeat some, never more than twice the records.
    QString stuck;
    for (qsizetype actions = 0;
         actions < 2 * question->records.size() && StepRecord(engine::gStepLine).actionCode() != u"9999"; ++actions) {
        const int step = engine::gStepNo;
        const QString family = familyOf(StepRecord(engine::gStepLine));
        player.play(false);
        if (QTest::currentTestFailed())
            return;
        if (engine::gStepNo == step) {
            stuck = QStringLiteral("step %1 (%2) did not move on").arg(step).arg(family);
            break;
        }
    }
    QVERIFY2(engine::gQuestionState.value(q) & engine::kStateSolved, qPrintable(stuck));
}

// The first step of each kind in the sample, missed.
void TestSampleQuestions::nearMiss_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("step");
    QStringList seen{QStringLiteral("AutoAdvance"), QStringLiteral("QuestionEnd")};
    for (const SampleQuestion& q : m_questions)
        for (int s = 1; s <= q.records.size(); ++s) {
            const QString family = familyOf(StepRecord(q.records[s - 1]));
            if (seen.contains(family))
                continue;
            seen += family;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 step %3").arg(family, q.line.left(4)).arg(s)))
                << q.unit << q.number << s;
        }
}

void TestSampleQuestions::nearMiss() {
    QFETCH(int, unit);
    QFETCH(int, number);
    QFETCH(int, step);
    QVERIFY(start(unit, number));
    Player player(forms::form<FrmMain>(), m_texts);
    for (int s = 1; s < step; ++s) {
        player.play(false);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(engine::gStepNo, step);
    player.play(true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(engine::gStepNo, step);
    QVERIFY(!(engine::gQuestionState.value(engine::gQuestionNo) & engine::kStateSolved));
}

QTEST_MAIN(TestSampleQuestions)
#include "tst_samplequestions.moc"
