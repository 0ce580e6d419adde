// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

class InterfaceLanguage;
class Platform;
class Reader;
class RubaiStore;
class Tooltips;

// What every window of the program is given instead of reaching for globals:
// the program's folders, the book and the desktop seam. Tests build one over
// temporary folders and a scripted platform.
struct AppContext
{
    QString programFolder; // where the program, its settings and language modules live
    QString workingFolder; // the process's working folder (the bookmark file lives here)
    const RubaiStore& store;
    Platform& platform;
    Tooltips& tooltips;
    // The book being read and the interface language, both kept by the main window, which
    // puts itself here when it is built; dialogs reach them only through these.
    Reader* reader = nullptr;
    InterfaceLanguage* language = nullptr;
};

} // namespace rubai
