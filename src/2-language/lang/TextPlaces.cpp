// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/TextPlaces.h"

#include "lang/LanguageModule.h"
#include "platform/ProductIdentity.h"
#include "widgets/BalloonTip.h"
#include "widgets/CaptionFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSet>

namespace rubai {

namespace place {

// Ties controls to interface texts: the small builders make TextPlace records, placeFaults checks
// a list of them, and fillPlaces writes a language batch into the controls. A record carries a
// module key, a UiText or a label, and its kind decides which is used and where the words go.
// fillPlaces walks the list twice, names last, and passes each record to fillPlace, which switches
// on the kind. The controls are held by QPointer, so a record whose control has been destroyed
// reads as null and is passed over.
TextPlace caption(QObject* control, const char* key)
{
    return {control, TextPlace::Kind::Caption, QLatin1String(key), std::nullopt, 0, nullptr};
}
TextPlace caption(QObject* control, UiText text)
{
    return {control, TextPlace::Kind::Caption, QString(), text, 0, nullptr};
}
TextPlace version(QLabel* label, UiText text) { return {label, TextPlace::Kind::Version, QString(), text, 0, nullptr}; }
TextPlace filled(QLabel* label, UiText text) { return {label, TextPlace::Kind::Filled, QString(), text, 0, nullptr}; }
TextPlace toolTip(QWidget* control, UiText text)
{
    return {control, TextPlace::Kind::ToolTip, QString(), text, 0, nullptr};
}
TextPlace balloon(QWidget* control, UiText text)
{
    return {control, TextPlace::Kind::Balloon, QString(), text, 0, nullptr};
}
TextPlace listEntry(QComboBox* list, int entry, UiText text)
{
    return {list, TextPlace::Kind::ListEntry, QString(), text, entry, nullptr};
}
TextPlace accessibleName(QWidget* control, const char* key)
{
    return {control, TextPlace::Kind::AccessibleName, QLatin1String(key), std::nullopt, 0, nullptr};
}
TextPlace namedBy(QWidget* control, QLabel* label)
{
    return {control, TextPlace::Kind::NamedByLabel, QString(), std::nullopt, 0, label};
}

} // namespace place

namespace {

using Kind = TextPlace::Kind;

// Both kinds write the accessible name; fillPlaces uses this to hold them back for its second
// walk.
bool isName(Kind kind) { return kind == Kind::AccessibleName || kind == Kind::NamedByLabel; }

// Which of a control's texts a place sets: two places of one slot would fight over it.
int slotOf(const TextPlace& place)
{
    switch (place.kind) {
    // These three kinds end in setCaption, so on one control the later would overwrite the
    // earlier.
    case Kind::Caption:
    case Kind::Version:
    case Kind::Filled: return 0;
    case Kind::ToolTip: return 1;
    case Kind::Balloon: return 2;
    case Kind::AccessibleName:
    case Kind::NamedByLabel: return 3;
    // Entries start past the fixed slots 0 to 3, so two entries of one list do not clash: entry 0
    // gives 4, entry 2 gives 6.
    case Kind::ListEntry: return 4 + place.entry;
    }
    return 0;
}

// A label's words as a name: menu accelerators and the closing colon are not spoken.
QString nameFromCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    // Outer spaces go first, or a space after the colon would hide it from the loop: "&Find: "
    // becomes "Find: ", then "Find:", then "Find".
    caption = caption.simplified();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    // Chopping can bare a space again: "Page :" leaves "Page " until this trim.
    return caption.trimmed();
}

// The order of the casts matters. A QMenu is itself a widget and a window, so it must be caught
// before the last branch, which would set its window title instead. A plain widget that is neither
// label, button nor window is left as it was.
void setCaption(QObject* control, const QString& text)
{
    if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        fitToCaption(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
        fitToCaption(button);
    } else if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow())
        window->setWindowTitle(text);
}

void setBalloonText(QWidget* control, const QString& text)
{
    // The tip is found by the control it reports, wherever it sits in the window's object tree; a
    // control without a tip changes nothing.
    for (BalloonTip* tip : control->window()->findChildren<BalloonTip*>())
        if (tip->control() == control)
            tip->setText(balloonText(text));
}

QString textOf(const TextPlace& place, const LanguageBatch& texts)
{
    // A UiText wins over the key, which is looked up only when there is none.
    return place.text ? texts.texts().text(*place.text) : texts.text(place.key);
}

