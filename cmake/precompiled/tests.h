// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: the widget headers, Qt's test tools and the test framework.
#pragma once

#include "widgets.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
