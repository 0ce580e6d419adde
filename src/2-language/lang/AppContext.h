// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/InterfaceLanguage.h"
#include "platform/ReaderFolders.h"

#include <QString>

#include <utility>

namespace rubai {

class Platform;
class Reader;
class RubaiStore;
class SpeechEngine;
class Tooltips;

// What every window of the program is given instead of reaching for globals: the program's
// folders, the book, the desktop seam and the interface language. Tests build one over
// temporary folders and a scripted platform.
struct AppContext
{
    // A portable copy's folders; start-up replaces them by the rule for where it runs.
    AppContext(QString programFolder_, QString workingFolder_, const RubaiStore& store_, Platform& platform_,
               Tooltips& tooltips_, InterfaceLanguage& language_, Reader* reader_ = nullptr)
        : programFolder(std::move(programFolder_)),
          workingFolder(std::move(workingFolder_)),
          folders(ReaderFolders::portable(programFolder, workingFolder)),
          store(store_),
          platform(platform_),
          tooltips(tooltips_),
          language(language_),
          reader(reader_)
    {
    }

    QString programFolder; // where the program is
    QString workingFolder; // the process's working folder (relative wave file names)
    ReaderFolders folders; // the settings, the language modules, the bookmarks, the help
    const RubaiStore& store;
    Platform& platform;
    Tooltips& tooltips;
    // Made by the start before any window: the module in use, the windows, their texts.
    InterfaceLanguage& language;
    // The book being read, kept by the main window, which puts itself here when it is built;
    // dialogs reach it only through this.
    Reader* reader = nullptr;
    // The speech engine, owned with the program's other objects so that it is stopped before
    // the program ends, however it ends; without one (tests) the application's is used.
    SpeechEngine* speech = nullptr;
};

// A message, tip or label in the interface language; the program's own text where the module
// does not say.
inline QString uiText(const AppContext& context, UiText id) { return context.language.texts().text(id); }

// One of the texts the edition carries, in the interface language where the module says it.
inline QString uiText(const AppContext& context, UiText id, const QString& editionText)
{
    return context.language.texts().text(id, editionText);
}

} // namespace rubai
