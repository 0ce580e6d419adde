// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClickLabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

namespace rubai {
namespace {

// To a screen reader a clickable caption is a button or a link that it can press, not static
// text; a caption drawn on the picture with no text of its own is named by its accessible
// name. Pages and other labels derived from it keep the plain label's reading.
class AccessibleClickLabel final : public QAccessibleWidget
{
public:
    explicit AccessibleClickLabel(ClickLabel* label)
        : QAccessibleWidget(label, label->actsAsLink() ? QAccessible::Link : QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = label()->text().simplified();
        return text;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && label()->isEnabled())
            label()->press();
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* clickLabelAccessibility(const QString&, QObject* object)
{
    // Only the plain clickable caption: a class built on it asks for its own reading.
    if (object && object->metaObject() == &ClickLabel::staticMetaObject)
        return new AccessibleClickLabel(static_cast<ClickLabel*>(object));
    return nullptr;
}

// How far the ink of a caption's first and last letters reaches past their advances: a script
// face's final "r" or "k" ends in a stroke beyond the room its letter takes.
QMargins inkOverhang(const QFontMetrics& metrics, const QString& caption)
{
    return {
        std::max(0, -metrics.leftBearing(caption.front())), 0, std::max(0, -metrics.rightBearing(caption.back())), 0};
}

} // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    // Registering is a list entry; nothing is built until a screen reader asks.
    static const bool registered = (QAccessible::installFactory(clickLabelAccessibility), true);
    Q_UNUSED(registered);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->globalPosition().toPoint());
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    const QString caption = text();
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(caption));
    if (caption.isEmpty() || !plain || margin() != 0 || indent() > 0 || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // The caption stands in from the edge it is aligned to by as much as its letters reach
    // past it, so that no stroke is cut off there.
    QPainter painter(this);
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    const int wrap = wordWrap() ? Qt::TextWordWrap : 0;
    style()->drawItemText(&painter,
                          contentsRect().marginsRemoved(inkOverhang(fontMetrics(), caption)),
                          static_cast<int>(aligned) | wrap,
                          palette(),
                          isEnabled(),
                          caption,
                          foregroundRole());
}

} // namespace rubai
