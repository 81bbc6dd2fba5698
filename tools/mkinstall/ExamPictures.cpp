#include "ExamPictures.h"

#include "BarPictures.h"
#include "InstallFolder.h"
#include "XpStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace mkinstall {

namespace {

// The pages are laid out in design twips over the whole 800 x 600 screen; everything below is
// placed where the program puts the controls that go with it.
const QSize kPage = xp::pxSize(12000, 9000);
const QColor kPageBack{246, 249, 254};    // the login pages' own back colour
const QColor kDialogBack{235, 233, 216};  // the hand-in dialogs
const QColor kWarningBack{236, 233, 216}; // the view-answer warning, a plain dialog
const QColor kCaptionText{0x1c, 0x2e, 0x5c};

QRectF twips(double left, double top, double width, double height) {
    return QRectF(left / 15, top / 15, width / 15, height / 15);
}

// A page: the light back, a Luna title band with the emblem and the title, and a framed card in
// the middle where the fields lie.
QImage page(const QString& title, const QRectF& card) {
    QImage image = xp::newImage(kPage);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), kPageBack);
    const QRectF band(0, 0, kPage.width(), 64);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, xp::kTitleLight);
    shade.setColorAt(0.3, xp::kTitleBlue);
    shade.setColorAt(1, xp::kTitleDeep);
    p.fillRect(band, shade);
    xp::paintEmblem(p, QRectF(16, 8, 48, 48));
    p.setFont(xp::font(26, true));
    xp::paintShadowedText(p, band.adjusted(80, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title, Qt::white);

    QPainterPath outline;
    outline.addRoundedRect(card, 10, 10);
    p.setPen(QPen(xp::kBodyEdge, 2));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    return image;
}

// A caption that ends just left of the control it names.
void captionBefore(QPainter& p, const QRectF& control, const QString& text, int pixelSize = 16) {
    p.setFont(xp::font(pixelSize, true));
    p.setPen(kCaptionText);
    p.drawText(QRectF(control.left() - 200, control.top(), 192, control.height()), Qt::AlignRight | Qt::AlignVCenter,
               text);
}

// A button face painted into a page (the login's click areas carry no caption of their own).
void buttonFace(QPainter& p, const QRectF& r, const QString& caption) {
    xp::paintPushButton(p, r, xp::ButtonFrame::Normal, caption, Qt::white);
}

QImage entryPage() {
    QImage image = page(QStringLiteral("模拟考试 考生登录"), twips(2400, 3000, 7200, 3600));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(xp::font(18, true));
    p.setPen(kCaptionText);
    p.drawText(twips(2400, 3300, 7200, 600), Qt::AlignCenter, QStringLiteral("请输入您的座位号和身份证号"));
    captionBefore(p, twips(5070, 4440, 3255, 360), QStringLiteral("座位号："));
    captionBefore(p, twips(5070, 4905, 3255, 360), QStringLiteral("身份证号："));
    buttonFace(p, twips(4275, 5640, 1335, 495), QStringLiteral("登  录"));
    buttonFace(p, twips(6660, 5640, 1335, 495), QStringLiteral("退  出"));
    return image;
}

