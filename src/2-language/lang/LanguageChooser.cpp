// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageChooser.h"

#include "lang/AppContext.h"
#include "lang/LanguageModule.h"
#include "lang/LanguageSwitch.h"
#include "platform/Platform.h"
#include "widgets/CaptionFit.h"
#include "widgets/Tooltips.h"
#include "widgets/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace rubai {
namespace {

const QString kNothingChosen = QStringLiteral("Label1");

// Rows that show their whole text: a row longer than the list is wide goes on over as many
// lines as it needs, and every row is tall enough for the marks of accented capitals ("Ü",
// "É"), which rise above the font's ascent and would be cut off at the top of a row of the
// usual height.
class WholeRows final : public QStyledItemDelegate
{
public:
    explicit WholeRows(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Measured for the width left beside a scroll bar, whether one shows or not, so that
        // a scroll bar coming or going never leaves a row too short for its lines.
        QStyleOptionViewItem wrapped(option);
        const int width = m_list->maximumViewportSize().width() - m_list->verticalScrollBar()->sizeHint().width();
        wrapped.rect = QRect(0, 0, width, 1);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        QSize size = QStyledItemDelegate::sizeHint(wrapped, index);
        size.setWidth(std::min(size.width(), width));
        const QFontMetrics metrics(option.font);
        const int rise = -metrics.tightBoundingRect(kTallCapitals).top() - metrics.ascent();
        size.setHeight(size.height() + 2 * std::max(rise, 1)); // the text stays centred
        return size;
    }

    static inline const QString kTallCapitals = QStringLiteral("ÜÉÅÖÄÑÇ");

private:
    QListWidget* m_list;
};

} // namespace

LanguageChooser::LanguageChooser(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context)
{
    setObjectName(QStringLiteral("frmLang"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(twipsToPixels(5085), twipsToPixels(2460));

    lff = placed(new QListWidget(this), "lff", 1680, 0, 1575, 450);
    lff->hide();
    lfff = placed(new QListWidget(this), "lfff", 0, 0, 5055, 1815);
    lfff->setItemDelegate(new WholeRows(lfff));
    lfff->setWordWrap(true);
    lfff->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tf = placed(new QLabel(kNothingChosen, this), "tf", 0, 2760, 3255, 495); // below the client area
    cmdApply = placed(new QPushButton(this), "cmdApply", 0, 1920, 1215, 495);
    cmdCancel = placed(new QPushButton(this), "cmdCancel", 3840, 1920, 1215, 495);
    // The buttons grow to a longer caption of another language, towards the free middle.
    setCaptionFit(cmdApply, CaptionFit::GrowRight);
    setCaptionFit(cmdCancel, CaptionFit::GrowLeft);
    cmdApply->setDefault(true); // Enter on a chosen language applies it
    setTabOrder(lfff, cmdApply);
    setTabOrder(cmdApply, cmdCancel);

    // A row is chosen when it is selected (a click, the arrow keys), not when the list merely
    // takes focus: Qt then makes row 0 current without selecting it.
    connect(lfff, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = lfff->selectedItems();
        if (!picked.isEmpty())
            lfff_Click(lfff->row(picked.constFirst()));
    });
    connect(cmdApply, &QPushButton::clicked, this, &LanguageChooser::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    // Unloading takes the program's tip windows away.
    connect(this, &QDialog::finished, this, [this] { m_context.tooltips.DestroyTooltips(); });

    m_context.language.forms().adopt(objectName(), this);
    m_context.language.registerPlaces(this,
                                      {
                                          place::caption(cmdApply, "L35"),
                                          place::caption(cmdCancel, "L36"),
                                          place::caption(this, "L18"),
                                          place::balloon(lfff, UiText::ChooserTip),
                                          place::accessibleName(lfff, "L18"),
                                      },
                                      [this] { nameRows(); });
    Form_Load();
}

QStringList modulesIn(const QString& languageFolder)
{
    // The folder's own order, unsorted. Matching the extension by hand spares loading the
    // pattern engine for one suffix.
    QStringList modules;
    for (const QString& name : QDir(languageFolder).entryList(QDir::Files, QDir::Unsorted))
        if (name.endsWith(QStringLiteral(".lng"), Qt::CaseInsensitive))
            modules.append(name);
    return modules;
}

bool endWithoutModules(AppContext& context, QWidget* parent)
{
    if (!modulesIn(context.folders.languages).isEmpty())
        return false;
    context.platform.messageBox(parent,
                                uiText(context, UiText::NoModules).arg(context.folders.languages),
                                uiText(context, UiText::NoModulesTitle),
                                MessageIcon::Exclamation);
    context.platform.endProgram();
    return true;
}

QString LanguageChooser::languageFolder() const { return m_context.folders.languages; }

void LanguageChooser::Form_Load()
{
    m_context.tooltips.InitTooltips(4);
    m_context.tooltips.CreateTooltipWindow(this, true);
    m_context.tooltips.AddTooltip(
        lfff, balloonText(uiText(m_context, UiText::ChooserTip)), kTipBackground, kTipText, 400, 500, 2000, false);
    m_context.language.ApplyLanguage();

    if (endWithoutModules(m_context, this))
        return;
    for (const QString& fileName : modulesIn(languageFolder())) {
        m_modules.push_back(readModuleIdentity(languageFolder() + QLatin1Char('/') + fileName));
        lfff->addItem(QString());
        lff->addItem(fileName);
    }
    nameRows();
}

void LanguageChooser::nameRows()
{
    const InterfaceTexts& texts = m_context.language.texts();
    for (int row = 0; row < lfff->count() && row < static_cast<int>(m_modules.size()); ++row) {
        const ModuleIdentity& module = m_modules[static_cast<std::size_t>(row)];
        const QString language = module.language ? *module.language : texts.text(UiText::UnnamedModule);
        const QString authors = module.authors ? *module.authors : texts.text(UiText::UnknownAuthors);
        const QString text =
            language + QStringLiteral(" - ") + texts.text(UiText::ModuleAuthor) + QStringLiteral(" - ") + authors;
        if (lfff->item(row)->text() != text) // every pass asks; the list relays itself out only for a change
            lfff->item(row)->setText(text);
    }
}

void LanguageChooser::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        markModuleInUse();
    QDialog::showEvent(event);
}

void LanguageChooser::markModuleInUse()
{
    // The module whose texts the windows show: LanguagePath, or the default module when that
    // names none.
    const QString inUse =
        ResolveModule(m_context.language.languagePath(), m_context.language.defaultModulePath(), QStringLiteral("L1"))
            .path;
    const auto samePlace = [](const QString& path) {
        const QFileInfo file(path);
        return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    };
    const QString place = samePlace(inUse);
    for (int row = 0; row < lff->count(); ++row) {
        if (samePlace(languageFolder() + QLatin1Char('/') + lff->item(row)->text()) != place)
            continue;
        // The row looks chosen, so it is: Apply takes it as it takes a row the reader picked.
        lfff->setCurrentRow(row);
        lfff->scrollToItem(lfff->currentItem());
        return;
    }
}

void LanguageChooser::lfff_Click(int row)
{
    if (row < 0)
        return;
    lff->setCurrentRow(row);
    tf->setText(languageFolder() + QLatin1Char('/') + lff->currentItem()->text());
}

void LanguageChooser::cmdApply_Click()
{
    // With no module chosen there is nothing to apply: the current language stays, and the
    // settings file is left alone.
    if (tf->text() == kNothingChosen)
        return;
    switchInterfaceLanguage(m_context, this, tf->text());
}

} // namespace rubai
