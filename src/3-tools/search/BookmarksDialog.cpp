// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/BookmarksDialog.h"

#include "book/Reader.h"
#include "book/RowText.h"
#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "platform/Platform.h"
#include "search/BookmarkFile.h"
#include "widgets/CaptionFit.h"
#include "widgets/NumberedRows.h"
#include "widgets/TextFace.h"
#include "widgets/Twips.h"
#include "widgets/WidgetLook.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace rubai {
namespace {

enum class Moment { WhileRunning, ProgramEnding };

// What the list and the buttons moved right by, in twips, so that each bookmark shows the
// first line of its rubai.
constexpr int kRowRoom = 2700;

// Lays out a control of the designed column of buttons, moved right by the room the rows took.
template <typename Widget> Widget* besideRows(Widget* widget, const char* name, int top)
{
    return placed(widget, name, 2160 + kRowRoom, top, 1035, 795);
}

QString notSavedMessage(const AppContext& context, const QString& path, const QString& reason, Moment moment)
{
    // A write cut short by the program itself has no system reason to hand on.
    const QString why = reason.isEmpty() ? uiText(context, UiText::BookmarksWriteStopped) : reason;
    QString text = uiText(context, UiText::BookmarksNotSaved).arg(path, why);
    if (moment == Moment::WhileRunning)
        text += QStringLiteral("\r\n\r\n") + uiText(context, UiText::BookmarksKept);
    return text;
}

} // namespace

BookmarksDialog::BookmarksDialog(AppContext& context, QWidget* parent, std::optional<QStringList> listedAtStart)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context),
      m_listedAtStart(std::move(listedAtStart)),
      m_endMarker(scanToEndMarker(context.store).value_or(context.store.entryCount() + 1))
{
    setObjectName(QStringLiteral("frmBMarks"));
    setAttribute(Qt::WA_DeleteOnClose);
    useDialogFont(this);
    // Wide enough for a first line beside each number.
    setFixedSize(twipsToPixels(3420 + kRowRoom), twipsToPixels(3855));
    createControls();
    m_context.language.forms().adopt(objectName(), this);
    m_context.language.registerPlaces(this,
                                      {
                                          place::caption(this, "L27"),
                                          place::caption(cmdAdd, "L28"),
                                          place::caption(cmdGo, "L29"),
                                          place::caption(cmdRem, "L30"),
                                          place::caption(cmdCancel, "L31"),
                                          place::accessibleName(lstBMarks, "L27"),
                                      });
    Form_Load();
}

void BookmarksDialog::createControls()
{
    lstBMarks = placed(new QListWidget(this), "lstBMarks", 90, 120, 1905 + kRowRoom, 3630);
    showNumberedRows(lstBMarks);
    lstBMarks->setFont(QFont(textFaceName(), 12, QFont::Bold));
    lstBMarks->setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing is chosen until the reader chooses: Qt would otherwise make the first row
    // current when the list takes the focus, and the first Down would skip it.
    lstBMarks->setCurrentIndex(QModelIndex());

    cmdGo = besideRows(new QPushButton(this), "cmdGo", 120);
    cmdAdd = besideRows(new QPushButton(this), "cmdAdd", 960);
    cmdRem = besideRows(new QPushButton(this), "cmdRem", 1800);
    cmdCancel = besideRows(new QPushButton(this), "cmdCancel", 2760);
    // One column of equal buttons: a longer caption of another language widens them all
    // to the left, and the list gives up the room.
    setCaptionColumn({cmdGo, cmdAdd, cmdRem, cmdCancel});
    cmdGo->installEventFilter(this);

    cmdGo->setDefault(true); // Enter on a bookmark goes to it
    setTabOrder(lstBMarks, cmdGo);
    setTabOrder(cmdGo, cmdAdd);
    setTabOrder(cmdAdd, cmdRem);
    setTabOrder(cmdRem, cmdCancel);

    connect(lstBMarks, &QListWidget::itemDoubleClicked, this, &BookmarksDialog::cmdGo_Click);
    connect(cmdGo, &QPushButton::clicked, this, &BookmarksDialog::cmdGo_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &BookmarksDialog::addCurrentSpread);
    connect(cmdRem, &QPushButton::clicked, this, &BookmarksDialog::cmdRem_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
}

bool BookmarksDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdGo && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        keepListLeftOfButtons();
    return QDialog::eventFilter(watched, event);
}

