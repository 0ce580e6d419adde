// SPDX-License-Identifier: GPL-3.0-or-later
// The open book's controls: the two pages, their captions and translators, the navigation
// labels and the contents list, placed on the picture of the book.
#include "window/OpenBook.h"

#include "book/PageReading.h"
#include "book/RubaiStore.h"
#include "book/TranslatorTable.h"
#include "lang/AppContext.h"
#include "widgets/ClickLabel.h"
#include "widgets/Pointer.h"
#include "widgets/Twips.h"
#include "window/BookLayout.h"
#include "window/BookPicture.h"
#include "window/BookScaler.h"
#include "window/ContentsList.h"
#include "window/PageLabel.h"
#include "window/PageMark.h"
#include "window/SpreadSetter.h"
#include "window/WindowZoom.h"

#include <QLabel>

#include <memory>

namespace rubai {

using book_layout::label;
using book_layout::textFont;

// Builds the open book as child controls of the picture, connects their signals, and later fills
// in captions, translator names and the texts for screen readers. createBookView must run first,
// since the other methods use its controls; createZoom follows, because it takes their places and
// faces as the unscaled state. m_currentPage is the left page of the spread and m_currentPage + 1
// the right one. describeSpread reads the names out of Lp and rp, so ShowTranslators has to fill
// them before it.
void OpenBook::createBookView()
{
    const QFont pageFont = textFont(14.25, true);
    TxtLeft =
        label<PageLabel>(imgopenbook, "TxtLeft", {720, 720, 4035, 5940}, Qt::AlignHCenter | Qt::AlignTop, pageFont);
    TxtRight =
        label<PageLabel>(imgopenbook, "TxtRight", {5040, 720, 3975, 5775}, Qt::AlignHCenter | Qt::AlignTop, pageFont);
    // The names overlap the page labels: TxtLeft runs from 720 down to 6660, while Lp starts at
    // 5760. SpreadSetter therefore lets the verse use only the part above the name, here about
    // 5040 of the 5940.
    Lp = label<SignatureLabel>(imgopenbook, "Lp", {720, 5760, 3975, 375}, Qt::AlignRight | Qt::AlignTop);
    rp = label<SignatureLabel>(imgopenbook, "rp", {5040, 5760, 3975, 375}, Qt::AlignRight | Qt::AlignTop);
    LblL = label<QLabel>(imgopenbook, "LblL", {3720, 6480, 975, 495}, Qt::AlignHCenter | Qt::AlignTop, pageFont);
    LblR = label<QLabel>(imgopenbook, "LblR", {5040, 6480, 1095, 495}, Qt::AlignHCenter | Qt::AlignTop, pageFont);
    LblBack = label<ClickLabel>(imgopenbook, "LblBack", {840, 6600, 2310, 300}, Qt::AlignLeft | Qt::AlignTop, pageFont);
    LblNext =
        label<ClickLabel>(imgopenbook, "LblNext", {7320, 6600, 1695, 300}, Qt::AlignRight | Qt::AlignTop, pageFont);
    LblExit = label<ClickLabel>(imgopenbook, "LblExit", {9240, 2760, 735, 1935}, Qt::AlignLeft | Qt::AlignTop);
    // The program's own tips until the first language pass gives the module's.
    LblBack->setToolTip(InterfaceTexts::ownText(UiText::PreviousTip));
    LblNext->setToolTip(InterfaceTexts::ownText(UiText::NextTip));
    LblExit->setToolTip(InterfaceTexts::ownText(UiText::ExitTip));
    for (QWidget* clickable :
         {static_cast<QWidget*>(LblBack), static_cast<QWidget*>(LblNext), static_cast<QWidget*>(LblExit)})
        clickable->setCursor(linkPointer());

    // The four labels must exist by now, as the setter installs itself as an event filter on each
    // of them. This window owns it.
    m_spread = new SpreadSetter({TxtLeft, TxtRight}, {Lp, rp}, this);

    // The list has the left page's column, 720 across and 4035 wide, and being created after the
    // labels it lies over them.
    lstOgl = placed(new ContentsList(imgopenbook), "lstOgl", 720, 360, 4035, 6690);
    lstOgl->hide();
    // The mark is a sibling of LblL and LblR, so it can take their geometry as it is when it rings
    // one of them.
    m_pageMark = new PageMark(imgopenbook);
    m_pageMark->setObjectName(QStringLiteral("pageMark"));

    connect(LblBack, &ClickLabel::clicked, this, &OpenBook::LblBack_Click);
    connect(LblNext, &ClickLabel::clicked, this, &OpenBook::LblNext_Click);
    connect(LblExit, &ClickLabel::clicked, this, &OpenBook::exitProgram);
    // The open list covers the left page, so a click on the right page or on the bare picture is
    // what puts it away.
    connect(TxtRight, &ClickLabel::clicked, lstOgl, &QWidget::hide);
    connect(imgopenbook, &BookPicture::clicked, lstOgl, &QWidget::hide);
    connect(imgopenbook, &BookPicture::keyPressed, this, &OpenBook::imgopenbook_KeyDown);
    connect(lstOgl, &ContentsList::picked, this, [this](int rubai) { showSpreadHolding(rubai); });

    // The position is passed on unchanged, and openPopupMenu works in screen coordinates, as the
    // keyboard's way to the same menu shows.
    const auto rightButtonOpensMenu = [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::RightButton)
            openPopupMenu(at);
    };
    connect(TxtLeft, &ClickLabel::pressed, this, rightButtonOpensMenu);
    connect(TxtRight, &ClickLabel::pressed, this, rightButtonOpensMenu);
    // While the about view is shown the picture opens no menu, just as imgopenbook_KeyDown ignores
    // the keys then.
    connect(imgopenbook, &BookPicture::pressed, this, [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::RightButton && !aboutViewShown())
            openPopupMenu(at);
    });
}

