// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The places of a window that show a text of the interface language. Each window lists its
// own, with the key of each text, and hands the list over when it is built; every language
// pass then fills them. The language layer never looks a control up by its name.

#include "lang/InterfaceTexts.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;

namespace rubai {

class LanguageBatch;

struct TextPlace
{
    enum class Kind {
        Caption,        // the control's own text; the window's title when it is the window
        ToolTip,        // the control's small tip
        Balloon,        // the balloon tip attached to the control, under the product's name
        ListEntry,      // one entry of a drop-down list, by its position
        Version,        // the control's own text, with the program's version for %1
        Filled,         // the control's own text, with the values it keeps (kFilledArguments) for %1, %2
        AccessibleName, // the name a screen reader gives a control that shows no caption
        NamedByLabel,   // the same, taken from the label beside it, which becomes its buddy
    };

    QPointer<QObject> control; // a control, an action, a menu, or the window itself
    Kind kind = Kind::Caption;
    QString key;                // a window text of the module (L1 ... L57), or empty
    std::optional<UiText> text; // or one of its messages, tips and fixed labels
    int entry = 0;              // ListEntry: the entry's position
    QPointer<QLabel> label;     // NamedByLabel: the label whose words name the control
};

// The ways a window describes its places, one call a place.
namespace place {
TextPlace caption(QObject* control, const char* key);
TextPlace caption(QObject* control, UiText text);
TextPlace version(QLabel* label, UiText text);
TextPlace filled(QLabel* label, UiText text);
TextPlace toolTip(QWidget* control, UiText text);
TextPlace balloon(QWidget* control, UiText text);
TextPlace listEntry(QComboBox* list, int entry, UiText text);
TextPlace accessibleName(QWidget* control, const char* key);
TextPlace namedBy(QWidget* control, QLabel* label);
} // namespace place

// The window texts every pass reads: L1, the key that decides the module, and these.
QStringList furtherWindowKeys();

// What is wrong with a window's list of places, one line a fault: a control that is missing,
// a key no module carries, a control given two texts of one kind.
QStringList placeFaults(const std::vector<TextPlace>& places);

// Puts the batch's texts into the places: captions and tips first, then the names that
// labels give, so they speak the captions just put.
void fillPlaces(const std::vector<TextPlace>& places, const LanguageBatch& texts);

// The typing field of a drop-down list made editable is named as the list.
void nameEditableList(QComboBox* box);

} // namespace rubai
