// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FontDialog.h"

#include "book/LeadingNumber.h"
#include "book/Reader.h"
#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "platform/Color.h"
#include "platform/Platform.h"
#include "profile/SettingsFile.h"
#include "widgets/CaptionFit.h"
#include "widgets/FontStyle.h"
#include "widgets/TextFace.h"
#include "widgets/Twips.h"
#include "widgets/WidgetLook.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <functional>

namespace rubai {
namespace {

const QString kSampleText = QStringLiteral("Tarvil");
// The face and style boxes as designed, in twips (left, top, width, height).
constexpr int kFaceBox[] = {240, 240, 2775, 315};
constexpr int kStyleBox[] = {3240, 240, 1455, 315};
constexpr int kStyleHeadingLeft = 3120; // its heading stands a little to the left of it

// A drop-down list takes only its own entries; any other text leaves it as it was.
void selectEntry(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

QStringList screenFaces()
{
    // Our own face name is mapped to an installed script face, so it is listed as well.
    return distinctFamilies(QFontDatabase::families() << textFaceName());
}

} // namespace

FontDialog::FontDialog(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_context(context)
{
    setObjectName(QStringLiteral("font1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    useDialogFont(this);
    resize(twipsToPixels(5985), twipsToPixels(2745));
    createControls();
    m_context.language.forms().adopt(objectName(), this);
    registerTextPlaces();
    Form_Load();
}

void FontDialog::registerTextPlaces()
{
    m_context.language.registerPlaces(this,
                                      {
                                          place::caption(cmdFontApply, "L35"),
                                          place::caption(Command1, "L36"),
                                          place::caption(cmdFontOriginal, "L37"),
                                          place::caption(lblPreview, "L38"),
                                          place::caption(chkUnderline, "L39"),
                                          place::caption(chkStrikethru, "L40"),
                                          place::caption(lblEffects, "L41"),
                                          place::caption(lblFont, "L42"),
                                          place::caption(lblStyle, "L43"),
                                          place::caption(lblSize, "L44"),
                                          place::caption(this, "L8"),
                                          place::caption(color, "L51"),
                                          place::listEntry(cmbFont[1], 0, UiText::StyleRegular),
                                          place::listEntry(cmbFont[1], 1, UiText::StyleItalic),
                                          place::listEntry(cmbFont[1], 2, UiText::StyleBold),
                                          place::listEntry(cmbFont[1], 3, UiText::StyleBoldItalic),
                                          place::namedBy(cmbFont[0], lblFont),
                                          place::namedBy(cmbFont[1], lblStyle),
                                          place::namedBy(cmbFont[2], lblSize),
                                          place::namedBy(txtPreview, lblPreview),
                                      });
}

void FontDialog::createControls()
{
    const auto heading = [this](const char* name, int left, int top) {
        auto* label = placed(new QLabel(this), name, left, top, 0, 0);
        setCaptionFit(label, CaptionFit::SizeToText);
        return label;
    };
    lblFont = heading("lblFont", 120, 0);
    lblStyle = heading("lblStyle", kStyleHeadingLeft, 0);
    lblSize = heading("lblSize", 4800, 0);
    lblEffects = heading("lblEffects", 120, 600);
    lblPreview = heading("lblPreview", 120, 1440);

    cmbFont[0] = placed(new QComboBox(this), "cmbFont(0)", kFaceBox[0], kFaceBox[1], kFaceBox[2], kFaceBox[3]);
    cmbFont[1] = placed(new QComboBox(this), "cmbFont(1)", kStyleBox[0], kStyleBox[1], kStyleBox[2], kStyleBox[3]);
    cmbFont[2] = placed(new QComboBox(this), "cmbFont(2)", 4920, 240, 975, 315);
    for (const UiText style : {UiText::StyleRegular, UiText::StyleItalic, UiText::StyleBold, UiText::StyleBoldItalic})
        cmbFont[1]->addItem(uiText(m_context, style));
    cmbFont[2]->addItems(fontSizeChoices());
    cmbFont[1]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fitStyleBox(); // the names may already be in the reader's language
    connect(cmbFont[1]->model(), &QAbstractItemModel::dataChanged, this, &FontDialog::fitStyleBox);
    for (QComboBox* box : cmbFont)
        box->setCurrentIndex(-1); // before the handlers are connected: no choice made yet

    chkStrikethru = placed(new QCheckBox(this), "chkStrikethru", 240, 840, 1455, 255);
    chkUnderline = placed(new QCheckBox(this), "chkUnderline", 240, 1080, 1455, 255);
    // The boxes grow to their captions; there is room up to the colour button.
    for (QCheckBox* box : {chkStrikethru, chkUnderline})
        setCaptionFit(box, CaptionFit::GrowRight);
    color = placed(new QPushButton(this), "color", 4800, 840, 1095, 375);
    txtPreview = placed(new QLineEdit(this), "txtPreview", 120, 1680, 5775, 495);
    txtPreview->setAlignment(Qt::AlignCenter);
    cmdFontOriginal = placed(new QPushButton(this), "cmdFontOriginal", 120, 2280, 1095, 350);
    Command1 = placed(new QPushButton(this), "Command1", 2400, 2280, 1095, 350);
    cmdFontApply = placed(new QPushButton(this), "cmdFontApply", 4800, 2280, 1095, 350);
    cmdFontApply->setEnabled(false);
    // Enter applies, never the colour chooser that would otherwise be the first button after
    // the lists.
    cmdFontApply->setDefault(true);
    setCaptionFit(cmdFontOriginal, CaptionFit::GrowRight);
    setCaptionFit(Command1, CaptionFit::GrowRight);
    setCaptionFit(cmdFontApply, CaptionFit::GrowLeft); // it stands at the dialog's right edge

    for (int index = 0; index < 3; ++index)
        connect(cmbFont[static_cast<std::size_t>(index)], &QComboBox::currentIndexChanged, this, [this, index] {
            cmbFont_Click(index);
        });
    connect(chkUnderline, &QCheckBox::toggled, this, &FontDialog::chkUnderline_Click);
    connect(chkStrikethru, &QCheckBox::toggled, this, &FontDialog::chkStrikethru_Click);
    connect(color, &QPushButton::clicked, this, &FontDialog::color_Click);
    connect(cmdFontApply, &QPushButton::clicked, this, &FontDialog::cmdFontApply_Click);
    connect(cmdFontOriginal, &QPushButton::clicked, this, &FontDialog::cmdFontOriginal_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}

void FontDialog::fitStyleBox()
{
    // The style names of some languages are longer than the box as designed ("Полужирный
    // курсив"): the box and its heading move left to show them whole, and the face box gives
    // up the room.
    const QRect face = twipsRect(kFaceBox[0], kFaceBox[1], kFaceBox[2], kFaceBox[3]);
    const QRect style = twipsRect(kStyleBox[0], kStyleBox[1], kStyleBox[2], kStyleBox[3]);
    const int grow = std::max(0, cmbFont[1]->sizeHint().width() - style.width());
    cmbFont[0]->setGeometry(face.adjusted(0, 0, -grow, 0));
    cmbFont[1]->setGeometry(style.adjusted(-grow, 0, 0, 0));
    lblStyle->move(cmbFont[1]->x() - twipsToPixels(kStyleBox[0] - kStyleHeadingLeft), lblStyle->y());
}

void FontDialog::changeSample(const std::function<void(QFont&)>& change)
{
    change(m_sampleFont);
    if (!m_loading)
        txtPreview->setFont(m_sampleFont);
}

void FontDialog::Form_Load()
{
    // The sample takes its font once, at the end: each face and size on the way would be
    // loaded for nothing.
    m_loading = true;
    m_sampleFont = txtPreview->font();
    m_context.language.ApplyLanguage();
    LoadFontDefaults();

    // Every change below runs its handler, exactly as the reader's own change would.
    const ReaderLook look = m_context.reader->look();
    {
        // Filling the box is not a choice: the list starts with nothing selected.
        const QSignalBlocker quiet(cmbFont[0]);
        cmbFont[0]->clear();
        cmbFont[0]->addItems(screenFaces());
        cmbFont[0]->setCurrentIndex(-1);
    }
    selectEntry(cmbFont[0], look.face);
    txtPreview->setText(kSampleText);
    cmbFont[1]->setCurrentIndex(fontStyleIndex({look.bold, look.italic}));
    changeSample([&](QFont& f) {
        f.setBold(look.bold);
        f.setItalic(look.italic);
    });
    const double wholeSize = std::nearbyint(look.size); // halves go to even
    selectEntry(cmbFont[2], QString::number(wholeSize));
    changeSample([&](QFont& f) { f.setPointSizeF(wholeSize); });
    chkUnderline->setChecked(look.underline);
    chkStrikethru->setChecked(look.strikeOut);
    setSampleColor(toQColor(look.color));
    cmdFontApply->setEnabled(false);
    selectEntry(cmbFont[0], SavedFontName);
    selectEntry(cmbFont[2], SavedFontSize);
    // While the saved face is the default one, every load saves what the boxes now hold: so a
    // first start leaves a settings file behind.
    if (SavedFontName == textFaceName())
        SaveFontDefaults();
    m_loading = false;
    txtPreview->setFont(m_sampleFont);
}

void FontDialog::LoadFontDefaults()
{
    const SettingsFile settings(m_context.folders);
    SavedFontName = settings.readFont();
    SavedFontSize = settings.readFontSize();
    PendingColor = settings.readForeColor();
}

bool FontDialog::SaveFontDefaults()
{
    const SettingsFile settings(m_context.folders);
    // All three are tried: one that fails leaves the others saved.
    const bool color = settings.writeForeColor(PendingColor);
    const bool face = settings.writeFont(PendingFontName);
    const bool size = settings.writeFontSize(PendingFontSize);
    return color && face && size;
}

void FontDialog::cmbFont_Click(int index)
{
    switch (index) {
    case 0:
        txtPreview->setText(kSampleText);
        changeSample([this](QFont& f) { f.setFamily(cmbFont[0]->currentText()); });
        break;
    case 1:
        if (const auto style = fontStyleAt(cmbFont[1]->currentIndex()))
            changeSample([&](QFont& f) {
                f.setBold(style->bold);
                f.setItalic(style->italic);
            });
        break;
    default:
        if (const double size = leadingNumber(cmbFont[2]->currentText()); size > 0)
            changeSample([size](QFont& f) { f.setPointSizeF(size); });
        break;
    }
    cmdFontApply->setEnabled(true);
    PendingFontName = cmbFont[0]->currentText();
    PendingFontSize = cmbFont[2]->currentText();
}

void FontDialog::chkUnderline_Click()
{
    changeSample([this](QFont& f) { f.setUnderline(chkUnderline->isChecked()); });
    cmdFontApply->setEnabled(true);
}

void FontDialog::chkStrikethru_Click()
{
    changeSample([this](QFont& f) { f.setStrikeOut(chkStrikethru->isChecked()); });
    cmdFontApply->setEnabled(true);
}

qint64 FontDialog::PickColor()
{
    // The chooser starts from black, with no colour of ours preset.
    const std::optional<RgbColor> chosen = m_context.platform.pickColor(this, 0);
    return chosen ? static_cast<qint64>(*chosen) : -1;
}

void FontDialog::color_Click()
{
    const qint64 chosen = PickColor();
    if (chosen < 0)
        return;
    setSampleColor(toQColor(static_cast<RgbColor>(chosen)));
    cmdFontApply->setEnabled(true);
    PendingColor = QString::number(chosen);
}

void FontDialog::cmdFontApply_Click()
{
    ReaderLook look = m_context.reader->look();
    // An empty face or size box (neither the face in use nor the saved one is installed)
    // leaves that part of the look as it is. The translator names keep their face until the
    // next start.
    if (!cmbFont[0]->currentText().isEmpty())
        look.face = cmbFont[0]->currentText();
    if (const auto style = fontStyleAt(cmbFont[1]->currentIndex())) {
        look.bold = style->bold;
        look.italic = style->italic;
    }
    if (const double size = leadingNumber(cmbFont[2]->currentText()); size > kTranslatorSizeBelowPages) {
        look.size = size;
        look.translatorSize = size - kTranslatorSizeBelowPages;
    }
    look.color = fromQColor(txtPreview->palette().color(QPalette::Text));
    look.underline = chkUnderline->isChecked();
    look.strikeOut = chkStrikethru->isChecked();
    m_context.reader->setLook(look);
    cmdFontApply->setEnabled(false);
    if (!SaveFontDefaults())
        m_context.platform.messageBox(
            this,
            uiText(m_context, UiText::SettingsNotSaved).arg(SettingsFile(m_context.folders).path()),
            QString(),
            MessageIcon::Exclamation);
}

void FontDialog::cmdFontOriginal_Click()
{
    selectEntry(cmbFont[0], textFaceName());
    cmbFont[1]->setCurrentIndex(fontStyleIndex({true, false}));
    selectEntry(cmbFont[2], QStringLiteral("14"));
    chkStrikethru->setChecked(false);
    chkUnderline->setChecked(false);
    cmdFontApply->setEnabled(true);
}

void FontDialog::setSampleColor(const QColor& sampleColor)
{
    QPalette palette = txtPreview->palette();
    palette.setColor(QPalette::Text, sampleColor);
    txtPreview->setPalette(palette);
}

} // namespace rubai
