// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/Reader.h"
#include "book/WheelRule.h"
#include "menu/CommandTable.h"
#include "window/OpenBookMenu.h"

#include <QMainWindow>
#include <QStringList>

#include <optional>

class QLabel;

namespace rubai {

struct AppContext;
class AboutView;
class BookPicture;
class ClickLabel;
class ContentsList;
class LastSpread;
class PageMark;
class PageLabel;
class PopupMenu;
class SignatureLabel;
class SpreadSetter;
class WindowZoom;

// The main window: the open book with the current spread on it, and, on the same picture,
// the About view. It owns the reading state every other window moves: CurrentPage, EofId,
// the About-view flag and the look of the text. Other windows reach it only as the Reader
// of the program context.
class OpenBook final : public QMainWindow, public Reader
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenBook)

public:
    // Builds the window and runs its load sequence; the caller shows it.
    explicit OpenBook(AppContext& context, QWidget* parent = nullptr);
    ~OpenBook() override;

    // Reader
    PageNumber currentPage() const override { return m_currentPage; }
    void setCurrentPage(PageNumber page) override { m_currentPage = page; }
    void ShowSpread() override;
    PageNumber shownLeftPage() const override { return m_shownPage; }
    QString shownLeftCaption() const override;
    QString leftPageText() const override;
    QString rightPageText() const override;
    const ReaderLook& look() const override { return m_look; }
    void setLook(const ReaderLook& look) override;
    int eofId() const override { return m_eofId; }
    void markRubai(int rubai) override;

    bool aboutViewShown() const;

    // Fills the contents list with every rubai before the end marker and sets EofId.
    void List();

    // The two faces of the window.
    void lblOk_Click();
    void About_Click();

    // Ends the program, as the clasp, the Exit item and closing the window do.
    void exitProgram();

    // Opens one of the program's dialogs modally, creating it first if need be; one already
    // open without modality is brought forward instead.
    void showDialog(const QString& name);
    // Opens one of them beside the book, or brings it forward.
    void showModeless(const QString& name);
    // Shows the help of the interface language, or says which help file is missing.
    void showHelp();
    // Shows the contents list with the selection it had.
    void showContentsList();

    // What the menus can do, and the context menu.
    CommandTable& commands() { return m_commands; }
    // How large the book is drawn.
    WindowZoom& zoom() { return *m_zoom; }
    PopupMenu& popupMenu() { return *m_popup; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createBookView();
    void defineCommands();
    void bindMenuBar();
    void Form_Load();
    void applyLook();
    void registerDialogs();
    void registerTextPlaces();
    void afterLanguagePass();
    void ShowTranslators();
    void describeSpread();
    void putNavigationCaptions();
    void setAboutTitle(const QString& title);
    void LblBack_Click();
    void LblNext_Click();
    void imgopenbook_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void turnTo(std::optional<PageNumber> page);
    void openPopupMenu(QPoint globalPosition);
    void setBookViewVisible(bool visible);
    // The menu bar's marks and greyed items after each language pass.
    void markMenuState();
    void createZoom(QWidget* client);
    void switchToShippedModule(const QString& fileName);
    QString languageProgramPath() const;
    QString storeText(int id) const;

    AppContext& m_context;
    CommandTable m_commands;
    PopupMenu* m_popup = nullptr;
    LastSpread* m_lastSpread = nullptr;
    PageNumber m_currentPage = 1;
    PageNumber m_shownPage = 1; // the left page of the spread on screen
    int m_eofId = 0;
    ReaderLook m_look = designedLook();
    WheelDirection m_wheelDirection = WheelDirection::None;
    bool m_languagePassed = false; // the run's first language pass is behind
    // The bookmark file as the run's first pass found it, for the list's first building.
    std::optional<QStringList> m_bookmarksAtStart;

    OpenBookMenu m_menu;
    BookPicture* imgopenbook = nullptr;
    AboutView* m_about = nullptr;
    // Book view
    PageLabel* TxtLeft = nullptr;
    PageLabel* TxtRight = nullptr;
    SignatureLabel* Lp = nullptr;
    SignatureLabel* rp = nullptr;
    QLabel* LblL = nullptr;
    QLabel* LblR = nullptr;
    ClickLabel* LblBack = nullptr;
    ClickLabel* LblNext = nullptr;
    ClickLabel* LblExit = nullptr;
    ContentsList* lstOgl = nullptr;
    SpreadSetter* m_spread = nullptr;
    WindowZoom* m_zoom = nullptr;
    PageMark* m_pageMark = nullptr; // rings a page's number for a moment
};

} // namespace rubai
