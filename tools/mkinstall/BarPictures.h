#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace mkinstall {

class InstallFolder;

// The question bar's pictures: its background "l01046", the function-button strips "l01000" to
// "l01011" with their captions (and the examination's flag pair "l01053", "l01054"), the grid cells
// "l01030" (not visited), "l01031" (visited) and "l01032" (flagged), the picture button "l01044",
// the input-method button "l01043", the grid's back and paging buttons "l01045", "l01047", "l01048".
QImage barBackground();
// A four-frame Luna push button with its caption, on `background`.
QImage captionButton(QSize size, const QString& caption, const QColor& background);
// A four-frame face without text, shaded from `top` to `bottom`, for buttons whose caption the
// program draws itself (black on the face).
QImage plainButton(QSize size, const QColor& top, const QColor& bottom, const QColor& background);
QImage functionButton(int index);
QImage gridCell(int kind); // 0 not visited, 1 visited, 2 flagged

void writeBarPictures(InstallFolder& out);

} // namespace mkinstall
