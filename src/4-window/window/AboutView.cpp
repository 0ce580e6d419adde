// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AboutView.h"

#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "platform/Platform.h"
#include "platform/ProductIdentity.h"
#include "widgets/ClickLabel.h"
#include "widgets/Pointer.h"
#include "window/AboutLinks.h"
#include "window/BookLayout.h"

#include <QFrame>

namespace rubai {

using book_layout::label;
using book_layout::separatorLine;
using book_layout::textFont;

// Builds the About page as labels and lines placed directly on the book picture, which owns them
// and this object. The constructor fixes places, fonts and click handling but leaves nearly all
// text to fill(), which mixes interface texts with passages read from the book's store. setShown()
// switches all the controls together, and isShown() reads the state back from OK alone. Clicks on
// the two links go through openLink(), while OK is passed on as okClicked().
AboutView::AboutView(AppContext& context, QWidget* picture) : QObject(picture), m_context(context)
{
    const QFont small = textFont(11.25, true);
    const QFont medium = textFont(15.75, true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    // The designed top (240) put the first line on the page's rim; the paper starts lower.
    lblHistory = label<QLabel>(picture, "lblHistory", {720, 540, 3975, 1755}, centred);
    Line1 = separatorLine(picture, "Line1", 720, 4680, 2280);
    lblThen = label<QLabel>(picture, "lblThen", {720, 2400, 3975, 2175}, centred, small);
    Line3 = separatorLine(picture, "Line3", 720, 4680, 4560);
    lblZak = label<QLabel>(picture, "lblZak", {720, 4680, 3975, 1935}, centred, small);
    lblAbout = label<QLabel>(picture, "lblAbout", {5040, 240, 4095, 1215}, centred, textFont(27.75, false));
    lblVersion = label<QLabel>(picture, "lblVersion", {5040, 1440, 4095, 375}, centred, medium);
    lblabou = label<QLabel>(picture, "lblabou", {5040, 2160, 3975, 2295}, centred, medium);
    lblOk =
        label<ClickLabel>(picture, "lblOk", {6480, 4200, 1695, 1095}, Qt::AlignLeft | Qt::AlignTop, textFont(48, true));
    lblWeb = label<ClickLabel>(picture, "lblWeb", {5160, 6000, 3975, 375}, centred, textFont(14.25, true));
    lblMail = label<ClickLabel>(picture, "lblMail", {5160, 6480, 3975, 375}, centred);
    // The caption is set separately in fill(), so the tooltip is where the actual address can be
    // seen.
    lblWeb->setToolTip(projectWebAddress());
    lblWeb->setActsAsLink(true);
    lblMail->setActsAsLink(true);
    // The casts give the list a single element type, which the differing label pointers would
    // otherwise leave undeduced from QWidget.
    for (QWidget* clickable :
         {static_cast<QWidget*>(lblOk), static_cast<QWidget*>(lblWeb), static_cast<QWidget*>(lblMail)})
        clickable->setCursor(linkPointer());

    connect(lblOk, &ClickLabel::clicked, this, &AboutView::okClicked);
    connect(lblWeb, &ClickLabel::clicked, this, [this] { openLink(projectWebAddress()); });
    connect(lblMail, &ClickLabel::clicked, this, [this] {
        openLink(authorsMailLink(authorsFirstMailAddress(), authorsSecondMailAddress()));
    });
}

void AboutView::fill(int eofId)
{
    // Every id here lies inside the book, so a miss is a broken build: show nothing then.
    const auto storeText = [this, eofId](int offset) {
        return m_context.store.StoreText(eofId + offset).value_or(QString());
    };
    lblVersion->setText(uiText(m_context, UiText::VersionLabel).arg(versionText()));
    lblAbout->setText(productName());
    lblHistory->setText(uiText(m_context, UiText::AboutDescription));
    // Hands uiText() the store's passage along with the text's id. OK's caption below skips this
    // and comes straight from the store.
    const auto say = [this, &storeText](UiText id, int offset) { return uiText(m_context, id, storeText(offset)); };
    lblabou->setText(say(UiText::AboutCredits, store_offset::Credits));
    lblWeb->setText(say(UiText::WebLinkCaption, store_offset::WebLink));
    lblZak->setText(say(UiText::AboutPoet, store_offset::FirstAboutText));
    lblThen->setText(say(UiText::AboutLegend, store_offset::SecondAboutText));
    lblOk->setText(storeText(store_offset::Ok));
    lblMail->setText(say(UiText::MailLinkCaption, store_offset::MailLink));
}

std::vector<TextPlace> AboutView::textPlaces() const
{
    // Lists just the two labels whose text comes from the interface language without a passage
    // from the store.
    return {place::caption(lblHistory, UiText::AboutDescription), place::version(lblVersion, UiText::VersionLabel)};
}

void AboutView::setShown(bool shown)
{
    // Holds every control the constructor makes; a new one must be added here too, or it would
    // stay on the picture when the book view returns.
    for (QWidget* control : std::initializer_list<QWidget*>{
             lblabou, lblAbout, lblOk, lblThen, lblMail, Line1, Line3, lblZak, lblHistory, lblVersion, lblWeb})
        control->setVisible(shown);
}

void AboutView::openLink(const QString& link)
{
    QWidget* window = lblOk->window();
    // The callback captures the link by value because the reference may be gone by the time a
    // failure is reported. Passing this names the object the callback belongs to.
    m_context.platform.openExternal(link, this, [this, window, link] {
        m_context.platform.messageBox(
            window, uiText(m_context, UiText::LinkNotOpened).arg(link), QString(), MessageIcon::Exclamation);
    });
}

// Asks for OK's own hidden state rather than its visibility on screen, so hiding the main window
// does not make the About view count as closed.
bool AboutView::isShown() const { return !lblOk->isHidden(); }

} // namespace rubai
