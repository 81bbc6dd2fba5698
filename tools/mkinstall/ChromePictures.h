#pragma once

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

} // namespace mkinstall
