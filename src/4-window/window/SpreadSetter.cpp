// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SpreadSetter.h"

#include "window/PageLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace rubai {
namespace {

// Sets both pages of the spread at one common verse size and sizes the translator names to stay
// below it. The work meets in setAgain, reached from show, setScale and the event filter: it finds
// the room above each name, lets fitSpread choose size and line breaks through three measuring
// functions, and hands the result to the labels. VerseMeasurer answers those functions and keeps
// metrics and line starts for one face and zoom, so use must come before any measuring.
QFont sized(QFont face, double factor)
{
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead. It is
    // cut to whole pixels, 13 at 0.9 giving 11, and held at 1 or more because Qt refuses 0.
    if (face.pointSizeF() > 0)
        face.setPointSizeF(face.pointSizeF() * factor);
    else
        face.setPixelSize(std::max(1, static_cast<int>(face.pixelSize() * factor)));
    return face;
}

// Entry i is where character i starts and the last entry is the full width, so the list is one
// longer than the line. Advances of 7 and 8 give 0, 7, 15.
QList<qreal> addedAdvances(const QString& line, const QFont& face)
{
    const QFontMetricsF metrics(face);
    QList<qreal> widths;
    widths.reserve(line.size() + 1);
    widths.append(0);
    qreal x = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A surrogate pair is one letter and is measured whole. Both its halves still add an
        // entry, which keeps the indexes in step with the string.
        if (line.at(i).isHighSurrogate() && i + 1 < line.size()) {
            x += metrics.horizontalAdvance(line.mid(i, 2));
            widths.append(x); // no break falls inside the pair
            ++i;
        } else {
            x += metrics.horizontalAdvance(line.at(i));
        }
        widths.append(x);
    }
    return widths;
}

// Gives the same list as addedAdvances, but from the shaped line, so kerning between letters is
// counted.
QList<qreal> shapedStarts(const QString& line, const QFont& face)
{
    QTextLayout layout(line, face);
    QTextOption unwrapped;
    // Only one row is created, so wrapping is off to keep the whole line in it.
    unwrapped.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(unwrapped);
    layout.beginLayout();
    const QTextLine row = layout.createLine();
    layout.endLayout();
    QList<qreal> widths;
    widths.reserve(line.size() + 1);
    for (qsizetype i = 0; i <= line.size(); ++i)
        widths.append(row.cursorToX(static_cast<int>(i)));
    return widths;
}

} // namespace

void VerseMeasurer::use(const QFont& chosen, double scale)
{
    // An unchanged face and zoom keep the metrics, which is what makes an ordinary page turn
    // cheap. The kerning answer belongs to the face and is dropped with the rest.
    if (chosen == m_chosen && scale == m_scale)
        return;
    m_chosen = chosen;
    m_scale = scale;
    m_metrics.clear();
    m_advancesAddUp.reset();
    m_measured.clear();
}

// A chosen 20 points at zoom 1.5 and 80 percent gives 24 points.
QFont VerseMeasurer::faceAt(int percent) const { return sized(m_chosen, m_scale * percent / 100.0); }

// The reference holds only until a call that adds another size, since the vector may then move its
// elements.
const QFontMetrics& VerseMeasurer::metricsAt(int percent)
{
    for (const auto& [at, known] : m_metrics)
        if (at == percent)
            return known;
    m_metrics.emplace_back(percent, QFontMetrics(faceAt(percent)));
    return m_metrics.back().second;
}

bool VerseMeasurer::advancesAddUp()
{
    // Pairs that a kerned face sets closer than their letters' own advances.
    if (!m_advancesAddUp) {
        const QString pairs = QStringLiteral("AVAWATYaToLTГоТаУдЯуЛАРаVoFa");
        // The shaped width is compared with the sum of single advances in whole pixels. The test
        // is made once at 100 percent and its answer serves every other size of the face.
        m_advancesAddUp =
            metricsAt(100).horizontalAdvance(pairs) == qRound(addedAdvances(pairs, faceAt(100)).constLast());
    }
    return *m_advancesAddUp;
}

int VerseMeasurer::width(const QString& line, int percent) { return metricsAt(percent).horizontalAdvance(line); }

