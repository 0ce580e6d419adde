// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TranslatorsDialog.h"

#include "book/Reader.h"
#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "search/TranslatorSections.h"
#include "widgets/BesidePlacement.h"
#include "widgets/TextFace.h"
#include "widgets/Tooltips.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QListWidget>

namespace rubai {
namespace {

} // namespace

TranslatorsDialog::TranslatorsDialog(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context)
{
    setObjectName(QStringLiteral("per"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(twipsToPixels(3840), twipsToPixels(5760));
    // It moves the book: where the screen has room it opens beside it, not over the pages.
    openBesideOwner(this);

    Label1 = placed(new QLabel(uiText(m_context, UiText::TranslatorsHeading), this), "Label1", 0, 0, 3855, 735);
    Label1->setFont(QFont(serifFaceName(), 12, QFont::Normal, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lstOgl = placed(new QListWidget(this), "lstOgl", 0, 840, 3855, 4905);
    lstOgl->setFont(QFont(serifFaceName(), 12));
    lstOgl->setSelectionMode(QAbstractItemView::SingleSelection);
    lstOgl->addItems(translatorLines(m_context.store));
    // No line is chosen when the window opens, and the first Down arrow chooses line 1: Qt
    // would otherwise make line 1 current, unselected, when the list takes the focus, and the
    // first Down would skip to line 2.
    lstOgl->setCurrentIndex(QModelIndex());

    connect(lstOgl, &QListWidget::itemSelectionChanged, this, &TranslatorsDialog::GoToTranslator);
    // Unloading takes the program's tip windows away.
    connect(this, &QDialog::finished, this, [this] { m_context.tooltips.DestroyTooltips(); });

    m_context.language.forms().adopt(objectName(), this);
    m_context.language.registerPlaces(this,
                                      {
                                          place::caption(this, "L33"),
                                          place::caption(Label1, UiText::TranslatorsHeading),
                                          place::balloon(lstOgl, UiText::TranslatorsTip),
                                          place::accessibleName(lstOgl, "L33"),
                                      });
    Form_Load();
}

void TranslatorsDialog::Form_Load()
{
    m_context.language.ApplyLanguage();
    m_context.tooltips.InitTooltips(4);
    m_context.tooltips.CreateTooltipWindow(this, true);
    m_context.tooltips.AddTooltip(lstOgl,
                                  balloonText(uiText(m_context, UiText::TranslatorsTip)),
                                  kTipBackground,
                                  kTipText,
                                  400,
                                  500,
                                  2000,
                                  false);
}

void TranslatorsDialog::GoToTranslator()
{
    const QList<QListWidgetItem*> picked = lstOgl->selectedItems();
    const int line = picked.isEmpty() ? 0 : lstOgl->row(picked.constFirst()) + 1;
    Reader& reader = *m_context.reader;
    // With no line chosen the reader stays, and the spread being read is shown again.
    if (const std::optional<PageNumber> start = translatorStart(line))
        reader.setCurrentPage(*start);
    reader.ShowSpread();
}

} // namespace rubai
