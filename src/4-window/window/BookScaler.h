// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

namespace rubai {

// Makes the controls on the book picture as large as the book: each keeps its designed place
// and face, and takes them times the scale. Controls that draw their text in a face of their
// own choosing (the pages and the names) are only moved and sized.
class BookScaler final
{
public:
    // Takes the controls' places and faces as they are now as their design; `placeThemselves`
    // are left alone.
    BookScaler(QWidget* picture, const std::vector<QWidget*>& ownFaces, const std::vector<QWidget*>& placeThemselves);

    void setScale(double scale);

private:
    struct Designed
    {
        QPointer<QWidget> control;
        QRect geometry;
        std::optional<QFont> face;
    };
    std::vector<Designed> m_controls;
};

} // namespace rubai
