#pragma once

#include <QByteArray>
#include <QCursor>
#include <QString>

#include <optional>

namespace forms {

// Loads a mouse pointer from a cursor file (".CUR": the icon directory of type 2, whose first entry
// gives the hot spot) or an icon file (type 1, hot spot in the middle, as the toolkit took icons).
// The entry's image (PNG, or a DIB with its AND mask) is decoded by Qt's icon reader; pixels that
// would invert the screen are transparent. Any other picture file gives a pointer with the hot spot
// in the middle. A missing name is looked for once more ignoring letter case. nullopt when the file is
// missing or unreadable.
std::optional<QCursor> loadCursorFile(const QString& path);

// The same from the bytes of a cursor or icon file (no other picture formats).
std::optional<QCursor> cursorFromBytes(const QByteArray& bytes);

} // namespace forms
