#include "FrmUpdata.h"

#include "App.h"
#include "ErrorReport.h"
#include "Globals.h"
#include "UiPicture.h"
#include "UpdateList.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/Timer.h"
#include "platform/Download.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace shell {

namespace {

const QString kLoadTag = QStringLiteral("upload");
const QString kCheckTag = QStringLiteral("tkup");
const QString kListName = QStringLiteral("288895");
const QString kLatestCaption = QStringLiteral("最新题库版本是：");
constexpr int kListWaitSeconds = 2;

QString recordsFolder() {
    return platform::programFolder() + QStringLiteral("/ksdata/");
}

QString moduleFolderPath() {
    return QStringLiteral("/up/kwtmb/") + gModuleName + u'/';
}

QString localFolder(UpdateFolder folder) {
    switch (folder) {
    case UpdateFolder::Bank:
        return gDataPath;
    case UpdateFolder::Records:
        return recordsFolder();
    case UpdateFolder::Chrome:
        return platform::programFolder() + QStringLiteral("/examdata/");
    case UpdateFolder::Program:
        break;
    }
    return platform::programFolder() + u'/';
}

// The program's own executable as the list names it: its name without extension, then ".exe".
QString ownExecutableName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".exe");
}

// What the update looks up for each listed file, read once per update: the folders' names ignoring
// case, kept up to date as files arrive (the case-insensitive look-up of a missing name would
// otherwise list the whole folder again for every new file, which grows with the square of a long
// list) and the program's own name.
class UpdateLookups {
public:
    void clear() {
        m_folders.clear();
        m_ownExecutable.clear();
    }
    const QString& ownExecutable() {
        if (m_ownExecutable.isEmpty())
            m_ownExecutable = ownExecutableName();
        return m_ownExecutable;
    }
    // As platform::findFile: the exact name when it exists, else the entry that equals it ignoring
    // case, else the exact name.
    QString find(const QString& folder, const QString& name) {
        const QString exact = folder + name;
        if (QFileInfo::exists(exact))
            return exact;
        const QString entry = names(folder).entry(name);
        return entry.isEmpty() ? exact : folder + entry;
    }
    // A file the update created.
    void added(const QString& folder, const QString& name) { names(folder).added(name); }

private:
    platform::FolderNames& names(const QString& folder) {
        auto found = m_folders.find(folder);
        if (found == m_folders.end())
            found = m_folders.insert(folder, platform::FolderNames(folder));
        return *found;
    }

    QHash<QString, platform::FolderNames> m_folders;
    QString m_ownExecutable;
};
UpdateLookups gLookups;

// The advert runs on its own beside the dialog: it belongs to the application, not to the dialog,
// so that closing the dialog does not cut it off, and at most one is under way.
QPointer<platform::Download> gAdvert;

// Fetched the same safe way as the bank files; whether it came does not matter here.
void startAdvert() {
    if (gAdvert)
        return; // the one still under way is this load's refresh
    const QUrl advert = updateServerUrl(QStringLiteral("/up/ad/") + gInfo[12] + QStringLiteral("/170100.rar"));
    if (advert.isEmpty())
        return;
    gAdvert = new platform::Download(advert, recordsFolder() + QStringLiteral("170100.mxy"), platform::DownloadLimits{},
                                     QCoreApplication::instance());
    // Finished is over at once, whenever the deletion comes: a download that ended inside a nested
    // loop (a message box, a fetch's wait) is deleted only when that loop's caller returns, and an
    // ending application must not wait its whole bound for an advert that has already come.
    platform::Download* download = gAdvert;
    QObject::connect(download, &platform::Download::finished, download, [download] {
        if (gAdvert == download)
            gAdvert = nullptr;
        download->deleteLater();
    });
}

} // namespace

QUrl updateServerUrl(const QString& path) {
    const QString base = platform::Settings::serverBase();
    if (base.isEmpty())
        return QUrl();
    QUrl url(base, QUrl::TolerantMode);
    QString basePath = url.path();
    while (basePath.endsWith(u'/'))
        basePath.chop(1);
    // The names (module, folder, files) may hold spaces or Chinese: they travel percent-encoded.
    url.setPath(basePath + path, QUrl::DecodedMode);
    return url;
}

QString updateDataFolderName() {
    QString name = gDataPath;
    const QString program = platform::programFolder();
    if (!program.isEmpty() && name.startsWith(program))
        name.remove(0, program.size());
    name.remove(u'/');
    name.remove(u'\\');
    return name;
}

