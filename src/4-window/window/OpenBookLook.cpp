// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the book's text put on the pages and on the translator names under them.
#include "window/OpenBook.h"

#include "platform/Color.h"
#include "widgets/WidgetLook.h"
#include "window/PageLabel.h"

#include <QLabel>

namespace rubai {

// Keeps the reader's chosen look and writes it into the fonts and text colour of both pages and
// both translator names. The look is stored before applyLook reads it, so applyLook can also run
// alone to put the stored look on again. Verse and names differ in face and size but share bold,
// italic and colour.
void OpenBook::setLook(const ReaderLook& look)
{
    m_look = look;
    applyLook();
}

void OpenBook::applyLook()
{
    const auto setFont = [this](QLabel* label, const QString& face, double size, bool lined) {
        changeFont(label, [&](QFont& f) {
            f.setFamily(face);
            f.setPointSizeF(size);
            f.setBold(m_look.bold);
            f.setItalic(m_look.italic);
            f.setUnderline(lined && m_look.underline);
            f.setStrikeOut(lined && m_look.strikeOut);
        });
    };
    for (QLabel* page : {static_cast<QLabel*>(TxtLeft), static_cast<QLabel*>(TxtRight)})
        setFont(page, m_look.face, m_look.size, true);
    // The last argument is false, so the names take neither underline nor strikeout even when the
    // look has them.
    for (QLabel* translator : {Lp, rp})
        setFont(translator, m_look.translatorFace, m_look.translatorSize, false);
    const QColor color = toQColor(m_look.color);
    for (QLabel* label : {static_cast<QLabel*>(TxtLeft),
                          static_cast<QLabel*>(TxtRight),
                          static_cast<QLabel*>(Lp),
                          static_cast<QLabel*>(rp)})
        setTextColorOf(label, color);
}

} // namespace rubai
