// SPDX-License-Identifier: GPL-3.0-or-later
// How the pages set the rubai on screen, with the real face and the book's own text.
#include "book/VerseBreak.h"
#include "support/BookFixture.h"
#include "window/PageLabel.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace rubai {
namespace {

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression gaps(QStringLiteral("\\s+"));
    return text.split(gaps, Qt::SkipEmptyParts);
}

// The widest verse line of a stored text in a face.
int widestIn(const QString& stored, const QFont& face)
{
    const QFontMetrics metrics(face);
    int widest = 0;
    for (const QString& line : verseLines(stored))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QFont atPercent(QFont face, int percent)
{
    face.setPointSizeF(face.pointSizeF() * percent / 100.0);
    return face;
}

// What a size does to the whole book: how many pages were set smaller, how many turned over.
struct SizeOutcome
{
    int smaller = 0;
    int turnedOver = 0;
};

class PageLayoutTest : public test::StartedBook
{
protected:
    PageLabel* page(const char* name) const { return control<PageLabel>(name); }

    void applyFontSize(const char* size) const
    {
        menu("Fonts");
        auto* sizes = dialogControl<QComboBox>("font1", "cmbFont(2)");
        sizes->setCurrentIndex(sizes->findText(QLatin1String(size)));
        ASSERT_EQ(sizes->currentText(), QLatin1String(size));
        click(dialogControl<QPushButton>("font1", "cmdFontApply"));
    }

    // Sizes past the dialog's list come from a hand-edited settings file; the pages take them
    // the way the dialog gives its own.
    void setPageSize(double points, const QString& family = {}) const
    {
        for (const char* name : {"TxtLeft", "TxtRight"}) {
            QFont face = page(name)->font();
            face.setPointSizeF(points);
            if (!family.isEmpty())
                face.setFamily(family);
            page(name)->setFont(face);
        }
    }

    // Checks one page as shown against its stored text and the rules of fitting.
    void checkPage(const char* name, const QString& stored, double points, int spread, SizeOutcome& outcome) const
    {
        const PageLabel* label = page(name);
        const int width = label->contentsRect().width();
        const int percent = label->shownPercent();
        const auto where = [&] { return testing::Message() << name << " at " << points << " pt on spread " << spread; };

        EXPECT_EQ(wordsOf(label->text()), wordsOf(stored)) << where();
        EXPECT_DOUBLE_EQ(label->shownFont().pointSizeF(), points * percent / 100.0) << where();
        EXPECT_GE(percent, kSmallestPagePercent) << where();
        const bool turnsOver = std::any_of(label->shownLines().cbegin(), label->shownLines().cend(),
                                           [](const ShownLine& line) { return line.continuation; });
        if (turnsOver) {
            ++outcome.turnedOver;
            EXPECT_EQ(percent, 100) << where();
            EXPECT_GT(widestIn(stored, atPercent(label->font(), kSmallestPagePercent)), width) << where();
            const QFontMetrics metrics(label->font());
            for (const ShownLine& line : label->shownLines()) {
                if (line.text.trimmed().contains(QLatin1Char(' '))) {
                    EXPECT_LE(metrics.horizontalAdvance(line.text), width) << where() << ": " << line.text.toStdString();
                }
            }
        } else {
            EXPECT_LE(widestIn(stored, label->shownFont()), width) << where();
        }
        if (percent < 100) {
            ++outcome.smaller;
            EXPECT_GT(widestIn(stored, label->font()), width) << where() << ": set smaller for nothing";
            EXPECT_GT(widestIn(stored, atPercent(label->font(), percent + 1)), width) << where() << ": smaller than needed";
        }
    }

    SizeOutcome walkTheBook(double points)
    {
        SizeOutcome outcome;
        pick(1);
        for (;;) {
            const int spread = book->currentPage();
            checkPage("TxtLeft", book->leftPageText(), points, spread, outcome);
            checkPage("TxtRight", book->rightPageText(), points, spread, outcome);
            if (spread + 2 >= book->eofId())
                break;
            key(Qt::Key_Right);
            if (book->currentPage() != spread + 2) {
                ADD_FAILURE() << "no page turn from " << spread;
                break;
            }
        }
        return outcome;
    }
};

TEST_F(PageLayoutTest, EveryPageOfTheBookFitsAtOneSizeAndTurnsOverOnlyPastTheFloor)
{
    // At the chosen face and size the whole book is set as written: every line whole.
    const SizeOutcome atStart = walkTheBook(14);
    EXPECT_EQ(atStart.smaller, 0);
    EXPECT_EQ(atStart.turnedOver, 0);

    const struct
    {
        double points;
        bool someSmaller;
        bool someTurnedOver;
    } sizes[] = {
        // The stand-in's lines fill at most the whole page at 14 pt: at 18 pt a page only shrinks,
        // at 20 pt some shrink and some turn over, and from 24 pt every long line needs more than
        // the floor allows.
        {18, true, false},
        {20, true, true},
        {24, false, true},
        {36, false, true},
    };
    for (const auto& size : sizes) {
        setPageSize(size.points);
        const SizeOutcome outcome = walkTheBook(size.points);
        EXPECT_EQ(outcome.smaller > 0, size.someSmaller) << size.points << " pt";
        EXPECT_EQ(outcome.turnedOver > 0, size.someTurnedOver) << size.points << " pt";
    }
    // A face with kerning, whose letters' advances do not add up to its lines' widths.
    setPageSize(30, QStringLiteral("DejaVu Serif"));
    EXPECT_GT(walkTheBook(30).turnedOver, 0);

    // What copies and saves take is the stored text, untouched by the setting.
    EXPECT_EQ(book->leftPageText(), *store.StoreText(book->currentPage()));
}

TEST_F(PageLayoutTest, ANewSizeFromTheFontDialogSetsThePageAgain)
{
    pick(1741); // its left page ends in a stray CR
    const QString atStart = text("TxtLeft");
    EXPECT_FALSE(atStart.contains(QLatin1Char('\r')));
    EXPECT_EQ(page("TxtLeft")->shownPercent(), 100);

    applyFontSize("18");
    EXPECT_EQ(page("TxtLeft")->font().pointSizeF(), 18);
    EXPECT_EQ(page("TxtLeft")->shownFont().pointSizeF(), 18 * page("TxtLeft")->shownPercent() / 100.0);
    EXPECT_EQ(wordsOf(text("TxtLeft")), wordsOf(book->leftPageText()));
    EXPECT_EQ(book->leftPageText(), *store.StoreText(1741));

    applyFontSize("14");
    EXPECT_EQ(text("TxtLeft"), atStart);
    EXPECT_EQ(page("TxtLeft")->shownFont().pointSizeF(), 14);
}

} // namespace
} // namespace rubai
