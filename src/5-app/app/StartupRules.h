// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/InterfaceTexts.h"
#include "platform/ReaderFolders.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace rubai {

// The message that refuses a system too old for the program, or nothing when it will do.
// The version number is major + minor; below 5 is refused.
struct Refusal
{
    QString title;
    QString text;
};
std::optional<Refusal> refusalForSystemVersion(int major, int minor);

// Major and minor version of the running system from its version text ("6.1.0-18-amd64").
std::pair<int, int> systemVersionFrom(const QString& versionText);

// The message a second copy shows before it ends, in the reader's language.
Refusal alreadyRunningMessage(const InterfaceTexts& texts);

// The language modules start-up moves from beside the program into its language folder,
// in the order they are copied.
QStringList shippedModuleNames();

// Puts the support files in place: creates the settings and language folders, copies the
// shipped modules into the language folder without overwriting, then, for a portable copy,
// deletes the copies beside the program and the retired modules. Failures are ignored, as a
// missing file is no fault here.
void installSupportFiles(const ReaderFolders& folders);

} // namespace rubai
