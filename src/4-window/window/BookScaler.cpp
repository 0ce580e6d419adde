// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BookScaler.h"

#include <algorithm>
#include <cmath>

namespace rubai {
namespace {

// Resizes the controls on the book picture from a record of their design. The constructor notes
// each control's geometry and font, so it must run while they still have their unscaled size.
// setScale() works from that record each time, so repeated zooming adds up no rounding errors.
int scaled(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

} // namespace

BookScaler::BookScaler(QWidget* picture, const std::vector<QWidget*>& ownFaces,
                       const std::vector<QWidget*>& placeThemselves)
{
    for (QWidget* control : picture->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() ||
            std::find(placeThemselves.begin(), placeThemselves.end(), control) != placeThemselves.end())
            continue;
        // These keep no recorded font, so setScale() moves them but leaves their face alone.
        const bool ownFace = std::find(ownFaces.begin(), ownFaces.end(), control) != ownFaces.end();
        m_controls.push_back(
            {control, control->geometry(), ownFace ? std::nullopt : std::optional<QFont>(control->font())});
    }
}

void BookScaler::setScale(double scale)
{
    for (const Designed& designed : m_controls) {
        if (!designed.control)
            continue;
        // Edges scale, not sizes, so that neighbours that touch keep touching.
        const QRect& g = designed.geometry;
        // At 1.5, a control at 1 with width 1 spans 2 to 3 and its neighbour at 2 starts at 3; a
        // scaled width of 2 would overlap it.
        const int left = scaled(g.left(), scale);
        const int top = scaled(g.top(), scale);
        designed.control->setGeometry(left,
                                      top,
                                      std::max(1, scaled(g.left() + g.width(), scale) - left),
                                      std::max(1, scaled(g.top() + g.height(), scale) - top));
        // A font set in pixels reports a point size of -1 and is left as it is.
        if (designed.face && designed.face->pointSizeF() > 0) {
            QFont face = *designed.face;
            face.setPointSizeF(designed.face->pointSizeF() * scale);
            designed.control->setFont(face);
        }
    }
}

} // namespace rubai
