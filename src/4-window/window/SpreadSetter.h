// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/SpreadFit.h"

#include <QFont>
#include <QFontMetrics>
#include <QObject>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace rubai {

class PageLabel;
class SignatureLabel;

// Measures verse lines in the reader's face at a share of its size, the book's zoom applied.
// Metrics and measured lines are kept: a page turn asks for a size or two, and making metrics
// costs more than measuring a line.
class VerseMeasurer final
{
public:
    // A new face or zoom forgets what was measured in the old.
    void use(const QFont& chosen, double scale);
    QFont faceAt(int percent) const;

    int width(const QString& line, int percent);
    QList<qreal> starts(const QString& line, int percent);
    int height(int rows, int percent);
    // Forgets the lines of the last spread.
    void forgetLines() { m_measured.clear(); }

private:
    const QFontMetrics& metricsAt(int percent);
    bool advancesAddUp();

    QFont m_chosen;
    double m_scale = 1.0;
    std::vector<std::pair<int, QFontMetrics>> m_metrics;
    std::optional<bool> m_advancesAddUp; // whether the face sets letters without kerning
    std::vector<std::pair<std::pair<QString, int>, QList<qreal>>> m_measured;
};

// Sets the open spread: both pages at one size, the translators' names below the verse. It
// sets the spread again whenever a page's or a name's font or a page's size changes.
class SpreadSetter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpreadSetter)

public:
    SpreadSetter(std::array<PageLabel*, 2> pages, std::array<SignatureLabel*, 2> names, QObject* parent);

    // The book's zoom: every size drawn is this many times the chosen one.
    void setScale(double scale);
    void show(const QString& left, const QString& right);
    void setAgain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<PageLabel*, 2> m_pages;
    std::array<SignatureLabel*, 2> m_names;
    double m_scale = 1.0;
    VerseMeasurer m_measurer;
};

} // namespace rubai
