// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClickLabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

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

} // namespace rubai
