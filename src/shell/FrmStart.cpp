#include "FrmStart.h"

#include "App.h"
#include "ErrorReport.h"
#include "Globals.h"
#include "ProductInfo.h"
#include "forms/Fonts.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/Picture.h"
#include "forms/Timer.h"
#include "platform/System.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QTimer>

#include <iostream>

namespace shell {

namespace {
const QString kTag = QStringLiteral("startload");
const QString kAlreadyRunning =
    QStringLiteral("考试练习系统已在运行。如果你没有找到，请关闭其它窗口和程序，或者注销或重启。");
// No piece of the warm-up starts closer than this to the tick, so the splash is not kept longer
// than its 100 ms: what is left is done by the home form's load itself.
constexpr int kWarmUpMarginMs = 15;

// Without its faces every Chinese text shows boxes and nothing on the screen says why: whoever runs
// the program reads it on standard error, and the run's log and the error report name it too.
void reportMissingFaces() {
    for (const forms::MissingFace& missing : forms::missingFaces()) {
        const QString what = QStringLiteral("font %1 (Debian package %2)").arg(missing.face, missing.package);
        std::cerr << "xpexam: missing " << what.toStdString() << ": Chinese text may show as boxes" << std::endl;
        raiseError(kTag, kErrFileNotFound, errorDescription(kErrFileNotFound) + QStringLiteral(": ") + what);
    }
}
} // namespace

FrmStart::FrmStart() : forms::Form(QStringLiteral("FrmStart")) {
    Label1 = new forms::Label(this, QStringLiteral("Label1"));
    Label1->setForeColor(Qt::white);
    Label1->setAutoSize(true);
    Label1->setCaption(QStringLiteral("正在启动软件，请稍候..."));
    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setEnabled(false);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

void FrmStart::formLoad() {
    if (!platform::acquireInstanceLock(gInstanceName)) {
        forms::msgBox(kAlreadyRunning, forms::vbOKOnly | forms::vbInformation, QStringLiteral("系统提示"));
        endApplication();
        return;
    }
    readInfo();
    QDir().mkpath(platform::programFolder() + QStringLiteral("/ksdata"));
    platform::TextFile::removeStaleTemporaries(platform::programFolder() + QStringLiteral("/ksdata"));

    // This platform lays out 15 twips to a pixel, the design screen's own scale.
    gScaleX = 1.0;
    gScaleY = 1.0;
    setWidth(6000 * gScaleX);
    setHeight(3000 * gScaleY);

    if (auto splash = forms::loadPicture(platform::findFile(gDataPath, QStringLiteral("l20059.mxy"))))
        setPicture(*splash);
    else
        raiseError(kTag, kErrFileNotFound);

    Label1->setTop(2160 * gScaleY);
    Label1->setCaption(QStringLiteral("正在启动") + gSoftName + QStringLiteral("，请稍候..."));
    Label1->setFontSize(11 * gScaleX);
    Label1->setLeft((Width() - Label1->Width()) / 2);

    gSetNo = 0;
    gDemoRunning = false;
    gExamineeName = gInfo[8];

    if (auto icon = forms::loadPicture(platform::findFile(gDataPath, QStringLiteral("l62011.mxy"))))
        setIcon(*icon);
    else
        raiseError(kTag, kErrFileNotFound);
    setCaption(QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
    gOsVersion = GetOSVersionOF();

    centreOnScreen();
    FirstTick = true;
    Timer1->setEnabled(true);
}

void FrmStart::paintEvent(QPaintEvent* event) {
    forms::Form::paintEvent(event);
    // The warm-up waits until the splash is on the screen, and each piece goes back to the event
    // loop so the tick is never held up by more than one piece.
    if (!m_warmUpStarted && FirstTick) {
        m_warmUpStarted = true;
        QTimer::singleShot(0, this, [this] { warmUpNext(); });
    }
}

void FrmStart::closeRequested() {
    // The splash goes by itself at its tick, which shows the home form; unloaded earlier, the
    // program would run on without any window.
}

void FrmStart::warmUp() {
    m_warmUpStarted = true;
    while (FirstTick && gWarmUpStep && !applicationEnding() && gWarmUpStep()) {
    }
}

void FrmStart::warmUpNext() {
    if (!FirstTick || !gWarmUpStep || applicationEnding())
        return;
    const int left = Timer1->remainingTime();
    if (left >= 0 && left < kWarmUpMarginMs)
        return;
    if (gWarmUpStep())
        QTimer::singleShot(0, this, [this] { warmUpNext(); });
}

void FrmStart::Timer1_Timer() {
    if (!FirstTick)
        return;
    FirstTick = false;
    Timer1->setEnabled(false);
    UpdataExe();
}

void FrmStart::UpdataExe() {
    if (gShowHomeForm)
        gShowHomeForm();
    if (applicationEnding())
        return;
    gLogFile = platform::programFolder() + QStringLiteral("/ksdata/") +
               platform::clock().now().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".txt");
    reportMissingFaces();
    unload();
}

QString FrmStart::GetOSVersionOF() {
    return platform::osVersion();
}

} // namespace shell
