// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/SpreadNavigation.h"
#include "profile/ReaderLook.h"

#include <QString>

namespace rubai {

// What the program's windows need of the book being read: where the reader is, how to move
// them, and what the open spread shows. The main window is the one reader; dialogs and their
// tests see only this.
class Reader
{
public:
    virtual ~Reader() = default;

    // CurrentPage: the left page of the spread, always odd.
    virtual PageNumber currentPage() const = 0;
    // Moves CurrentPage without showing the spread (the caller decides when to redraw).
    virtual void setCurrentPage(PageNumber page) = 0;
    // Shows the spread of CurrentPage; does nothing while the About view is shown.
    virtual void ShowSpread() = 0;

    // The left page of the spread on screen, and its number as the page shows it (" 7").
    // They can differ from CurrentPage: a divination draw moves CurrentPage without
    // redrawing. Whatever names or numbers the texts on screen goes by these.
    virtual PageNumber shownLeftPage() const = 0;
    virtual QString shownLeftCaption() const = 0;

    // The stored text on each page as it is on screen, line ends and all.
    virtual QString leftPageText() const = 0;
    virtual QString rightPageText() const = 0;

    // How the text is set. The font dialog changes it, printing and export set their copies in
    // it; a new look shows on the book at once.
    virtual const ReaderLook& look() const = 0;
    virtual void setLook(const ReaderLook& look) = 0;

    // Points out for a moment which page of the spread on screen holds rubai (a search hit).
    virtual void markRubai(int rubai) = 0;

    // The id of the book's end marker: the last rubai is EofId - 1.
    virtual int eofId() const = 0;

    // CurrentPage to the spread holding rubai (an even number is lowered by one), then shown.
    void showSpreadHolding(int rubai)
    {
        setCurrentPage(spreadHolding(rubai));
        ShowSpread();
    }
};

} // namespace rubai
