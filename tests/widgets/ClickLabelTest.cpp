// SPDX-License-Identifier: GPL-3.0-or-later
// A clickable caption in the book's script face shows every stroke of its letters: the tail of
// a final letter that reaches past its advance is not cut off at the caption's edge.
#include "widgets/ClickLabel.h"
#include "widgets/TextFace.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace rubai {
namespace {

// How much ink a picture on white holds, in whole black pixels: the same wherever the text
// falls between pixels.
double inkOf(const QImage& picture)
{
    double ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += (255 - qGray(picture.pixel(x, y))) / 255.0;
    return ink;
}

// The caption drawn freely, far from any edge.
double freeInk(const QString& caption, const QFont& face)
{
    QImage canvas(600, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(face);
    painter.setPen(Qt::black);
    painter.drawText(200, 100, caption);
    painter.end();
    return inkOf(canvas);
}

TEST(ClickLabel, ACaptionInTheScriptFaceKeepsEveryStrokeAtEitherEdge)
{
    registerTextFace();
    QFont face(textFaceName());
    face.setBold(true);
    // The captions of the book's navigation in the shipped languages, each against the edge it
    // is aligned to, as the book sets them: word-wrapped plain text.
    const QString captions[] = {
        QStringLiteral("Weiter"),
        QStringLiteral("Zurück"),
        QStringLiteral("Следующее"),
        QStringLiteral("Предыдущее"),
        QStringLiteral("Suivant"),
        QStringLiteral("Précédent"),
        QStringLiteral("Next"),
        QStringLiteral("Наступне"),
        QStringLiteral("Sleduyushchee"),
    };
    for (const double points : {14.25, 21.375, 42.75})
        for (const QString& caption : captions)
            for (const Qt::Alignment across : {Qt::AlignRight, Qt::AlignLeft}) {
                face.setPointSizeF(points);
                ClickLabel label;
                label.setFont(face);
                label.setWordWrap(true);
                label.setTextFormat(Qt::PlainText);
                label.setAlignment(across | Qt::AlignTop);
                label.setText(caption);
                QPalette white = label.palette();
                white.setColor(QPalette::Window, Qt::white);
                white.setColor(QPalette::WindowText, Qt::black);
                label.setPalette(white);
                label.setAutoFillBackground(true);
                // Room to spare on the far side, and high enough for every row.
                const QFontMetrics metrics(face);
                label.resize(metrics.horizontalAdvance(caption) + metrics.height(), 2 * metrics.height());
                // A stroke cut off is a few whole pixels of ink; placed on another fraction of a
                // pixel, the letters' edges are shaded a little differently.
                EXPECT_NEAR(inkOf(label.grab().toImage()), freeInk(caption, face), 1.5)
                    << caption.toStdString() << " at " << points << " pt, aligned "
                    << (across == Qt::AlignRight ? "right" : "left");
            }
}

} // namespace
} // namespace rubai
