#pragma once

#include <QChar>
#include <QImage>

namespace mkinstall {

class InstallFolder;

// The window chrome of the simulated desktop, in the Windows XP look: the menu bars of the seven
// window types, the two toolbars, the task panes and control-panel views, every drawn pop-up menu
// of the three levels with its item highlights, and the hover, pressed and selected pictures of
// the hot spots, all into "examdata/"; and the desktop's panels ("9lX001" icons, "9lX002" My
// Computer, "9lX003" control panel, "9lX005" Start menu) and the corner logo "l62009" into the bank.
// Each picture is drawn at the size and with its rows where the hot-spot layout tables put them.
// False when any file could not be written.
bool writeChromePictures(InstallFolder& out);

// The chrome's panels as the desktop lays them, for the scenes that show the same window the chrome
// then covers: a maximised window draws these at the chrome's places, so the two never disagree.
QImage menuBarPicture(QChar windowType);         // at the menu panel's place
QImage toolbarPicture();                         // "1100W1", at the toolbar panel's place
QImage taskPanePicture(int variant);             // "41A00" + variant, at the task panel's place
QImage controlPanelPicture(int view);            // "NN000" + view, at the control panel's place
QImage startMenuPicture();                       // "9lX005", at the Start panel's place
QImage startEntryPicture(int hotSpot);           // a Start entry under the pointer, at its hot spot
QImage popupMenuPicture(const QString& element); // the level-1 pop-up of an element, without a highlight

} // namespace mkinstall