QList<qreal> VerseMeasurer::starts(const QString& line, int percent)
{
    for (const auto& [key, widths] : m_measured)
        if (key.second == percent && key.first == line)
            return widths;
    // In a face without kerning the letters' own advances add up to the shaped width exactly, at
    // a fraction of the cost of shaping; a kerned face is shaped once for every start.
    const QFont face = faceAt(percent);
    m_measured.emplace_back(std::pair(line, percent),
                            advancesAddUp() ? addedAdvances(line, face) : shapedStarts(line, face));
    return m_measured.back().second;
}

// The last row counts its height without the gap to a next one: three rows with spacing 20 and
// height 18 take 2 * 20 + 18 = 58.
int VerseMeasurer::height(int rows, int percent)
{
    const QFontMetrics& metrics = metricsAt(percent);
    return rows <= 0 ? 0 : (rows - 1) * metrics.lineSpacing() + metrics.height();
}

SpreadSetter::SpreadSetter(std::array<PageLabel*, 2> pages, std::array<SignatureLabel*, 2> names, QObject* parent)
    : QObject(parent), m_pages(pages), m_names(names)
{
    for (QObject* watched : {static_cast<QObject*>(pages[0]),
                             static_cast<QObject*>(pages[1]),
                             static_cast<QObject*>(names[0]),
                             static_cast<QObject*>(names[1])})
        watched->installEventFilter(this);
}

void SpreadSetter::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    setAgain();
}

// Both texts are stored before anything is set, because the common size depends on the two
// together.
void SpreadSetter::show(const QString& left, const QString& right)
{
    m_pages[0]->setStoredText(left);
    m_pages[1]->setStoredText(right);
    setAgain();
}

void SpreadSetter::setAgain()
{
    // Both pages take the left page's face, as the font dialog gives it to both.
    const QFont chosen = m_pages[0]->font();
    m_measurer.use(chosen, m_scale);
    // use keeps the lines when face and zoom are the same, so without this the list would grow
    // with each page turned.
    m_measurer.forgetLines();
    std::array<PageRoom, 2> rooms;
    for (std::size_t page = 0; page < 2; ++page) {
        const QRect area = m_pages[page]->contentsRect();
        // The verse stops above the translator's name, which lies above the number and captions.
        const int nameTop = m_names[page]->geometry().top() - m_pages[page]->geometry().top();
        // nameTop is counted from the page's own top edge, as contentsRect is. A name placed above
        // the text area leaves a room of 0, not a negative one.
        rooms[page] = PageRoom{area.width(), std::max(0, nameTop - area.top())};
    }
    const FittedSpread spread =
        fitSpread({m_pages[0]->storedText(), m_pages[1]->storedText()},
                  rooms,
                  VerseMeasures{
                      [this](const QString& line, int percent) { return m_measurer.width(line, percent); },
                      [this](const QString& line, int percent) { return m_measurer.starts(line, percent); },
                      [this](int rows, int percent) { return m_measurer.height(rows, percent); },
                  });
    const QFont face = m_measurer.faceAt(spread.percent);
    for (std::size_t page = 0; page < 2; ++page)
        m_pages[page]->setShown(spread.pages[page], face, spread.percent);

    // The name signs the verse: never larger than the verse's set size less two points.
    const double verse = chosen.pointSizeF() * spread.percent / 100.0;
    // Each name starts from its font(), not from the face last shown, so repeated runs do not
    // shrink it further. A name of 12 points under verse of 15 at 80 percent gets min(12, 12 - 2)
    // = 10, and zoom 1.5 then draws it at 15. setShownFont leaves font() alone, so no font change
    // comes back to the filter.
    for (SignatureLabel* name : m_names) {
        QFont signature = name->font();
        if (signature.pointSizeF() > 0)
            signature.setPointSizeF(std::max(1.0, std::min(signature.pointSizeF(), verse - 2)) * m_scale);
        name->setShownFont(signature);
    }
}

bool SpreadSetter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange: setAgain(); break;
    case QEvent::Resize:
        // A name's own size does not enter the reckoning, only its top edge does, so its resizing
        // is passed over.
        if (watched == m_pages[0] || watched == m_pages[1])
            setAgain();
        break;
    default: break;
    }
    // The event still goes on to the label, which needs it for its own handling.
    return QObject::eventFilter(watched, event);
}

} // namespace rubai
