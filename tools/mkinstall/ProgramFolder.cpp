/*
 * Makes the program folder's root, runs each file group's writer into it in turn, and succeeds
 * only if the folder reports no failed write and the chrome pictures' writer returns true.
 */
#include "ProgramFolder.h"

#include "BarPictures.h"
#include "ChromePictures.h"
#include "ContextMenuFile.h"
#include "DialogPictures.h"
#include "ExamPictures.h"
#include "HelpPages.h"
#include "HomePictures.h"
#include "InstallFolder.h"
#include "ProductFiles.h"
#include "SampleBank.h"
#include "SplashPictures.h"

namespace mkinstall {

bool writeProgramFolder(InstallFolder& out) {
    // No writer runs unless the root exists.
    if (!out.makeDir(QStringLiteral(".")))
        return false;
    writeProductFiles(out);
    writeSplashPictures(out);
    writeDialogPictures(out);
    writeBarPictures(out);
    writeExamPictures(out);
    writeHomePictures(out);
    writeHelpPages(out);
    writeSampleBank(out);
    writeContextMenuFile(out);
    // Its own result is kept apart and combined with the folder's state below.
    const bool chromeOk = writeChromePictures(out);
    return out.ok() && chromeOk;
}

} // namespace mkinstall