// The store keeps the book's own captions at fixed offsets from m_eofId, so m_eofId must be set
// before this is called.
void OpenBook::putNavigationCaptions()
{
    LblBack->setText(uiText(m_context, UiText::PreviousCaption, storeText(m_eofId + store_offset::Previous)));
    LblNext->setText(uiText(m_context, UiText::NextCaption, storeText(m_eofId + store_offset::Next)));
}

void OpenBook::describeSpread()
{
    // The stored text is read here, not text(), which holds the lines as broken to fit the page
    // and would change with font and zoom.
    const Reading left = pageReading(m_currentPage, TxtLeft->storedText(), Lp->text());
    const Reading right = pageReading(m_currentPage + 1, TxtRight->storedText(), rp->text());
    const Reading spread = spreadReading(m_currentPage, left, right);
    TxtLeft->setAccessibleName(left.name);
    TxtLeft->setAccessibleDescription(left.description);
    TxtRight->setAccessibleName(right.name);
    TxtRight->setAccessibleDescription(right.description);
    // The book holds the focus while the reader turns pages, so it is what a screen reader
    // reads out after each turn.
    imgopenbook->setAccessibleName(spread.name);
    imgopenbook->setAccessibleDescription(spread.description);
}

// A translator without a name in the store gives an empty label, so the name from the spread
// before does not stay under the page.
void OpenBook::ShowTranslators()
{
    const TranslatorPair pair = translatorsForSpread(m_currentPage);
    Lp->setText(m_context.store.translatorName(pair.left).value_or(QString()));
    rp->setText(m_context.store.translatorName(pair.right).value_or(QString()));
}

void OpenBook::createZoom(QWidget* client)
{
    // Every control on the picture is there now: their places and faces are the 100 % step.
    // The page mark places itself around the number it rings.
    auto scaler = std::make_shared<BookScaler>(
        imgopenbook, std::vector<QWidget*>{TxtLeft, TxtRight, Lp, rp}, std::vector<QWidget*>{m_pageMark});
    // The callback shares ownership of the scaler, which keeps it alive after this method returns.
    // The scaler goes first so that the spread is then measured against the labels where the new
    // scale has put them.
    m_zoom = new WindowZoom(this,
                            client,
                            imgopenbook,
                            book_layout::kClientSize,
                            book_layout::kPictureSize,
                            m_context.folders,
                            [scaler, spread = m_spread](double scale) {
                                scaler->setScale(scale);
                                spread->setScale(scale);
                            });
    m_zoom->takeStartScale();
}

} // namespace rubai