void BookmarksDialog::keepListLeftOfButtons()
{
    // The list keeps its designed gap to the buttons, and its designed width when they fit.
    const QRect designed = twipsRect(90, 120, 1905 + kRowRoom, 3630);
    const int gap = twipsToPixels(2160 + kRowRoom) - (designed.right() + 1);
    const int room = cmdGo->x() - gap - designed.left();
    lstBMarks->setGeometry(designed.left(), designed.top(), std::min(designed.width(), room), designed.height());
}

void BookmarksDialog::Form_Load()
{
    m_context.language.ApplyLanguage();
    LoadBookmarks();
}

void BookmarksDialog::LoadBookmarks()
{
    const QStringList bookmarks = m_listedAtStart ? *std::exchange(m_listedAtStart, std::nullopt)
                                                  : readBookmarkFile(m_context.folders.bookmarkFileToRead());
    for (const QString& bookmark : bookmarks)
        addRow(bookmark);
}

void BookmarksDialog::addRow(const QString& bookmark)
{
    // The item keeps the bookmark as the file holds it; the row shows the number and the
    // first line of the rubai it opens at.
    auto* item = new QListWidgetItem(bookmark, lstBMarks);
    const int page = bookmarkNumber(bookmark);
    if (page <= 0 || page >= m_endMarker)
        return; // a hand-edited number past the book shows as it is
    const QString line = firstLine(m_context.store.StoreText(page).value_or(QString()));
    item->setData(RowNumberRole, page);
    item->setData(RowLineRole, line);
    item->setData(Qt::AccessibleTextRole, numberedRowText(page, line));
}

QStringList BookmarksDialog::bookmarks() const
{
    QStringList items;
    for (int row = 0; row < lstBMarks->count(); ++row)
        items.append(lstBMarks->item(row)->text());
    return items;
}

bool BookmarksDialog::SaveBookmarks()
{
    const QString path = bookmarkFilePath(m_context.folders.bookmarks);
    const std::optional<QString> failure = writeBookmarkFile(path, bookmarks());
    m_unsaved = failure.has_value();
    if (failure)
        m_context.platform.messageBox(isVisible() ? this : parentWidget(),
                                      notSavedMessage(m_context, path, *failure, Moment::WhileRunning),
                                      QString(),
                                      MessageIcon::Exclamation);
    return !failure;
}

void BookmarksDialog::saveBeforeExit()
{
    if (!m_unsaved)
        return; // every change has reached the file already
    const QString path = bookmarkFilePath(m_context.folders.bookmarks);
    if (const std::optional<QString> failure = writeBookmarkFile(path, bookmarks()))
        m_context.platform.messageBox(parentWidget(),
                                      notSavedMessage(m_context, path, *failure, Moment::ProgramEnding),
                                      QString(),
                                      MessageIcon::Exclamation);
    else
        m_unsaved = false;
}

void BookmarksDialog::done(int result)
{
    // Kept alive, hidden, when the file could not take the list: the next touch then finds
    // the list as it was instead of reading the old file.
    setAttribute(Qt::WA_DeleteOnClose, SaveBookmarks());
    QDialog::done(result);
}

void BookmarksDialog::addCurrentSpread()
{
    // The page the reader sees, which a divination draw may have left behind CurrentPage.
    const QString caption = m_context.reader->shownLeftCaption();
    const QList<QListWidgetItem*> same = lstBMarks->findItems(caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!same.isEmpty()) {
        lstBMarks->setCurrentItem(same.constFirst());
        return;
    }
    // The selection rests on the last bookmark before the new one, as a walk down the whole
    // list leaves it.
    if (lstBMarks->count() > 0)
        lstBMarks->setCurrentRow(lstBMarks->count() - 1);
    addRow(caption);
    SaveBookmarks();
}

void BookmarksDialog::cmdRem_Click()
{
    const QList<QListWidgetItem*> picked = lstBMarks->selectedItems();
    if (picked.isEmpty())
        return;
    delete lstBMarks->takeItem(lstBMarks->row(picked.constFirst()));
    // Qt would select the next bookmark; a second press must not remove it unasked.
    lstBMarks->clearSelection();
    lstBMarks->setCurrentRow(-1);
    SaveBookmarks();
}

void BookmarksDialog::cmdGo_Click()
{
    const QList<QListWidgetItem*> picked = lstBMarks->selectedItems();
    const int page = bookmarkNumber(picked.isEmpty() ? QString() : picked.constFirst()->text());
    Reader& reader = *m_context.reader;
    // A hand-edited number past the book's last rubai names no spread.
    if (page == 0 || page >= reader.eofId())
        return;
    reader.showSpreadHolding(page);
}

} // namespace rubai
