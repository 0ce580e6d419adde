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
const char* const kColumnProperty = "rubaiCaptionColumn";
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

QRect designedPlace(QWidget* control)
{
    if (!control->property(kDesignProperty).isValid())
        control->setProperty(kDesignProperty, control->geometry());
    return control->property(kDesignProperty).toRect();
}

// The other members of control's column, control among them, by the column's number.
QList<QWidget*> columnOf(QWidget* control)
{
    const int column = control->property(kColumnProperty).toInt();
    QWidget* parent = control->parentWidget();
    if (!parent)
        return {control};
    QList<QWidget*> members;
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling->property(kColumnProperty).toInt() == column)
            members.append(sibling);
    return members;
}

void fitColumn(QWidget* control)
{
    const QList<QWidget*> members = columnOf(control);
    int width = 0;
    for (QWidget* member : members)
        width = std::max({width, designedPlace(member).width(), widthForCaption(member)});
    for (QWidget* member : members) {
        QRect place = designedPlace(member);
        place.setLeft(place.right() + 1 - width);
        member->setGeometry(place);
    }
}

} // namespace

void setCaptionColumn(std::initializer_list<QWidget*> controls)
{
    // Each column a number of its own, so two columns of one window stay apart.
    static int lastColumn = 0;
    const int column = ++lastColumn;
    for (QWidget* control : controls) {
        setCaptionFit(control, CaptionFit::ColumnLeft);
        control->setProperty(kColumnProperty, column);
    }
}

void setCaptionFit(QWidget* control, CaptionFit fit) { control->setProperty(kFitProperty, static_cast<int>(fit)); }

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
    if (fit == CaptionFit::ColumnLeft) {
        fitColumn(control);
        return;
    }
    QRect place = designedPlace(control);
    const int grow = std::max(0, widthForCaption(control) - place.width());
    if (fit == CaptionFit::GrowLeft)
        place.setLeft(place.left() - grow);
    else
        place.setWidth(place.width() + grow);
    control->setGeometry(place);
}

} // namespace rubai
