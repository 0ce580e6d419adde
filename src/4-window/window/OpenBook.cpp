// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/OpenBook.h"

#include "book/PageReading.h"
#include "book/RubaiStore.h"
#include "book/TranslatorTable.h"
#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "menu/PopupMenu.h"
#include "platform/Platform.h"
#include "platform/ProductIdentity.h"
#include "profile/SettingsFile.h"
#include "search/BookmarksDialog.h"
#include "widgets/ClickLabel.h"
#include "widgets/Twips.h"
#include "window/AboutView.h"
#include "window/BookLayout.h"
#include "window/BookPicture.h"
#include "window/ContentsList.h"
#include "window/LastSpread.h"
#include "window/PageLabel.h"
#include "window/SpreadSetter.h"
#include "window/WindowZoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace rubai {
namespace {

using book_layout::kPictureSize;
using book_layout::textFont;

} // namespace

OpenBook::OpenBook(AppContext& context, QWidget* parent) : QMainWindow(parent), m_context(context)
{
    setObjectName(QStringLiteral("OpenBook"));
    // Every window made from here on reaches the book through the context.
    m_context.reader = this;
    m_context.language.forms().adopt(objectName(), this);
    m_popup = new PopupMenu(context, m_commands, this);
    m_lastSpread = new LastSpread(context.folders, this);
    setFont(textFont(12, true)); // the window font every control without its own takes

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    imgopenbook = new BookPicture(client);
    imgopenbook->setObjectName(QStringLiteral("imgopenbook"));
    imgopenbook->setGeometry(QRect(QPoint(0, 0), kPictureSize));

    // The menu bar speaks in the desktop's own font, not in the book's script.
    menuBar()->setFont(QApplication::font(menuBar()));
    m_menu = buildOpenBookMenu(menuBar());
    createBookView();
    m_about = new AboutView(context, imgopenbook);
    connect(m_about, &AboutView::okClicked, this, &OpenBook::lblOk_Click);
    defineCommands();
    bindMenuBar();
    registerDialogs();
    registerTextPlaces();

    createZoom(client);

    Form_Load();
}

OpenBook::~OpenBook()
{
    m_context.language.setMainWindowHooks({});
    if (m_context.reader == this)
        m_context.reader = nullptr;
}

void OpenBook::Form_Load()
{
    // 1-3. The text face, size and colour from the settings file, put on the pages; then the
    // first language pass, in the module the start settled on (handed over in memory). A value
    // that cannot be applied ends these steps there: what was applied stays, and the run goes
    // on with no module until a later pass.
    const SettingsFile settings(m_context.folders);
    const LookAtStart saved = settings.readLook();
    setLook(saved.look);
    if (saved.complete)
        m_context.language.ApplyLanguage();
    else
        m_context.language.startWithoutModule();

    // 4. The splash has closed before the book loads.
    // 5. The wheel needs no installing: wheelEvent() below receives it.
    // 6.
    m_popup->InstallMenuHook();

    // 7.
    m_currentPage = 1;
    LblBack->hide();
    LblNext->show();
    // 8.
    List();
    // The book opens at the spread the reader last had open, which the load step would have
    // set to the first.
    m_currentPage = m_lastSpread->opening(m_eofId);
    // 9. The About view is still up from construction, so this shows nothing yet.
    ShowSpread();
    // 10.
    m_about->fill(m_eofId);
    // 11.
    m_menu.BMGo->setVisible(false);
    m_menu.BMDel->setVisible(false);
    // 12.
    lblOk_Click();
    imgopenbook->setFocus();
}

QString OpenBook::storeText(int id) const
{
    // Every caller keeps its ids inside the book, so a miss is a broken build, not a reader's
    // doing; show nothing rather than a wrong text.
    return m_context.store.StoreText(id).value_or(QString());
}

void OpenBook::List() { m_eofId = lstOgl->List(m_context.store); }

void OpenBook::ShowSpread()
{
    if (aboutViewShown())
        return;
    const PageNumber page = m_currentPage;
    const NavigationLabels labels = navigationLabelsFor(page, m_eofId);
    LblBack->setVisible(labels.backVisible);
    LblNext->setVisible(labels.nextVisible);
    m_spread->show(storeText(page), storeText(page + 1));
    ShowTranslators();
    LblL->setText(pageCaption(page));
    LblR->setText(pageCaption(page + 1));
    m_shownPage = page;
    m_lastSpread->remember(page);
    putNavigationCaptions();
    describeSpread();
}

void OpenBook::setAboutTitle(const QString& title)
{
    setWindowTitle(title);
    imgopenbook->setAccessibleName(title);
    imgopenbook->setAccessibleDescription(QString());
}

bool OpenBook::aboutViewShown() const { return m_about->isShown(); }

QString OpenBook::shownLeftCaption() const { return LblL->text(); }

QString OpenBook::leftPageText() const { return TxtLeft->storedText(); }

QString OpenBook::rightPageText() const { return TxtRight->storedText(); }

void OpenBook::setBookViewVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{TxtLeft, TxtRight, LblL, LblR, LblExit, rp, Lp})
        control->setVisible(visible);
    m_about->setShown(!visible);
    for (QAction* item : {m_menu.sir,
                          m_menu.lang,
                          m_menu.BMark->menuAction(),
                          m_menu.FindTx,
                          m_menu.MsWordApp,
                          m_menu.OGL,
                          m_menu.Prt,
                          m_menu.I1,
                          m_menu.SaveAs,
                          m_menu.Fonts,
                          m_menu.FindPg,
                          m_menu.About})
        item->setVisible(visible);
    m_menu.Back->setVisible(!visible);
}

void OpenBook::lblOk_Click()
{
    setWindowTitle(programTitle());
    m_menu.Menupopup->menuAction()->setVisible(true);
    setBookViewVisible(true);
    ShowSpread();
}

void OpenBook::About_Click()
{
    setBookViewVisible(false);
    LblNext->hide();
    LblBack->hide();
    // With the About view up, the pass also puts the module's About title on the window.
    m_context.language.ApplyLanguage();
}

void OpenBook::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        openPopupMenu(event->globalPosition().toPoint());
}

void OpenBook::openPopupMenu(QPoint globalPosition)
{
    m_popup->ShowPopupMenu(globalPosition); // where the right button went down
}

void OpenBook::exitProgram()
{
    m_popup->RemoveMenuHook();
    m_zoom->remember();
    m_lastSpread->flush();
    // Bookmarks are the reader's own: whatever the file does not hold yet is written before
    // the windows go.
    QWidget* bookmarkList = m_context.language.forms().existing(QStringLiteral("frmBMarks"));
    if (auto* bookmarks = qobject_cast<BookmarksDialog*>(bookmarkList))
        bookmarks->saveBeforeExit();
    m_context.platform.endProgram();
}

void OpenBook::closeEvent(QCloseEvent* event)
{
    exitProgram();
    event->accept();
}

} // namespace rubai
