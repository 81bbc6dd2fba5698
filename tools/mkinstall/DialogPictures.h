#pragma once

#include <QImage>

namespace mkinstall {

class InstallFolder;

// The pictures of the skinned dialogs: the button strips "l20000" (取消), "l20001" (确定), "l20002"
// (minimise) and "l20003" (close), the logo "l20067", the backgrounds "l20069" (message box) and
// "l20070" (input-method dialog and about box), and the message box's icons "l20071" (question)
// and "l20072" (notice).
QImage cancelButton();
QImage confirmButton();
QImage minimiseButton();
QImage closeButton();
QImage dialogLogo();
QImage messageBoxBackground();
QImage dialogBackground();
QImage questionIcon();
QImage noticeIcon();

void writeDialogPictures(InstallFolder& out);

} // namespace mkinstall
