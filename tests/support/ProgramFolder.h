// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai::test {

// Copies the shipped language modules into programFolder/language, as an installed
// program has them.
void installShippedModules(const QString& programFolder);

// The folder the shipped modules come from.
QString shippedModulesFolder();

} // namespace rubai::test