// The control must not be null here, which fillPlaces sees to. An action is no widget, so for it
// the kinds that need a widget do nothing.
void fillPlace(const TextPlace& place, const LanguageBatch& texts)
{
    QObject* control = place.control;
    auto* widget = qobject_cast<QWidget*>(control);
    switch (place.kind) {
    case Kind::Caption: setCaption(control, textOf(place, texts)); break;
    case Kind::Version: setCaption(control, textOf(place, texts).arg(versionText())); break;
    case Kind::Filled: {
        QString filled = textOf(place, texts);
        // Each arg() replaces the lowest marker left, so the order of the values counts: "%1 of
        // %2" with 3 and 9 becomes "3 of %2", then "3 of 9". Without the property the list is
        // empty and the markers stay.
        for (const QString& value : control->property(kFilledArguments).toStringList())
            filled = filled.arg(value);
        setCaption(control, filled);
        break;
    }
    case Kind::ToolTip:
        if (widget)
            widget->setToolTip(textOf(place, texts));
        break;
    case Kind::Balloon:
        if (widget)
            setBalloonText(widget, textOf(place, texts));
        break;
    case Kind::ListEntry:
        // A position past the end is skipped, so a list holding fewer entries than the window
        // described is no error.
        if (auto* list = qobject_cast<QComboBox*>(control); list && place.entry < list->count())
            list->setItemText(place.entry, textOf(place, texts));
        break;
    case Kind::AccessibleName:
        if (widget)
            widget->setAccessibleName(nameFromCaption(textOf(place, texts)));
        break;
    case Kind::NamedByLabel:
        if (widget && place.label) {
            // Reads what the label shows at this moment, so its own caption must already be in the
            // new language.
            widget->setAccessibleName(nameFromCaption(place.label->text()));
            // The label also tells a screen reader what it labels, and gives the control a
            // shortcut when the caption marks one.
            place.label->setBuddy(widget);
        }
        break;
    }
    // The typing field keeps an accessible name of its own, which has to follow the list's new
    // one. For a control that is no drop-down list the cast gives null, which the call ignores.
    if (isName(place.kind))
        nameEditableList(qobject_cast<QComboBox*>(control));
}

} // namespace

QStringList furtherWindowKeys()
{
    // L48, L49, L52 and L53 are left out; the popup menu and the page prompt read those in batches
    // of their own. A place that uses one of them is reported by placeFaults.
    QStringList keys;
    for (int n = 2; n <= 47; ++n)
        keys << QStringLiteral("L%1").arg(n);
    keys << QStringLiteral("L50") << QStringLiteral("L51");
    for (int n = 54; n <= 57; ++n)
        keys << QStringLiteral("L%1").arg(n);
    return keys;
}

QStringList placeFaults(const std::vector<TextPlace>& places)
{
    QStringList faults;
    // furtherWindowKeys starts at L2, so L1 is added here.
    const QStringList known = QStringList{QStringLiteral("L1")} + furtherWindowKeys();
    QSet<QPair<const QObject*, int>> taken;
    for (const TextPlace& place : places) {
        const QString control = place.control ? place.control->objectName() : QStringLiteral("(none)");
        if (!place.control)
            faults << QStringLiteral("a place without a control");
        // A place named by its label has neither key nor UiText, so the key test would wrongly
        // report it.
        const bool keyed = place.kind != Kind::NamedByLabel;
        if (keyed && !place.text && !known.contains(place.key))
            faults << QStringLiteral("%1: no module carries the key \"%2\"").arg(control, place.key);
        if (place.kind == Kind::NamedByLabel && !place.label)
            faults << QStringLiteral("%1: named by a label that is missing").arg(control);
        const QPair<const QObject*, int> slot(place.control.data(), slotOf(place));
        // A caption and a version on one label both take slot 0, so the second is reported. Places
        // without a control share the null pointer and are kept out of this test.
        if (place.control && taken.contains(slot))
            faults << QStringLiteral("%1: given two texts of one kind").arg(control);
        taken.insert(slot);
    }
    return faults;
}

void fillPlaces(const std::vector<TextPlace>& places, const LanguageBatch& texts)
{
    for (const TextPlace& place : places)
        if (place.control && !isName(place.kind))
            fillPlace(place, texts);
    // The order within the list does not matter: a control listed before its label's caption still
    // gets the new words.
    for (const TextPlace& place : places)
        if (place.control && isName(place.kind))
            fillPlace(place, texts);
}

void nameEditableList(QComboBox* box)
{
    // Only an editable list has a line edit; for other lists, and for null, nothing happens.
    if (box && box->lineEdit())
        box->lineEdit()->setAccessibleName(box->accessibleName());
}

} // namespace rubai
