// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BesidePlacement.h"

#include <algorithm>

namespace rubai {
namespace {

// Between the owner's frame and the window's, so the two do not read as one.
constexpr int kGap = 8;

} // namespace

std::optional<QPoint> besideOwner(const QRect& ownerFrame, QSize frameSize, const QRect& available)
{
    if (frameSize.isEmpty() || frameSize.height() > available.height())
        return std::nullopt;
    const int top = std::max(available.top(), std::min(ownerFrame.top(), available.bottom() + 1 - frameSize.height()));
    const int right = ownerFrame.right() + 1 + kGap;
    if (right + frameSize.width() <= available.right() + 1)
        return QPoint(right, top);
    const int left = ownerFrame.left() - kGap - frameSize.width();
    if (left >= available.left())
        return QPoint(left, top);
    return std::nullopt;
}

} // namespace rubai
