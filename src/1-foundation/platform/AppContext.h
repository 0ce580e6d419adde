// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReaderFolders.h"

#include <QString>

#include <utility>

namespace rubai {

class InterfaceLanguage;
class Platform;
class Reader;
class RubaiStore;
class SpeechEngine;
class Tooltips;

// What every window of the program is given instead of reaching for globals:
// the program's folders, the book and the desktop seam. Tests build one over
// temporary folders and a scripted platform.
struct AppContext
{
    // A portable copy's folders; start-up replaces them by the rule for where it runs.
    AppContext(QString programFolder_, QString workingFolder_, const RubaiStore& store_, Platform& platform_,
               Tooltips& tooltips_, Reader* reader_ = nullptr, InterfaceLanguage* language_ = nullptr)
        : programFolder(std::move(programFolder_)), workingFolder(std::move(workingFolder_)),
          folders(ReaderFolders::portable(programFolder, workingFolder)), store(store_), platform(platform_),
          tooltips(tooltips_), reader(reader_), language(language_)
    {
    }

    QString programFolder; // where the program is
    QString workingFolder; // the process's working folder (relative wave file names)
    ReaderFolders folders; // the settings, the language modules, the bookmarks, the help
    const RubaiStore& store;
    Platform& platform;
    Tooltips& tooltips;
    // The book being read and the interface language, both kept by the main window, which
    // puts itself here when it is built; dialogs reach them only through these.
    Reader* reader = nullptr;
    InterfaceLanguage* language = nullptr;
    // The speech engine, owned with the program's other objects so that it is stopped before
    // the program ends, however it ends; without one (tests) the application's is used.
    SpeechEngine* speech = nullptr;
};

} // namespace rubai
