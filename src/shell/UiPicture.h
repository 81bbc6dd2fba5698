#pragma once

#include "forms/Picture.h"

#include <QString>

namespace shell {

// The pictures of the program's own windows ("l20000", "l62011", ...) live in the question-bank
// folder with the extension ".mxy".
QString uiPicturePath(const QString& id);

// Loads a window picture into anything with setPicture; a missing or broken picture leaves the
// target as it was and returns false.
template <class Target> bool loadUiPicture(Target& target, const QString& id) {
    return forms::loadPictureInto(target, uiPicturePath(id));
}

} // namespace shell
