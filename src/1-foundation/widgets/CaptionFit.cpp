// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CaptionFit.h"

#include <QPushButton>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace rubai {
namespace {

// The fit and the designed place travel with the control, whatever class it is.
const char* const kFitProperty = "rubaiCaptionFit";
const char* const kDesignProperty = "rubaiDesignGeometry";
// Room around a button's caption: its frame and a little air on either side.
constexpr int kButtonPadding = 16;

// The width the control needs to show its caption. A push button is measured by its text:
// its size hint has a floor of its own (80 pixels in some styles) that would widen buttons
// whose caption fits.
int widthForCaption(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        return button->fontMetrics().horizontalAdvance(caption) + kButtonPadding;
    }
    return control->sizeHint().width();
}

} // namespace

void setCaptionFit(QWidget* control, CaptionFit fit)
{
    control->setProperty(kFitProperty, static_cast<int>(fit));
}

CaptionFit captionFitOf(const QWidget* control)
{
    const QVariant fit = control->property(kFitProperty);
    return fit.isValid() ? static_cast<CaptionFit>(fit.toInt()) : CaptionFit::Fixed;
}

void fitToCaption(QWidget* control)
{
    const CaptionFit fit = captionFitOf(control);
    if (fit == CaptionFit::Fixed)
        return;
    if (fit == CaptionFit::SizeToText) {
        control->adjustSize();
        return;
    }
    if (!control->property(kDesignProperty).isValid())
        control->setProperty(kDesignProperty, control->geometry());
    QRect place = control->property(kDesignProperty).toRect();
    const int grow = std::max(0, widthForCaption(control) - place.width());
    if (fit == CaptionFit::GrowLeft)
        place.setLeft(place.left() - grow);
    else
        place.setWidth(place.width() + grow);
    control->setGeometry(place);
}

} // namespace rubai
