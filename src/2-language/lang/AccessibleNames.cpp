// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/AccessibleNames.h"

#include "lang/FormRegistry.h"
#include "lang/LanguageModule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace rubai {
namespace {

// Where a control's name comes from: a language key, or a label of the same window.
struct NamePlace
{
    const char* form;
    const char* control;
    const char* key;   // or nullptr
    const char* label; // or nullptr
};

constexpr NamePlace kNamePlaces[] = {
    {"OpenBook", "lstOgl", "L3", nullptr},
    {"OpenBook", "LblExit", "L11", nullptr},
    {"frmFind", "txtFind", "L22", nullptr},
    {"frmFind", "lstFound", nullptr, "lblFnd"},
    {"frmBMarks", "lstBMarks", "L27", nullptr},
    {"per", "lstOgl", "L33", nullptr},
    {"font1", "cmbFont(0)", nullptr, "lblFont"},
    {"font1", "cmbFont(1)", nullptr, "lblStyle"},
    {"font1", "cmbFont(2)", nullptr, "lblSize"},
    {"font1", "txtPreview", nullptr, "lblPreview"},
    {"frmLang", "lfff", "L18", nullptr},
    {"Dialog", "n", nullptr, "Label1"},
    {"Dialog", "p", nullptr, "Label2"},
    {"Dialog1", "lstEngine", nullptr, "Label5"},
    {"Dialog1", "txtFileName", nullptr, "lblFileName"},
    {"Dialog1", "hscPitch", nullptr, "Label2"},
    {"Dialog1", "hscSpeed", nullptr, "Label3"},
};

// A label's words as a name: menu accelerators and the closing colon are not spoken.
QString nameFromCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    caption = caption.simplified();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

void nameEditableList(QComboBox* box)
{
    if (box && box->lineEdit())
        box->lineEdit()->setAccessibleName(box->accessibleName());
}

void nameUncaptionedControls(FormRegistry& forms, const LanguageBatch& texts)
{
    for (const NamePlace& place : kNamePlaces) {
        QWidget* form = forms.existing(QLatin1String(place.form));
        QWidget* control = form ? form->findChild<QWidget*>(QLatin1String(place.control)) : nullptr;
        if (!control)
            continue;
        if (place.key)
            control->setAccessibleName(nameFromCaption(texts.text(QLatin1String(place.key))));
        else if (auto* label = form->findChild<QLabel*>(QLatin1String(place.label))) {
            control->setAccessibleName(nameFromCaption(label->text()));
            // The label also tells a screen reader what it labels, and gives the control a
            // shortcut when the caption marks one.
            label->setBuddy(control);
        }
        nameEditableList(qobject_cast<QComboBox*>(control));
    }
}

} // namespace rubai
