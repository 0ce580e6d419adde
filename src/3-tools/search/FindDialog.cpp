// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FindDialog.h"

#include "book/Reader.h"
#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "output/TextSave.h"
#include "platform/Platform.h"
#include "widgets/BesidePlacement.h"
#include "widgets/CaptionFit.h"
#include "widgets/NumberedRows.h"
#include "widgets/TextFace.h"
#include "widgets/Tooltips.h"
#include "widgets/Twips.h"
#include "widgets/WidgetLook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace rubai {

FindDialog::FindDialog(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context),
      m_search(context.store)
{
    setObjectName(QStringLiteral("frmFind"));
    setAttribute(Qt::WA_DeleteOnClose);
    useDialogFont(this);
    setFixedSize(twipsToPixels(5925), twipsToPixels(3570));
    // It moves the book: where the screen has room it opens beside it, not over the pages.
    openBesideOwner(this);
    createControls();
    m_context.language.forms().adopt(objectName(), this);
    m_context.language.registerPlaces(this,
                                      {
                                          place::caption(this, "L22"),
                                          place::caption(lblFnd, "L23"),
                                          place::caption(chkReg, "L24"),
                                          place::caption(cmdFind, "L25"),
                                          place::caption(cmdCancel, "L26"),
                                          place::caption(cmds, "L32"),
                                          place::balloon(lstFound, UiText::SearchTip),
                                          place::accessibleName(txtFind, "L22"),
                                          place::namedBy(lstFound, lblFnd),
                                      });
    Form_Load();
}

void FindDialog::createControls()
{
    txtFind = placed(new QLineEdit(this), "txtFind", 180, 150, 5595, 345);

    lstFound = placed(new QListView(this), "lstFound", 180, 630, 5595, 1845);
    m_hitRows = new NumberedRowModel(lstFound);
    lstFound->setModel(m_hitRows);
    // Each hit shows its number and the line that holds the match, the match in view.
    showNumberedRows(lstFound);
    lstFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFound->setSelectionMode(QAbstractItemView::SingleSelection);
    // One row per hit at one height: the whole book's worth of hits lists without measuring
    // every row.
    lstFound->setUniformItemSizes(true);
    lstFound->setFont(QFont(textFaceName(), 12, QFont::Bold));

    frStat = placed(new QGroupBox(this), "frStat", 180, 2610, 5625, 465);
    lblFnd = placed(new QLabel(frStat), "lblFnd", 75, 150, 855, 270);
    lblStat = placed(new QLabel(QStringLiteral("0"), frStat), "lblStat", 1080, 180, 765, 180);
    chkReg = placed(new QCheckBox(frStat), "chkReg", 3435, 180, 2070, 225);

    cmdFind = placed(new QPushButton(this), "cmdFind", 240, 3120, 945, 405);
    cmdFind->setDefault(true);
    cmds = placed(new QPushButton(this), "cmds", 1883, 3120, 2145, 405);
    cmds->setEnabled(false);
    cmdCancel = placed(new QPushButton(this), "cmdCancel", 4800, 3120, 945, 405);

    // Another language's longer captions: the outer buttons grow towards the middle one, the
    // check box towards the count on its left.
    setCaptionFit(cmdFind, CaptionFit::GrowRight);
    setCaptionFit(cmdCancel, CaptionFit::GrowLeft);
    setCaptionFit(chkReg, CaptionFit::GrowLeft);

    setTabOrder(txtFind, cmdFind);
    setTabOrder(cmdFind, lstFound);
    setTabOrder(lstFound, cmdCancel);
    setTabOrder(cmdCancel, chkReg);
    setTabOrder(chkReg, cmds);

    // Enter on a hit goes to it, as a double click does; elsewhere it runs the search.
    lstFound->installEventFilter(this);

    connect(cmdFind, &QPushButton::clicked, this, &FindDialog::cmdFind_Click);
    connect(lstFound, &QListView::doubleClicked, this, &FindDialog::lstFound_DblClick);
    connect(cmds, &QPushButton::clicked, this, &FindDialog::cmds_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    // Unloading takes the program's tip windows away.
    connect(this, &QDialog::finished, this, [this] { m_context.tooltips.DestroyTooltips(); });
}

void FindDialog::Form_Load()
{
    m_context.language.ApplyLanguage();
    m_context.tooltips.InitTooltips(4);
    m_context.tooltips.CreateTooltipWindow(this, true);
    m_context.tooltips.AddTooltip(
        lstFound, balloonText(uiText(m_context, UiText::SearchTip)), kTipBackground, kTipText, 400, 500, 2000, false);
    m_hitRows->setRows({});
}

void FindDialog::cmdFind_Click()
{
    m_hitRows->setRows({});
    m_transcript.clear();
    lblStat->setText(QStringLiteral("0"));

    const QString query = txtFind->text(); // as typed: blanks count
    if (query.isEmpty()) {
        m_context.platform.messageBox(this, uiText(m_context, UiText::NothingToFind), QString());
        return;
    }
    SearchOutcome outcome = m_search.find(query, chkReg->isChecked(), uiText(m_context, UiText::SearchSummary));
    // Once there is something to save it stays so, even after a search that finds nothing.
    if (outcome.hitCount > 0)
        cmds->setEnabled(true);
    m_hitRows->setRows(std::move(outcome.rows));
    lblStat->setText(QString::number(outcome.hitCount));
    m_transcript = std::move(outcome.transcript);
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstFound && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstFound_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindDialog::lstFound_DblClick()
{
    const QModelIndexList picked = lstFound->selectionModel()->selectedIndexes();
    if (picked.isEmpty() || !m_context.reader)
        return;
    const int rubai = picked.constFirst().data(RowNumberRole).toInt();
    m_context.reader->showSpreadHolding(rubai);
    // The spread holds two rubai: the page with the hit is pointed out.
    m_context.reader->markRubai(rubai);
}

void FindDialog::cmds_Click() { SaveSearchResults(m_context, this, m_transcript); }

} // namespace rubai
