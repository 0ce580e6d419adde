// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace rubai {

struct ReaderFolders;

// The face, size and colour as the settings file keeps them.
struct SavedLook
{
    QString face;
    QString size;
    QString color;
};

// What the font dialog's load step writes back, from what it read and the size the pages
// show: while the face is the program's own, the face, the size as its size box ends up
// (the saved size if the box lists it, else the pages' size rounded if it does, else none)
// and the colour as read. Nothing while the reader keeps another face.
std::optional<SavedLook> lookSavedAtLoad(const SavedLook& read, double pageSize);

// The first pass of a run no longer builds the font dialog, so the start does this save
// itself: a first start leaves a settings file behind, and a file that names the program's
// own face is written again at every start. False when a write failed.
bool saveLookAtStart(const ReaderFolders& folders, double pageSize);

} // namespace rubai
