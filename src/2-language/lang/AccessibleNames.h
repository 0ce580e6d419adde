// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;

namespace rubai {

class FormRegistry;
class LanguageBatch;

// Names, for a screen reader, the controls that show no caption of their own: lists, entry
// fields, drop-down lists and bars take the text of the label beside them or of the window
// they fill, and the picture-only exit clasp takes the Exit command's text. Runs in every
// language pass, after the captions, so the names speak the interface language. Windows
// that do not exist are not created for it.
void nameUncaptionedControls(FormRegistry& forms, const LanguageBatch& texts);

// The typing field of a drop-down list made editable is named as the list.
void nameEditableList(QComboBox* box);

} // namespace rubai
