// SPDX-License-Identifier: GPL-3.0-or-later
// A machine whose espeak-ng has no data: the divination window still opens, draws and copies,
// and reading ends without a word.
#include "menu/CommandTable.h"
#include "speech/DivinationDialog.h"
#include "support/BookFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace rubai {
namespace {

class WithoutVoices : public test::StartedBook
{
protected:
    static void SetUpTestSuite()
    {
        // espeak-ng looks for its data here first; the engine starts once a process, after this.
        emptyData = new QTemporaryDir;
        QDir(emptyData->path()).mkdir(QStringLiteral("espeak-ng-data"));
        qputenv("ESPEAK_DATA_PATH", QFile::encodeName(emptyData->path()));
    }
    static void TearDownTestSuite()
    {
        qunsetenv("ESPEAK_DATA_PATH");
        delete emptyData;
    }
    template <typename T> T* part(const char* name) const { return dialogControl<T>("Dialog1", name); }

    static inline QTemporaryDir* emptyData = nullptr;
};

TEST_F(WithoutVoices, TheWindowOpensDrawsCopiesAndReadsNothingQuietly)
{
    book->commands().run(Operation::Divination);
    auto* dialog = qobject_cast<DivinationDialog*>(language.forms().existing(QStringLiteral("Dialog1")));
    ASSERT_TRUE(dialog && dialog->isVisible());

    // The list keeps its built-in text and selects nothing; the bars keep their built-in state.
    auto* engines = part<QComboBox>("lstEngine");
    EXPECT_EQ(engines->count(), 0);
    EXPECT_EQ(engines->currentIndex(), -1);
    EXPECT_EQ(engines->currentText(), QStringLiteral("Installed voice engines"));
    auto* pitch = part<QScrollBar>("hscPitch");
    auto* speed = part<QScrollBar>("hscSpeed");
    EXPECT_EQ(std::tuple(pitch->minimum(), pitch->maximum(), pitch->value()), std::tuple(0, 100, 50));
    EXPECT_EQ(std::tuple(speed->minimum(), speed->maximum(), speed->value()), std::tuple(80, 450, 175));

    click(part<QPushButton>("rand"));
    const int drawn = dialog->drawnRubai();
    EXPECT_EQ(part<QLabel>("Label1")->text(), *store.StoreText(drawn));
    EXPECT_EQ(book->currentPage(), spreadHolding(drawn));
    click(part<QPushButton>("Command1"));
    EXPECT_EQ(platform.clipboard, *store.StoreText(drawn));

    click(part<QPushButton>("sp"));
    click(part<QRadioButton>("optRecord"));
    click(part<QPushButton>("sp"));
    QTest::qWait(300);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(QDir(workingFolder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
} // namespace rubai
