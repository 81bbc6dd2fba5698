#pragma once

#include <QImage>
#include <QString>

namespace mkinstall {

class InstallFolder;

// The question bar's pictures: its background "l01046", the function-button strips "l01000" to
// "l01011" with their captions (and the examination's flag pair "l01053", "l01054"), the grid cells
// "l01030" (not visited), "l01031" (visited) and "l01032" (flagged), the picture button "l01044",
// the input-method button "l01043", the grid's back and paging buttons "l01045", "l01047", "l01048".
QImage barBackground();
QImage functionButton(int index);
QImage gridCell(int kind); // 0 not visited, 1 visited, 2 flagged

void writeBarPictures(InstallFolder& out);

} // namespace mkinstall