QString localFileStamp(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return kMissingFileStamp;
    return info.lastModified().toLocalTime().toString(QStringLiteral("yyyyMMddHHmm"));
}

FrmUpdata::FrmUpdata() : forms::Form(QStringLiteral("FrmUpdata")) {
    ImgLogo1 = new forms::Image(this, QStringLiteral("ImgLogo1"));
    const auto label = [this](const QString& name) {
        auto* made = new forms::Label(this, name);
        made->setAutoSize(true);
        made->setFontName(QStringLiteral("宋体"));
        return made;
    };
    Label4 = label(QStringLiteral("Label4"));
    Label4->setForeColor(Qt::white);
    Label3 = label(QStringLiteral("Label3"));
    LblVer = label(QStringLiteral("LblVer"));
    LblVer->setAutoSize(false);
    Label1 = label(QStringLiteral("Label1"));
    Label2 = label(QStringLiteral("Label2"));
    Label2->setForeColor(QColor(255, 0, 0));
    lblMove = new forms::Label(this, QStringLiteral("lblMove"));
    Command1 = new qlvtButton(this, QStringLiteral("Command1"));
    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(100);

    Timer1->onTimer = [this] { Timer1_Timer(); };
    Command1->onClick = [this] { Command1_Click(); };
    lblMove->onMouseDown = [this](int button, int, double, double) { lblMove_MouseDown(button); };
}

