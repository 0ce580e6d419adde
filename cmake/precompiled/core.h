// SPDX-License-Identifier: GPL-3.0-or-later
// Headers most of the program's sources include, parsed once per library instead of once
// per source. Every source still includes what it uses: this only saves the compiler work.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
