// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How large the open book is drawn: its zoom steps, the scale that fits a window or a screen,
// and the zoom a start opens at. Sizes are in the desktop's pixels; the book's own size is
// the 100 % step.

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace rubai::zoom {

// The steps the keys, the wheel and the menu move through, in percent.
inline constexpr std::array<int, 7> kSteps{100, 125, 150, 175, 200, 250, 300};
inline constexpr double kSmallest = 1.0;
inline constexpr double kLargest = 3.0;

// The next step above or below a scale, which may lie between steps; the ends stay put.
double stepUp(double scale);
double stepDown(double scale);

// A scale brought into the book's range.
double clamped(double scale);

// The book at a scale, in whole pixels: what the window's client area is when it fits.
QSize bookSize(QSize designSize, double scale);

// The largest scale, between the steps or not, at which the whole book fits in `room`;
// never below the smallest nor above the largest.
double fittingScale(QSize designSize, QSize room);

// Where a book of `book` pixels lies, centred in `room`.
QRect centred(QSize book, QSize room);

// The zoom a first start opens at: the largest step at which the book takes at most 70 % of
// the screen's available height, and never below 100 %.
double firstStartScale(QSize designSize, QSize available);

// A remembered scale, brought down to the largest step (or the remembered scale itself) at
// which the book and what the window adds around it (`extra`) fit on the screen.
double scaleForScreen(double remembered, QSize designSize, QSize extra, QSize available);

// The zoom as the settings file holds it: whole percent. Anything that is not a number in the
// book's range is no zoom at all.
std::optional<double> scaleFromSetting(const QString& text);
QString settingFromScale(double scale);

// The wheel's turns towards zooming: every full notch (120) is one step; what is left over
// waits for the next event. Positive steps zoom in.
class WheelSteps final
{
public:
    int add(int angleDelta);

private:
    int m_pending = 0;
};

} // namespace rubai::zoom
