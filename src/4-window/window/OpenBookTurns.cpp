// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the pages: Previous and Next, the keys and the wheel, and pointing out a page.
#include "window/OpenBook.h"

#include "book/ReadingKeys.h"
#include "window/BookPicture.h"
#include "window/ContentsList.h"
#include "window/PageMark.h"
#include "window/WindowZoom.h"

#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

namespace rubai {

void OpenBook::LblBack_Click()
{
    lstOgl->hide();
    if (const auto page = previousSpread(m_currentPage)) {
        m_currentPage = *page;
        ShowSpread();
    }
}

void OpenBook::LblNext_Click()
{
    lstOgl->hide();
    if (const auto page = nextSpread(m_currentPage, m_eofId)) {
        m_currentPage = *page;
        ShowSpread();
    }
}

void OpenBook::turnTo(std::optional<PageNumber> page)
{
    lstOgl->hide();
    if (page) {
        m_currentPage = *page;
        ShowSpread();
    }
}

void OpenBook::imgopenbook_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (aboutViewShown())
        return;
    switch (bookKeyFor(key, modifiers)) {
    case BookKey::Previous: LblBack_Click(); break;
    case BookKey::Next: LblNext_Click(); break;
    case BookKey::First: turnTo(firstSpreadFrom(m_currentPage)); break;
    case BookKey::Last: turnTo(lastSpreadFrom(m_currentPage, m_eofId)); break;
    // In full screen Esc only leaves it.
    case BookKey::Minimise: m_zoom->isFullScreen() ? m_zoom->toggleFullScreen() : showMinimized(); break;
    // The context menu holds commands the menu bar has not (translators, divination): the
    // keyboard opens it over the book.
    case BookKey::ContextMenu: openPopupMenu(imgopenbook->mapToGlobal(imgopenbook->rect().center())); break;
    case BookKey::None: break;
    }
}

void OpenBook::showContentsList()
{
    lstOgl->show();
    // The reader who asks for the list goes on with the keyboard there: arrows, Enter, or
    // the first letters of a line.
    lstOgl->setFocus(Qt::OtherFocusReason);
}

void OpenBook::markRubai(int rubai)
{
    if (aboutViewShown() || (rubai != m_shownPage && rubai != m_shownPage + 1))
        return;
    m_pageMark->ring(rubai == m_shownPage ? LblL : LblR);
}

void OpenBook::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        m_zoom->wheel(event->angleDelta().y());
        return;
    }
    if (lstOgl->isVisible() && lstOgl->hasFocus()) {
        // The focused contents list scrolls; the book stays where it is.
        QScrollBar* bar = lstOgl->verticalScrollBar();
        bar->setValue(bar->value() - event->angleDelta().y() / 40);
        return;
    }
    const std::optional<WheelInput> input = wheelInputFrom(event->angleDelta(), event->modifiers(), event->buttons());
    if (!input)
        return;
    m_wheelDirection = wheelDirectionAfter(m_wheelDirection, *input);
    const WheelStepResult step = WheelStep(m_wheelDirection, m_currentPage, m_eofId);
    if (step.kind == WheelStepResult::Kind::ShowSpread) {
        m_currentPage = step.page;
        ShowSpread();
    }
}

} // namespace rubai
