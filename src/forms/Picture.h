#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

namespace forms {

// Error numbers of a failed picture load, as the toolkit numbered them.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrInvalidPicture = 481;

// Loads a picture, deciding its format by content (the program's pictures end in ".mxy"). A name
// that is missing in exactly that spelling is looked for once more ignoring letter case. An empty
// path gives an empty picture, as the toolkit's LoadPicture("") did. nullopt when the file is
// missing (error 53) or is no picture (error 481); `error` receives the number, 0 on success.
// Decoded pictures are kept (up to kPictureCacheBytes, least recently used first out) and decoded
// again only when the file changes: a scene change shows many pictures it has shown before. The
// bound holds about eight full-screen scenes, a question's, besides the windows' own pictures: a
// session goes through many questions and shows few of them again.
std::optional<QPixmap> loadPicture(const QString& path, int* error = nullptr);

// Whether loadPicture would find a file for the path (not whether it holds a picture).
bool pictureFileExists(const QString& path);

inline constexpr qint64 kPictureCacheBytes = 16 * 1024 * 1024;
// Drops the decoded picture kept for a path (a picture not to be shown again soon).
void forgetPicture(const QString& path);
void clearPictureCache();
int pictureCacheCount();
qint64 pictureCacheBytes(); // the decoded size of the pictures kept
int pictureDecodeCount(const QString& path); // how often the file has been decoded

// Loads a picture into anything with setPicture (a form, an image, a picture box). A failed load
// leaves the picture as it was and returns false.
template <class Target> bool loadPictureInto(Target& target, const QString& path, int* error = nullptr) {
    const auto picture = loadPicture(path, error);
    if (!picture)
        return false;
    target.setPicture(*picture);
    return true;
}

} // namespace forms
