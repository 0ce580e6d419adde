// SPDX-License-Identifier: GPL-3.0-or-later
// How the pages set the rubai on screen, with the real face and the book's own text.
#include "book/SpreadFit.h"
#include "book/VerseBreak.h"
#include "support/BookFixture.h"
#include "window/PageLabel.h"
#include "window/WindowZoom.h"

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

// A row of verse turned over from the line before: it may not be a word alone.
bool loneWord(const ShownLine& row) { return row.continuation && wordsOf(row.text).size() < 2; }

// A row the next one turns over from, ending in "и", "в" or their like.
bool endsInOneLetterWord(const QString& row)
{
    const QStringList words = wordsOf(row);
    return !words.isEmpty() && words.constLast().size() == 1 && words.constLast().at(0).isLetter();
}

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

    // The look a reader's settings can give: both pages in a face and size, the names two
    // points smaller.
    void setLook(double points, const QString& family) const
    {
        for (const char* name : {"TxtLeft", "TxtRight", "Lp", "rp"}) {
            auto* label = control<QLabel>(name);
            QFont face = label->font();
            face.setPointSizeF(name[0] == 'T' ? points : points - 2);
            face.setFamily(family);
            label->setFont(face);
        }
    }

    // The book at a zoom, through the menu's steps.
    void zoomTo(int percent) const
    {
        menu("ZoomReset");
        while (qRound(book->zoom().scale() * 100) < percent)
            menu("ZoomIn");
        ASSERT_EQ(qRound(book->zoom().scale() * 100), percent);
    }

    // Checks one page as shown against its stored text and the rules of setting verse, by its
    // geometry: rows inside the page, clear of the name below, two rows at most to a line.
    void checkPage(const char* name, const char* signature, const QString& stored, const QString& where) const
    {
        const PageLabel* label = page(name);
        const QFont& shown = label->shownFont();
        const QFontMetrics metrics(shown);
        const QRect area = label->contentsRect();
        const auto at = [&] { return testing::Message() << name << " " << where.toStdString(); };

        EXPECT_EQ(wordsOf(label->text()), wordsOf(stored)) << at();
        const QList<ShownLine>& rows = label->shownLines();
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const QString& text = rows.at(row).text;
            EXPECT_LE(metrics.horizontalAdvance(text), area.width()) << at() << ": " << text.toStdString();
            EXPECT_FALSE(loneWord(rows.at(row))) << at() << ": " << text.toStdString();
            if (row + 1 < rows.size() && rows.at(row + 1).continuation) {
                EXPECT_FALSE(rows.at(row).continuation) << at() << ": a line in three rows";
                EXPECT_FALSE(endsInOneLetterWord(text)) << at() << ": " << text.toStdString();
            }
        }
        const int taken = rowsTaken(rows);
        const int bottom = label->y() + area.top() + (taken - 1) * metrics.lineSpacing() + metrics.height();
        const auto* name2 = control<SignatureLabel>(signature);
        EXPECT_LE(bottom, name2->y()) << at() << ": the verse runs over the name";
        EXPECT_LE(name2->geometry().bottom(), control("LblL")->y()) << at();
        EXPECT_LE(name2->geometry().bottom(), control("LblBack")->y()) << at();
        // The name is never larger than the verse it signs, less two points.
        const double verse = label->font().pointSizeF() * label->shownPercent() / 100.0;
        EXPECT_LE(name2->shownFont().pointSizeF(), std::max(1.0, verse - 2) * book->zoom().scale() + 1e-9) << at();
    }

    // Every spread of the book; returns how many were set smaller and how many turned a line.
    std::pair<int, int> walkTheBook(const QString& look)
    {
        int smaller = 0;
        int turned = 0;
        pick(1);
        for (;;) {
            const int spread = book->currentPage();
            const QString where = QStringLiteral("%1 on spread %2").arg(look).arg(spread);
            EXPECT_EQ(page("TxtLeft")->shownPercent(), page("TxtRight")->shownPercent()) << where.toStdString();
            EXPECT_EQ(page("TxtLeft")->shownFont(), page("TxtRight")->shownFont()) << where.toStdString();
            checkPage("TxtLeft", "Lp", book->leftPageText(), where);
            checkPage("TxtRight", "rp", book->rightPageText(), where);
            smaller += page("TxtLeft")->shownPercent() < 100;
            for (const char* name : {"TxtLeft", "TxtRight"})
                for (const ShownLine& row : page(name)->shownLines())
                    turned += row.continuation;
            if (spread + 2 >= book->eofId())
                break;
            key(Qt::Key_Right);
            if (book->currentPage() != spread + 2) {
                ADD_FAILURE() << "no page turn from " << spread;
                break;
            }
        }
        return {smaller, turned};
    }
};

TEST_F(PageLayoutTest, EverySpreadOfTheBookIsSetAtOneSizeAsVerseAtEveryZoomAndFace)
{
    // At the first start's look the whole book is set as written: every line whole.
    EXPECT_EQ(walkTheBook(QStringLiteral("at the start")), std::pair(0, 0));

    const struct
    {
        double points;
        const char* family;
    } looks[] = {
        {14, "PresentScript"},
        {12, "DejaVu Serif"},
        {14, "DejaVu Serif"},
        {18, "DejaVu Serif"},
    };
    for (int zoom : {100, 150, 300}) {
        zoomTo(zoom);
        for (const auto& look : looks) {
            setLook(look.points, QLatin1String(look.family));
            const auto [smaller, turned] = walkTheBook(
                QStringLiteral("%1 %2 pt at %3 %").arg(QLatin1String(look.family)).arg(look.points).arg(zoom));
            // The wide face at its larger sizes needs both shrinking and turning over.
            if (look.points == 18) {
                EXPECT_GT(smaller, 0) << zoom;
                EXPECT_GT(turned, 0) << zoom;
            }
        }
    }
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
    EXPECT_DOUBLE_EQ(page("TxtLeft")->shownFont().pointSizeF(), 18 * page("TxtLeft")->shownPercent() / 100.0);
    EXPECT_EQ(wordsOf(text("TxtLeft")), wordsOf(book->leftPageText()));
    EXPECT_EQ(book->leftPageText(), *store.StoreText(1741));

    applyFontSize("14");
    EXPECT_EQ(text("TxtLeft"), atStart);
    EXPECT_EQ(page("TxtLeft")->shownFont().pointSizeF(), 14);
}

} // namespace
} // namespace rubai
