// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>

#include <functional>

class QAction;

namespace rubai {

// What the reader can ask for from the menu bar and the context menu. Items of both menus
// that do the same thing run the same operation.
enum class Operation {
    Contents,         // OGL, 1200
    GoToNumber,       // FindPg
    SaveRange,        // sir, 1800
    Search,           // FindTx: the search window, modeless
    SearchModal,      // 1400: the search window, modal
    LanguageChooser,  // lan, 1101
    RussianInterface, // Ru: the Russian module
    EnglishInterface, // En: the English module
    AboutModules,     // 1102
    SaveSpreadText,   // SaveAs, 1500
    ExportToWord,     // MsWordApp, 1600
    Fonts,            // Fonts, 1300
    Print,            // Prt
    BackToBook,       // Back
    Exit,             // Xit, 2000
    BookmarksList,    // BMList
    AddBookmark,      // BMSet
    LanguageProgram,  // lang: the separate program beside the book
    AboutView,        // About
    Translators,      // 1700
    Help,             // 1900
    Divination,       // 2100
    CopySpread,       // 2200
    ZoomIn,           // ZoomIn: the book a step larger
    ZoomOut,          // ZoomOut: a step smaller
    ZoomReset,        // ZoomReset: the book at its own size
    FullScreen,       // FullScreen: in and out of full screen
};

// One table of operations that both menus dispatch to, so each is wired once. An operation
// nobody has defined yet (its window is not built) is unavailable: its items are greyed.
class CommandTable final
{
public:
    void define(Operation operation, std::function<void()> run);
    bool isAvailable(Operation operation) const { return m_operations.contains(operation); }
    // Carries the operation out; an unavailable one does nothing.
    void run(Operation operation) const;

    // A menu item for the operation: choosing it runs the operation, and it is greyed while
    // the operation is unavailable.
    void bind(QAction* action, Operation operation);

private:
    QHash<Operation, std::function<void()>> m_operations;
};

} // namespace rubai
