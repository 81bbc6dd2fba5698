/*
 * Drives the desktop form against a private bank and fake neighbours so tests can state
 * expectations as "key=value" text. The constructor writes swatch pictures whose single colour is
 * derived from their name and keeps a colour-to-name map. pictureName uses that map to turn any
 * picture on the form back into a swatch name. build() runs setData for each step in turn. probe()
 * and propertyOf() read form fields, engine globals and control properties as strings, and
 * mismatches() compares a list of expectations against them. The destructor unloads the form and
 * flushes deferred deletes so the next fixture starts without the old widgets.
 */
#include "DesktopFixture.h"

#include "engine/FrmMain.h"
#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>

namespace testsupport {

int builtStep() {
    // The first three characters of the current step line as a number; toInt gives 0 when they are
    // not digits.
    return engine::gStepLine.left(3).toInt();
}

using engine::FrmMain;

namespace {

QString number(double v) {
    // Ten significant digits, so whole coordinates print without a decimal part, for example 120
    // rather than 120.0.
    return QString::number(v, 'g', 10);
}
QString flag(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
QString colourName(const QColor& c) {
    return c.name();
}

} // namespace

const QStringList& DesktopFixture::bankSwatches() {
    static const QStringList names = {QStringLiteral("PIC001"), QStringLiteral("PIC002"), QStringLiteral("PIC003"),
                                      QStringLiteral("PIC004"), QStringLiteral("PIC005"), QStringLiteral("PIC006"),
                                      QStringLiteral("BACK01"), QStringLiteral("9lX001"), QStringLiteral("9lX002"),
                                      QStringLiteral("9lX003"), QStringLiteral("9lX005")};
    return names;
}

const QStringList& DesktopFixture::chromeSwatches() {
    static const QStringList names = {QStringLiteral("1100W1"), QStringLiteral("1100W2"), QStringLiteral("A00000"),
                                      QStringLiteral("B00000"), QStringLiteral("41A001"), QStringLiteral("41A002")};
    return names;
}

QColor DesktopFixture::colourOf(const QString& name) {
    // The name's position in the bank list or the chrome list, or -1 when it is absent.
    const int i = int(bankSwatches().indexOf(name));
    const int j = int(chromeSwatches().indexOf(name));
    // Bank names take slots 0 to 10, chrome names 20 to 25, and any other name 40. For example
    // "A00000" is chrome index 2, so k is 22.
    const int k = i >= 0 ? i : j >= 0 ? 20 + j : 40;
    // Hue is k×37 modulo 360 and brightness cycles 120, 160, 200 with k modulo 3: k 22 gives hue
    // 94 and brightness 160. Because 37 and 360 share no factor and k stays below 360, every
    // listed name gets its own hue, which lets m_names map colours back to names.
    return QColor::fromHsv((k * 37) % 360, 200, 120 + (k % 3) * 40);
}

DesktopFixture::DesktopFixture() {
    for (const QString& name : bankSwatches()) {
        m_bank.writePicture(name, SessionFixture::swatch(colourOf(name)));
        // The colour's rgb value is the key pictureName later reads from a picture's first pixel.
        m_names.insert(colourOf(name).rgb(), name);
    }
    for (const QString& name : chromeSwatches()) {
        m_bank.writeChromePicture(name, SessionFixture::swatch(colourOf(name)));
        m_names.insert(colourOf(name).rgb(), name);
    }
    m_bank.setTexts({QStringLiteral("001C:\\Documents"), QStringLiteral("002新建文件夹|新文件夹"),
                     QStringLiteral("003双击图标"), QStringLiteral("0|4abc"), QStringLiteral("005第一项|第二项|第三项"),
                     QStringLiteral("006提示")});
    // Forty-one style entries, all defaulting to the zero entry; the assignments below set the
    // fonts at 0 and 1 and the colours at 10, 11, 20 and 21 listed in the header.
    QStringList style(41, QStringLiteral(" 0000000000"));
    style[0] = QStringLiteral(" F宋体 ");
    style[1] = QStringLiteral("F黑体");
    style[10] = QStringLiteral("C000000000");
    style[11] = QStringLiteral("C255000000");
    style[20] = QStringLiteral("C255255255");
    style[21] = QStringLiteral("C000000255");
    m_bank.setStyleTable(style);
    // Gives the fake neighbours' question label a starting caption, which the "LblBiao" probe
    // reads back.
    m_neighbours.LblBiao().setCaption(QStringLiteral("第1题 (未完成)"));
}

DesktopFixture::~DesktopFixture() {
    // Unloading only when loaded avoids creating the form just to get rid of it.
    if (forms::isLoaded<FrmMain>())
        forms::form<FrmMain>().unload();
    // Processes pending deleteLater requests now, so the form's widgets are destroyed before the
    // next test instead of at some later event loop turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FrmMain& DesktopFixture::desk() {
    return forms::form<FrmMain>();
}

void DesktopFixture::setQuestion(const QStringList& records, int extraQuestions) {
    // Question 1 holds every record given. Each extra question repeats only the first record, so
    // the default of 2 gives three questions.
    QList<QStringList> questions{records};
    for (int i = 0; i < extraQuestions; ++i)
        questions.append(QStringList{records.value(0)});
    m_bank.setQuestions(questions);
}

void DesktopFixture::build(const QList<int>& steps) {
    FrmMain& m = desk();
    for (int step : steps) {
        // Clearing before each step leaves only the neighbour calls of the last step in calls().
        m_neighbours.calls().clear();
        // setData reads the step number from gStepNo, so it must be set before the call.
        engine::gStepNo = step;
        m.setData();
    }
}

QString DesktopFixture::pictureName(const QPixmap& picture) const {
    // A form or control without a picture reads as "none".
    if (picture.isNull())
        return QStringLiteral("none");
    // Only the top-left pixel is looked at. Any colour not written by the constructor reads as
    // "?".
    return m_names.value(picture.toImage().pixelColor(0, 0).rgb(), QStringLiteral("?"));
}

namespace {

// The caption of a label of the question bar in force, the fake one or the real one.
QString barLabel(const QString& name) {
    forms::Form* bar = engine::neighbours().frmTm ? engine::neighbours().frmTm() : nullptr;
    const auto* label = bar ? dynamic_cast<const forms::Label*>(bar->findChild<QWidget*>(name)) : nullptr;
    return label ? label->Caption() : QStringLiteral("<none>");
}

} // namespace

QString DesktopFixture::probe(const QString& key) {
    FrmMain& m = desk();
    // The table of named values is rebuilt on each call and captures the form by reference, so
    // each lambda reads the current value when it runs. Per-question globals are read at the
    // current gQuestionNo.
    const QHash<QString, std::function<QString()>> values = {
        {QStringLiteral("ActionCode"), [&] { return number(m.ActionCode); }},
        {QStringLiteral("HintText"), [&] { return m.HintText; }},
        {QStringLiteral("TargetWidth"), [&] { return number(m.TargetWidth); }},
        {QStringLiteral("TargetHeight"), [&] { return number(m.TargetHeight); }},
        {QStringLiteral("DragAnchorX"), [&] { return number(m.DragAnchorX); }},
        {QStringLiteral("DragAnchorY"), [&] { return number(m.DragAnchorY); }},
        {QStringLiteral("DragLimitX"), [&] { return number(m.DragLimitX); }},
        {QStringLiteral("DragLimitY"), [&] { return number(m.DragLimitY); }},
        {QStringLiteral("ComboRecord"), [&] { return m.ComboRecord; }},
        {QStringLiteral("SelectedElement"), [&] { return m.SelectedElement; }},
        {QStringLiteral("Timer2"), [&] { return flag(m.Timer2->Enabled()); }},
        {QStringLiteral("Timer3"), [&] { return flag(m.Timer3->Enabled()); }},
        {QStringLiteral("TimerDisFK"), [&] { return flag(m.TimerDisFK->Enabled()); }},
        {QStringLiteral("form.picture"), [&] { return pictureName(m.Picture()); }},
        {QStringLiteral("gStepNo"), [&] { return number(engine::gStepNo); }},
        {QStringLiteral("gResumeStep"), [&] { return number(engine::gResumeStep.value(engine::gQuestionNo)); }},
        {QStringLiteral("gQuestionState"), [&] { return number(engine::gQuestionState.value(engine::gQuestionNo)); }},
        {QStringLiteral("gStepLine"), [&] { return engine::gStepLine; }},
        {QStringLiteral("calls"), [&] { return m_neighbours.calls().join(u','); }},
        {QStringLiteral("LblUnit"), [&] { return barLabel(QStringLiteral("LblUnit")); }},
        {QStringLiteral("LblBiao"), [&] { return engine::neighbours().LblBiao()->Caption(); }},
    };
    // Named values win over control keys, so a key in this table is never split at its dot.
    if (const auto it = values.constFind(key); it != values.constEnd())
        return it.value()();
    if (key.startsWith(QStringLiteral("gPicNames.")))
        return engine::gPicNames.value(engine::gQuestionNo, key.mid(10).toInt());

    // Splits at the first dot. Without a dot, indexOf gives -1, so both name and property become
    // the whole key.
    const qsizetype dot = key.indexOf(u'.');
    const QString name = key.left(dot);
    const QString property = key.mid(dot + 1);
    const QHash<QString, forms::Control*> controls = {
        {QStringLiteral("Image1"), m.Image1},     {QStringLiteral("Image2"), m.Image2},
        {QStringLiteral("Image3"), m.Image3},     {QStringLiteral("Image4"), m.Image4},
        {QStringLiteral("Image5"), m.Image5},     {QStringLiteral("Image6"), m.Image6},
        {QStringLiteral("Label1"), m.Label1},     {QStringLiteral("Label4"), m.Label4},
        {QStringLiteral("Text1"), m.Text1},       {QStringLiteral("Text2"), m.Text2},
        {QStringLiteral("Text3"), m.Text3},       {QStringLiteral("LstLA"), m.LstLA},
        {QStringLiteral("PicLeft"), m.PicLeft},   {QStringLiteral("PicRight"), m.PicRight},
        {QStringLiteral("PicTop"), m.PicTop},     {QStringLiteral("PicBottom"), m.PicBottom},
        {QStringLiteral("LHelp"), m.LHelp},       {QStringLiteral("LblSuccess"), m.LblSuccess},
        {QStringLiteral("Shape1"), m.Shape1},     {QStringLiteral("Shape2"), m.Shape2},
        {QStringLiteral("Shape4"), m.Shape4},     {QStringLiteral("Shape6"), m.Shape6},
        {QStringLiteral("PicMenu"), m.PicMenu},   {QStringLiteral("PicTool"), m.PicTool},
        {QStringLiteral("PicHui"), m.PicHui},     {QStringLiteral("PicCtrl"), m.PicCtrl},
        {QStringLiteral("PicTable"), m.PicTable}, {QStringLiteral("PicStart"), m.PicStart},
        {QStringLiteral("PicMyPc"), m.PicMyPc},   {QStringLiteral("Pic1J"), m.Pic1J},
        {QStringLiteral("ImgElse"), m.ImgElse},   {QStringLiteral("StartMenu"), m.StartMenu},
        {QStringLiteral("ImgLogo"), m.ImgLogo},   {QStringLiteral("lblMove"), m.lblMove},
    };
    // The combo field and the dialog tabs: "LblXXK0" to "LblXXK13".
    forms::Control* c =
        name.startsWith(QStringLiteral("LblXXK")) ? m.LblXXK[name.mid(6).toInt()] : controls.value(name);
    if (!c)
        return QStringLiteral("<no control %1>").arg(name);
    return propertyOf(c, property);
}

QString DesktopFixture::propertyOf(forms::Control* c, const QString& property) const {
    // Generic properties are checked first and apply to every control; type-specific ones follow
    // and need the matching control class.
    if (property == u"visible")
        return flag(c->Visible());
    if (property == u"left")
        return number(c->Left());
    if (property == u"top")
        return number(c->Top());
    if (property == u"width")
        return number(c->Width());
    if (property == u"height")
        return number(c->Height());
    if (property == u"right")
        return number(c->Left() + c->Width());
    if (property == u"rect")
        return QStringLiteral("%1,%2 %3x%4")
            .arg(number(c->Left()), number(c->Top()), number(c->Width()), number(c->Height()));
    if (property == u"pointer")
        return number(c->MousePointer());
    if (property == u"icon")
        return flag(c->MouseIcon().has_value());
    if (property == u"fore")
        return colourName(c->ForeColor());
    if (property == u"back")
        return colourName(c->BackColor());
    if (property == u"font") {
        const auto* box = dynamic_cast<forms::TextBox*>(c);
        // For a text box the italic flag comes from its inner editor widget; for other controls it
        // comes from the control's widget.
        const bool italic = box ? box->editor()->font().italic() : c->widget()->font().italic();
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(number(c->FontSize()), flag(c->FontBold()), flag(italic), flag(c->FontUnderline()), c->FontName());
    }
    if (property == u"tooltip")
        return c->ToolTipText();
    // A caption is only read from labels; asking another control for one falls through to the "<no
    // property>" text.
    if (auto* label = dynamic_cast<forms::Label*>(c); label && property == u"caption")
        return label->Caption();
    if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
        if (property == u"text")
            return box->Text();
        if (property == u"sel")
            return QStringLiteral("%1,%2").arg(box->SelStart()).arg(box->SelLength());
        if (property == u"align")
            return number(box->Alignment());
    }
    if (auto* list = dynamic_cast<forms::ListBox*>(c); list && property == u"list") {
        QStringList items;
        for (int i = 0; i < list->ListCount(); ++i)
            items += list->List(i);
        // Entries joined by '|' with the list index after '@', for example "第一项|第二项|第三项@1".
        return items.join(u'|') + u'@' + QString::number(list->ListIndex());
    }
    if (property == u"picture") {
        // Both image and picture-box controls resolve their picture to a swatch name.
        if (auto* image = dynamic_cast<forms::Image*>(c))
            return pictureName(image->Picture());
        if (auto* box = dynamic_cast<forms::PictureBox*>(c))
            return pictureName(box->Picture());
    }
    // Unknown or mismatched property names come back as readable text instead of failing, so they
    // show up in mismatches().
    return QStringLiteral("<no property %1.%2>").arg(c->Name(), property);
}

QStringList DesktopFixture::mismatches(const QStringList& expected) {
    QStringList differences;
    for (const QString& e : expected) {
        // Splits at the first '=', so the expected value may itself contain '='. A line without
        // '=' uses the whole line as both key and expected value.
        const qsizetype eq = e.indexOf(u'=');
        const QString key = e.left(eq);
        const QString want = e.mid(eq + 1);
        const QString got = probe(key);
        if (got != want)
            differences += QStringLiteral("%1: expected \"%2\", got \"%3\"").arg(key, want, got);
    }
    return differences;
}

} // namespace testsupport
