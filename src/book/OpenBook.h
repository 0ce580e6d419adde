// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/OpenBookMenu.h"
#include "book/SpreadNavigation.h"
#include "book/WheelRule.h"
#include "lang/FormRegistry.h"
#include "lang/LanguagePass.h"

#include <QMainWindow>

class QFrame;
class QLabel;
class QListView;

namespace rubai {

struct AppContext;
class BookPicture;
class ClickLabel;
class PageLabel;
class PopupMenu;

// The labels that show the book's text and its translators; the font dialog styles them.
struct ReadingPanes
{
    QLabel* left;
    QLabel* right;
    QLabel* leftTranslator;
    QLabel* rightTranslator;
};

// The main window: the open book with the current spread on it, and, on the same picture,
// the About view. It owns the reading state every other window moves: CurrentPage, EofId,
// the About-view flag and the hidden labels that hold the settings read at load.
class OpenBook final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenBook)

public:
    // Builds the window and runs its load sequence; the caller shows it.
    explicit OpenBook(AppContext& context, QWidget* parent = nullptr);
    ~OpenBook() override;

    // Shows the spread of CurrentPage; does nothing while the About view is shown.
    void ShowSpread();

    PageNumber currentPage() const { return m_currentPage; }
    // Moves CurrentPage without showing the spread (the caller decides when to redraw).
    void setCurrentPage(PageNumber page) { m_currentPage = page; }
    int eofId() const { return m_eofId; }
    bool aboutViewShown() const;

    // Fills the contents list with every rubai before the end marker and sets EofId.
    void List();

    // The path of the current language module (kept in the hidden label Label2).
    QString languagePath() const;
    void setLanguagePath(const QString& path);

    // The program's windows, and the pass that puts the current language into all of them.
    FormRegistry& forms() { return m_forms; }
    void ApplyLanguage() { m_languagePass.ApplyLanguage(); }
    const QString& defaultModulePath() const { return m_languagePass.defaultModulePath(); }

    ReadingPanes readingPanes() const;

    // The stored text on each page as it is on screen, line ends and all.
    QString leftPageText() const;
    QString rightPageText() const;

    // The two faces of the window.
    void lblOk_Click();
    void About_Click();

    // Ends the program, as the clasp, the Exit item and closing the window do.
    void exitProgram();

    // Opens one of the program's dialogs modally, creating it first if need be.
    void showDialog(const QString& name);
    // Shows the contents list with the selection it had.
    void showContentsList();

    PopupMenu& popupMenu() { return *m_popup; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createBookView();
    void createAboutView();
    void createHiddenLabels();
    void connectMenu();
    void Form_Load();
    bool applyTextAppearance();
    void registerDialogs();
    void fillAboutView();
    void ShowTranslators();
    void goToSelectedEntry();
    void LblBack_Click();
    void LblNext_Click();
    void imgopenbook_KeyDown(int key);
    void openPopupMenu(QPoint globalPosition);
    void setBookViewVisible(bool visible);
    QString storeText(int id) const;

    AppContext& m_context;
    FormRegistry m_forms;
    LanguagePass m_languagePass;
    PopupMenu* m_popup = nullptr;
    PageNumber m_currentPage = 1;
    int m_eofId = 0;
    WheelDirection m_wheelDirection = WheelDirection::None;

    OpenBookMenu m_menu;
    BookPicture* imgopenbook = nullptr;
    // Book view
    PageLabel* TxtLeft = nullptr;
    PageLabel* TxtRight = nullptr;
    QLabel* Lp = nullptr;
    QLabel* rp = nullptr;
    QLabel* LblL = nullptr;
    QLabel* LblR = nullptr;
    ClickLabel* LblBack = nullptr;
    ClickLabel* LblNext = nullptr;
    ClickLabel* LblExit = nullptr;
    QListView* lstOgl = nullptr;
    // About view
    QLabel* lblHistory = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblThen = nullptr;
    QFrame* Line3 = nullptr;
    QLabel* lblZak = nullptr;
    QLabel* lblAbout = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblabou = nullptr;
    ClickLabel* lblOk = nullptr;
    ClickLabel* lblWeb = nullptr;
    ClickLabel* lblMail = nullptr;
    // Hidden labels that hold the settings read at load
    QLabel* Label1 = nullptr; // text face name
    QLabel* Label2 = nullptr; // LanguagePath
    QLabel* Label3 = nullptr; // text size
    QLabel* Label4 = nullptr; // text colour, decimal 0x00BBGGRR
};

} // namespace rubai
