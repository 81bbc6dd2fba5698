#pragma once

// What the question bar's files share: the twips scaling, the panels' grey, the function-button
// count, the picture button's caption and the drawn pictures.

#include "shell/Globals.h"

#include <QPixmap>
#include <QString>

namespace session::frmtm {

using shell::gScaleX;
using shell::gScaleY;

inline constexpr int kFunctionButtons = 12;
inline constexpr int kPanelBack = 0xf0;

inline const QString kShowPicture = QStringLiteral("显示图片");

inline double sx(double twips) {
    return twips * gScaleX;
}
inline double sy(double twips) {
    return twips * gScaleY;
}

// The minimised strip's face.
QPixmap stripPicture();
// The examinee panel's placeholder portrait.
QPixmap portraitPicture();

} // namespace session::frmtm
