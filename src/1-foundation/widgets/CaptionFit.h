// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class QWidget;

namespace rubai {

// How a control's size follows its caption when a language pass puts another language's text
// into it. A dialog sets it where it builds the control; the language pass applies it.
enum class CaptionFit {
    Fixed,      // keeps its designed size (every control that is given nothing else)
    SizeToText, // a label that takes exactly the size of its caption
    GrowRight,  // grows to the right to show its whole caption, and back to its design
    GrowLeft,   // the same, keeping its right edge (a control at the dialog's right edge)
    ColumnLeft, // one of a column of equal controls, which grow to the left together
};

void setCaptionFit(QWidget* control, CaptionFit fit);
// Makes the controls, siblings laid out one above the other, a column of equal width: each
// keeps its designed right edge, and all take the width that the longest caption among them
// needs, never less than the widest designed one.
void setCaptionColumn(std::initializer_list<QWidget*> controls);
CaptionFit captionFitOf(const QWidget* control);

// Sizes a control whose caption has just changed, by its fit. Growth is measured from the
// designed place each time, so a shorter caption shrinks the control back.
void fitToCaption(QWidget* control);

} // namespace rubai
