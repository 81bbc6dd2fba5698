#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Pictures of a simulated Windows XP desktop for fixtures, the benchmark and previews: drawn here,
// in the Luna look, at the sizes the desktop form lays them out at (design pixels, 15 twips each).
namespace testsupport::pictures {

// The whole 800 x 600 desktop: sky, hill and the taskbar with its Start button.
QImage desktopBackground();
// The desktop's icon column (the icon panel), drawn on the same background.
QImage iconPanel(const QStringList& names);
// An Explorer window filling the desktop above the taskbar, with its title.
QImage explorerWindow(const QString& title, const QStringList& files);
// The menu bar strip of a window type.
QImage menuBar(const QStringList& titles);
// The standard-buttons toolbar; `second` draws the variant with the address bar.
QImage toolbar(bool second);
// The task pane of a variant (1 to 4).
QImage taskPane(int variant);
// The My Computer, control panel and Start menu panels.
QImage myComputerPanel();
QImage controlPanel();
QImage startMenuPanel();
// A small dialog with a title and a line of text.
QImage dialog(const QString& title, const QString& text, QSize size = {360, 150});

} // namespace testsupport::pictures
