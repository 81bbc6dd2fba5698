#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace mkinstall {

// One picture of the simulated desktop that the sample questions play on: an 800 × 600 screen of
// Windows XP (the desktop, the Start menu, Explorer windows, dialogs, the accessories). Its spots
// are the places a question may ask the user to click or type into, in pixels of the picture, named
// like "icon.mycomputer" or "btn.ok"; the bank's step records take their target areas from them,
// so a picture and its questions never disagree.
struct Scene {
    QString name; // what the questions call it: "desktop", "startmenu", ...
    QString id;   // the picture's six-character name in the bank
    QImage image;
    QHash<QString, QRect> spots;
};

// Every scene of the sample bank, drawn.
QList<Scene> sampleScenes();

// The desktop with its icons and taskbar, icons `selected` (0 "我的文档" to 4 "Internet Explorer")
// selected: the scenes' desktop, which the desktop's icon panel shows too.
QImage desktopPicture(const QList<int>& selected = {});

} // namespace mkinstall
