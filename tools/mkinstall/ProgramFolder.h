#pragma once

namespace mkinstall {

class InstallFolder;

// Writes the whole sample program folder: product information, every picture, the help pages, the
// sample bank and the context-menu file. False when the folder could not be made or any file could
// not be written.
bool writeProgramFolder(InstallFolder& out);

} // namespace mkinstall
