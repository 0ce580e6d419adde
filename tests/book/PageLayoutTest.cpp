// SPDX-License-Identifier: GPL-3.0-or-later
// How the pages set the rubai on screen, with the real face and the book's own text.
#include "book/VerseBreak.h"
#include "support/BookFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

namespace rubai {
namespace {

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression gaps(QStringLiteral("\\s+"));
    return text.split(gaps, Qt::SkipEmptyParts);
}

// The shown lines that hold a single word.
QStringList loneWords(const QString& shown)
{
    QStringList lone;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        if (wordsOf(line).size() == 1)
            lone.append(line);
    return lone;
}

// How many more lines a page shows than its text has: the breaks it made.
qsizetype breaksOn(const QString& shown, const QString& stored)
{
    return shown.count(QLatin1Char('\n')) + 1 - verseLines(stored).size();
}

class PageLayoutTest : public test::StartedBook
{
protected:
    void applyFontSize(const char* size) const
    {
        menu("Fonts");
        auto* sizes = dialogControl<QComboBox>("font1", "cmbFont(2)");
        sizes->setCurrentIndex(sizes->findText(QLatin1String(size)));
        ASSERT_EQ(sizes->currentText(), QLatin1String(size));
        click(dialogControl<QPushButton>("font1", "cmdFontApply"));
    }
};

TEST_F(PageLayoutTest, NoPageOfTheBookShowsALoneWordOnALine)
{
    qsizetype breaks = 0;
    for (;;) {
        const int page = book->currentPage();
        const std::pair<const char*, QString> pages[] = {{"TxtLeft", book->leftPageText()},
                                                         {"TxtRight", book->rightPageText()}};
        for (const auto& [name, stored] : pages) {
            const QString shown = text(name);
            EXPECT_EQ(loneWords(shown), QStringList()) << name << " on spread " << page;
            EXPECT_EQ(wordsOf(shown), wordsOf(stored)) << name << " on spread " << page;
            breaks += breaksOn(shown, stored);
        }
        // What copies and saves take is the stored text, untouched by the breaks.
        EXPECT_EQ(book->leftPageText(), *store.StoreText(page));
        EXPECT_EQ(book->rightPageText(), *store.StoreText(page + 1));
        if (page + 2 >= book->eofId())
            break;
        key(Qt::Key_Right);
        ASSERT_EQ(book->currentPage(), page + 2);
    }
    EXPECT_GT(breaks, 100); // the book's face is wide: many lines are too long for a page
}

TEST_F(PageLayoutTest, ANewSizeFromTheFontDialogSetsThePageAgain)
{
    pick(1741); // its left page ends in a stray CR
    const QString atStart = text("TxtLeft");
    EXPECT_FALSE(atStart.contains(QLatin1Char('\r')));

    applyFontSize("18");
    const QString larger = text("TxtLeft");
    EXPECT_GT(breaksOn(larger, book->leftPageText()), breaksOn(atStart, book->leftPageText()));
    EXPECT_EQ(wordsOf(larger), wordsOf(book->leftPageText()));
    EXPECT_EQ(book->leftPageText(), *store.StoreText(1741));

    applyFontSize("14");
    EXPECT_EQ(text("TxtLeft"), atStart);
}

} // namespace
} // namespace rubai
