#pragma once

#include "forms/Form.h"
#include "qlvtButton.h"

#include <QString>
#include <QUrl>

namespace forms {
class Image;
class Label;
class Timer;
} // namespace forms

namespace shell {

struct UpdateEntry;

// The question-bank update dialog. The home form's update button shows it (not modal). One tick of
// Timer1 after its load TKUP asks the update server for its list and, when the list is newer than
// the bank and the user agrees, downloads every listed file newer than the local copy, makes the
// list the bank's version file, reports the count and ends the application. When nothing is newer
// or the server cannot be reached the dialog stays open, saying so, until the user closes it.
//
// Every load also refreshes the home form's advert. It runs beside the dialog and the check and holds
// neither up; it goes on when the dialog is closed, and an accepted update's end waits for it at most
// kAdvertEndWaitMs, then gives it up (the old advert stays).
//
// The list is fetched once: the bytes whose version is compared are those whose entries are
// downloaded and that become the bank's version file, and only a whole 2xx reply that is an update
// list (UpdateList::valid) is used.
//
// Every download goes to a temporary file beside its target and replaces the target only when it
// arrived whole with a 2xx status (platform::downloadFile). Names from the list become paths only
// when they are safe (isSafeUpdateName): an unsafe entry is skipped, counted as a failed download
// and reported. Nothing downloaded is ever run, and the program never replaces its own executable:
// an entry naming it is saved beside it with "_bak" appended and named in the hand-over file.
class FrmUpdata : public forms::Form {
    Q_OBJECT
public:
    FrmUpdata();

    // The check and the update; only Timer1 calls it, once per load.
    void TKUP();

    forms::Label* lblMove = nullptr;
    forms::Image* ImgLogo1 = nullptr;
    forms::Label* Label4 = nullptr; // title
    forms::Label* Label3 = nullptr; // "当前题库版本是："
    forms::Label* LblVer = nullptr; // the bank's version
    forms::Label* Label1 = nullptr; // the server's version
    forms::Label* Label2 = nullptr; // the result line
    qlvtButton* Command1 = nullptr; // closes the dialog
    forms::Timer* Timer1 = nullptr;

protected:
    void formLoad() override;

private:
    void Timer1_Timer();
    void Command1_Click();
    void lblMove_MouseDown(int button);
    void check();
    // Brings one listed file up to date, counting the downloads tried and those that worked.
    void updateEntry(const UpdateEntry& entry, int& updated, int& tried);
};

inline constexpr int kAdvertEndWaitMs = 3000;
// Whether an advert download started by a load is still under way.
bool advertRunning();
// Waits for it at most `boundMs` (the event loop runs), then gives it up.
void waitForAdvert(int boundMs);

// Texts of the result line.
inline const QString kUpdateChecking = QStringLiteral("正在检测新版本……");
inline const QString kUpdateUpToDate = QStringLiteral("已是最新版本，无需升级。");
inline const QString kUpdateNoServer = QStringLiteral("无法连接升级服务器，请稍后再试。");
inline const QString kUpdateNoAddress = QStringLiteral("未设置升级服务器地址。");

// The address of `path` ("/up/...", unencoded) on the update server; empty without a server.
QUrl updateServerUrl(const QString& path);

// The bank folder's name as the server knows it: gDataPath without the program folder and without
// separators.
QString updateDataFolderName();

// The last-write time of a file as YYYYMMDDHHMM in local time; kMissingFileStamp when it is missing.
QString localFileStamp(const QString& path);

} // namespace shell
