// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace rubai {

// The text colour of a label or other plain widget.
inline QColor textColorOf(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

inline void setTextColorOf(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// Changes one part of a widget's font and keeps the rest.
template <typename Change> void changeFont(QWidget* widget, Change change)
{
    QFont font = widget->font();
    change(font);
    widget->setFont(font);
}

// The dialogs are laid out for the desktop's font at 8.25 points; their controls take it.
inline void useDialogFont(QWidget* dialog)
{
    changeFont(dialog, [](QFont& font) { font.setPointSizeF(8.25); });
}

} // namespace rubai