void FrmUpdata::formLoad() {
    guarded(kLoadTag, [this] {
        setTopmost(true);
        if (auto icon = forms::loadPicture(uiPicturePath(QStringLiteral("l62011"))))
            setIcon(*icon);
        setCaption(QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
        setWidth(5550 * gScaleX);
        setHeight(3750 * gScaleY);
        loadUiPicture(*this, QStringLiteral("l20069"));

        lblMove->move(0, 0, 5580 * gScaleX, 540 * gScaleY);
        ImgLogo1->move(120 * gScaleX, 90 * gScaleY);
        loadUiPicture(*ImgLogo1, QStringLiteral("l20067"));
        Label4->setFontSize(10 * gScaleX);
        for (forms::Label* text : {Label3, LblVer, Label1})
            text->setFontSize(9 * gScaleX);
        Label2->setFontSize(14 * gScaleX);
        Label4->move(600 * gScaleX, 150 * gScaleY);
        Label4->setCaption(QStringLiteral("新版本检测——") + gSoftName);
        Label3->move(360 * gScaleX, 960 * gScaleY);
        Label3->setCaption(QStringLiteral("当前题库版本是："));
        LblVer->move(1800 * gScaleX, Label3->Top(), 1935 * gScaleX, 255 * gScaleY);
        LblVer->setCaption(gBankVersion);
        // The server's version is shown once it is known.
        Label1->move(Label3->Left(), 1440 * gScaleY);
        Label1->setCaption(kLatestCaption);
        Label2->move(Label3->Left(), 1920 * gScaleY);
        Label2->setCaption(platform::Settings::serverBase().isEmpty() ? kUpdateNoAddress : kUpdateChecking);
        Command1->move(3480 * gScaleX, 2880 * gScaleY, 1350 * gScaleX, 450 * gScaleY);
        loadUiPicture(*Command1, QStringLiteral("l20001"));
        centreOnScreen();

        // Hidden until the opener shows it; the check starts at the first tick.
        Timer1->setEnabled(true);
        // Started here and never waited for: neither the showing of the dialog nor the check waits
        // on the advert server.
        startAdvert();
    });
}

bool advertRunning() {
    return !gAdvert.isNull();
}

void waitForAdvert(int boundMs) {
    if (!gAdvert)
        return;
    QEventLoop loop;
    QObject::connect(gAdvert, &platform::Download::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(boundMs, Qt::PreciseTimer, &loop, &QEventLoop::quit); // a coarse timer may end it 5% early
    loop.exec();
    // What has not come by then is given up whole: the old advert stays.
    if (gAdvert) {
        gAdvert->abandon();
        delete gAdvert;
    }
}

void FrmUpdata::Timer1_Timer() {
    setVisible(gUpdateByUser != 0);
    Timer1->setEnabled(false);
    TKUP();
}

void FrmUpdata::TKUP() {
    guarded(kCheckTag, [this] { check(); });
}

void FrmUpdata::check() {
    const QString listPath = moduleFolderPath() + updateDataFolderName() + u'/' + kListName + QStringLiteral(".txt");
    const QUrl listUrl = updateServerUrl(listPath);
    if (listUrl.isEmpty()) {
        Label2->setCaption(kUpdateNoAddress);
        return;
    }
    Label2->setCaption(kUpdateChecking);
    // One fetch: the bytes compared here are the ones whose entries are downloaded and that become
    // the bank's version file. A second fetch could bring anything.
    const platform::HttpResult fetched = platform::http().get(listUrl, kListWaitSeconds);
    const QString reply = fetched.completed ? platform::trimSpaces(platform::fromGbk(fetched.body)) : kTimeoutText;
    if (reply.startsWith(QStringLiteral("error")) || !reply.startsWith(QStringLiteral("20"))) {
        Label2->setCaption(kUpdateNoServer);
        return;
    }
    const QString serverVersion = reply.left(kUpdateVersionLength);
    Label1->setCaption(kLatestCaption + serverVersion);
    // Compared as text, character code by character code; an empty bank version is older than all.
    if (serverVersion <= gBankVersion) {
        Label2->setCaption(kUpdateUpToDate);
        return;
    }

    // Only a whole 2xx reply that is an update list is one; anything else, however it begins, is a
    // server that could not give the list.
    const QByteArray listBytes = fetched.body;
    const UpdateList list = parseUpdateList(listBytes);
    if (fetched.status < 200 || fetched.status > 299 || !list.valid()) {
        Label2->setCaption(kUpdateNoServer);
        return;
    }
    // The list as last downloaded, kept in the records folder; the update reads the bytes in hand.
    if (!platform::TextFile::writeWholeBytes(recordsFolder() + kListName + QStringLiteral(".mxy"), listBytes))
        raiseError(kCheckTag, kErrPathAccess);
    hide();
    if (forms::msgBox(QStringLiteral("题库有新文件，是否要进行升级？"), forms::vbYesNo | forms::vbQuestion,
                      QStringLiteral("升级软件")) != forms::vbYes) {
        // Unloaded, so that the next opening checks again.
        unload();
        return;
    }

    int updated = 0;
    int tried = 0;
    gLookups.clear();
    for (const UpdateEntry& entry : list.entries)
        updateEntry(entry, updated, tried);
    gLookups.clear();

    // The bank takes the new version only when every file came: otherwise the next check offers
    // the update again.
    if (updated == tried &&
        !platform::TextFile::writeWholeBytes(gDataPath + kListName + QStringLiteral(".mxy"), listBytes))
        raiseError(kCheckTag, kErrPathAccess);
    forms::msgBox(QStringLiteral("已更新%1/%2文件。请重新打开软件！").arg(updated).arg(tried), forms::vbOKOnly);
    // The advert started at the load may finish within a bound; the end never waits longer.
    waitForAdvert(kAdvertEndWaitMs);
    // The external updater "qlitpk.rar" that older installations started is a program for another
    // system: nothing downloaded is ever run.
    endApplication();
}

void FrmUpdata::updateEntry(const UpdateEntry& entry, int& updated, int& tried) {
    if (!entry.safe) {
        ++tried;
        raiseError(kCheckTag, kErrPathAccess, errorDescription(kErrPathAccess) + QStringLiteral(": ") + entry.name);
        return;
    }
    QString folder = localFolder(entry.folder);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    // The bank was made on a file system that ignores case: an existing file of another case is the
    // one to replace.
    const QString local = gLookups.find(folder, entry.localName);
    QString target = local;
    if (entry.localName.compare(gLookups.ownExecutable(), Qt::CaseInsensitive) == 0) {
        // Never over the running program: beside it, for whoever installs it by hand.
        target = local + QStringLiteral("_bak");
        if (!platform::TextFile::writeWhole(platform::programFolder() + QStringLiteral("/uprun.dll"), {target}))
            raiseError(kCheckTag, kErrPathAccess);
    }
    if (localFileStamp(local) >= entry.stamp)
        return;
    QString remote = updateFolderText(entry.folder, updateDataFolderName()) + entry.remoteName;
    remote.replace(u'\\', u'/');
    if (platform::downloadFile(updateServerUrl(moduleFolderPath() + remote), target)) {
        ++updated;
        if (target == folder + entry.localName)
            gLookups.added(folder, entry.localName);
    }
    ++tried;
}

void FrmUpdata::Command1_Click() {
    unload();
}

void FrmUpdata::lblMove_MouseDown(int button) {
    if (button == 1)
        beginDrag();
}

} // namespace shell
