#pragma once

#include <QImage>

namespace mkinstall {

class InstallFolder;

// The start-up window's background "l20059" (400 × 200).
QImage splashPicture();
// The window icon "l62011" (32 × 32, transparent around the badge).
QImage windowIcon();

void writeSplashPictures(InstallFolder& out);

} // namespace mkinstall
