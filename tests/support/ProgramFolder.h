// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai::test {

// Copies the shipped language modules into programFolder/language, as an installed
// program has them.
void installShippedModules(const QString& programFolder);

// The folder the shipped modules come from.
QString shippedModulesFolder();

// Copies the shipped help texts beside the program, as a built program has them.
void installShippedHelp(const QString& programFolder);
QString shippedHelpFolder();

} // namespace rubai::test