QImage confirmationPage() {
    QImage image = page(QStringLiteral("模拟考试 考生信息确认"), twips(450, 2100, 11100, 4200));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const struct {
        double left, top;
        const char16_t* caption;
    } fields[] = {{4080, 2610, u"考生姓名："}, {4080, 2940, u"座 位 号："}, {4080, 3300, u"场    次："},
                  {2505, 4215, u"考试科目："}, {2505, 4590, u"身份证号："}, {2505, 4950, u"档 案 号："},
                  {2505, 5250, u"考试日期："}};
    // The captions are drawn in the values' own face and size (宋体 12 points bold), on the values'
    // baseline, so that both columns line up and the blank-padded captions keep the others' width.
    const QFont face = xp::mingFont(16, true);
    const QFontMetricsF metrics(face);
    // A fitted label draws its text as far down as the face's full-height characters rise above the
    // line (the bold face's emboldening), so nothing of them is cut: the captions go down as much.
    QImage probe(64, 64, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter q(&probe);
        q.setFont(face);
        q.drawText(QRectF(16, 16, 48, 48), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("国"));
    }
    int rise = 0;
    for (int y = 0; y < 16 && rise == 0; ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(probe.pixel(x, y)) != 0) {
                rise = 16 - y;
                break;
            }
    p.setFont(face);
    p.setPen(kCaptionText);
    for (const auto& field : fields) {
        const QString caption = QString::fromUtf16(field.caption);
        const QRectF value = twips(field.left, field.top, 3000, 300);
        p.drawText(
            QPointF(value.left() - 8 - metrics.horizontalAdvance(caption), value.top() + rise + metrics.ascent()),
            caption);
    }
    // The progress strip runs in a box of the window-background colour; its frame is drawn here.
    p.setFont(xp::font(16));
    p.setPen(kCaptionText);
    p.drawText(twips(1110, 7500, 10335, 420), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("正在进入考试，请稍候……"));
    p.setPen(QPen(xp::kBodyEdge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(twips(1110, 7980, 10335, 180).adjusted(-1.5, -1.5, 1.5, 1.5));
    return image;
}

QImage reportPage() {
    QImage image = page(QStringLiteral("模拟考试 成绩报告"), twips(900, 1500, 10200, 7200));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(xp::font(22, true));
    p.setPen(kCaptionText);
    p.drawText(twips(1200, 1800, 9600, 700), Qt::AlignCenter, QStringLiteral("本次考试已结束"));
    p.setFont(xp::font(15));
    const QRectF note = twips(1500, 2700, 9000, 1200);
    p.drawText(
        note, Qt::AlignCenter | Qt::TextWordWrap,
        xp::wrapped(p.font(),
                    QStringLiteral("绿色题号为答对的题目，红色题号为答错或未做的题目；点击题号可以查看题目内容。"),
                    note.width()));
    p.setPen(QPen(xp::kBodyEdge, 1));
    p.drawLine(QPointF(1500 / 15.0, 4800 / 15.0), QPointF(10500 / 15.0, 4800 / 15.0));
    return image;
}

// The hand pointer: a white hand with a black outline, the raised finger's tip at (6, 0).
QImage pointingHand() {
    QImage image = xp::newImage(QSize(32, 32));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(4.5, 15);
    hand.lineTo(4.5, 2);
    hand.arcTo(QRectF(4.5, 0.5, 3.5, 3.5), 180, -180);
    hand.lineTo(8, 10);
    hand.arcTo(QRectF(8, 8.5, 3.5, 3.5), 180, -180);
    hand.lineTo(11.5, 11);
    hand.arcTo(QRectF(11.5, 9.5, 3.5, 3.5), 180, -180);
    hand.lineTo(15, 12);
    hand.arcTo(QRectF(15, 10.5, 3.5, 3.5), 180, -180);
    hand.lineTo(18.5, 19);
    hand.cubicTo(QPointF(18.5, 23), QPointF(17, 25.5), QPointF(14, 25.5));
    hand.lineTo(8.5, 25.5);
    hand.cubicTo(QPointF(6.5, 25.5), QPointF(5.5, 24), QPointF(4, 22));
    hand.lineTo(0.8, 17);
    hand.cubicTo(QPointF(0, 15.5), QPointF(1.5, 14), QPointF(3, 15.2));
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    return image;
}

} // namespace

void writeExamPictures(InstallFolder& out) {
    out.writePicture(QStringLiteral("9l0056"), entryPage());
    out.writePicture(QStringLiteral("9l0057"), confirmationPage());
    out.writePicture(QStringLiteral("9l0058"), reportPage());

    const QSize cell = xp::pxSize(450, 450);
    out.writePicture(QStringLiteral("l01033"),
                     plainButton(cell, QColor(0xe6, 0xf7, 0xdc), QColor(0x7c, 0xc8, 0x5a), Qt::white));
    out.writePicture(QStringLiteral("l01034"),
                     plainButton(cell, QColor(0xff, 0xe4, 0xe0), QColor(0xe8, 0x72, 0x64), Qt::white));
    const QSize review = xp::pxSize(1920, 450);
    out.writePicture(QStringLiteral("l01035"), captionButton(review, QStringLiteral("本次考题复习"), Qt::white));
    out.writePicture(QStringLiteral("l01036"), captionButton(review, QStringLiteral("本次错题复习"), Qt::white));
    out.writePicture(QStringLiteral("l01037"), captionButton(xp::pxSize(870, 450), QStringLiteral("返回"), Qt::white));
    out.writePicture(QStringLiteral("l01038"), captionButton(review, QStringLiteral("关闭"), kWarningBack));
    out.writePicture(QStringLiteral("l01039"), captionButton(review, QStringLiteral("我想立即看答案"), kWarningBack));
    const QSize handIn = xp::pxSize(1320, 420);
    out.writePicture(QStringLiteral("l01041"), captionButton(handIn, QStringLiteral("交卷"), kDialogBack));
    out.writePicture(QStringLiteral("l01042"), captionButton(handIn, QStringLiteral("返回考试"), kDialogBack));
    out.writeCursor(QStringLiteral("hand.CUR"), pointingHand(), QPoint(6, 0));
}

} // namespace mkinstall
