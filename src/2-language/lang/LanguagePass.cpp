// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguagePass.h"

#include "lang/AccessibleNames.h"
#include "lang/FormRegistry.h"
#include "lang/LanguageChooser.h"
#include "lang/LanguageModule.h"
#include "platform/ProductIdentity.h"
#include "widgets/BalloonTip.h"
#include "widgets/CaptionFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>

namespace rubai {
namespace {

// Where each language key's text goes: window, control (empty: the window's title).
struct CaptionPlace
{
    const char* key;
    const char* form;
    const char* control;
};

// Every localised place of the program, in the order a pass fills them.
constexpr CaptionPlace kCaptionPlaces[] = {
    {"L1", "OpenBook", "sir"},           {"L2", "OpenBook", "Menupopup"},
    {"L3", "OpenBook", "OGL"},           {"L4", "OpenBook", "FindPg"},
    {"L5", "OpenBook", "FindTx"},        {"L6", "OpenBook", "SaveAs"},
    {"L7", "OpenBook", "MsWordApp"},     {"L8", "OpenBook", "Fonts"},
    {"L9", "OpenBook", "Prt"},           {"L10", "OpenBook", "Back"},
    {"L11", "OpenBook", "Xit"},          {"L12", "OpenBook", "BMark"},
    {"L13", "OpenBook", "BMList"},       {"L14", "OpenBook", "BMSet"},
    {"L15", "OpenBook", "BMGo"},         {"L16", "OpenBook", "BMDel"},
    {"L17", "OpenBook", "About"},        {"L18", "OpenBook", "IF"},
    {"L19", "OpenBook", "En"},           {"L20", "OpenBook", "Ru"},
    {"L21", "OpenBook", "lang"},         {"L22", "frmFind", ""},
    {"L23", "frmFind", "lblFnd"},        {"L24", "frmFind", "chkReg"},
    {"L25", "frmFind", "cmdFind"},       {"L26", "frmFind", "cmdCancel"},
    {"L27", "frmBMarks", ""},            {"L28", "frmBMarks", "cmdAdd"},
    {"L29", "frmBMarks", "cmdGo"},       {"L30", "frmBMarks", "cmdRem"},
    {"L31", "frmBMarks", "cmdCancel"},   {"L32", "frmFind", "cmds"},
    {"L33", "per", ""},                  {"L34", "OpenBook", "lan"},
    {"L35", "font1", "cmdFontApply"},    {"L36", "font1", "Command1"},
    {"L37", "font1", "cmdFontOriginal"}, {"L38", "font1", "lblPreview"},
    {"L39", "font1", "chkUnderline"},    {"L40", "font1", "chkStrikethru"},
    {"L41", "font1", "lblEffects"},      {"L42", "font1", "lblFont"},
    {"L43", "font1", "lblStyle"},        {"L44", "font1", "lblSize"},
    {"L8", "font1", ""},                 {"L51", "font1", "color"},
    {"L35", "frmLang", "cmdApply"},      {"L36", "frmLang", "cmdCancel"},
    {"L18", "frmLang", ""},              {"L1", "Dialog", ""},
    {"L46", "Dialog", "Label1"},         {"L47", "Dialog", "Label2"},
    {"L55", "Dialog1", "rand"},          {"L11", "Dialog1", "ext"},
    {"L54", "Dialog1", ""},              {"L56", "Dialog1", "sp"},
    {"L57", "Dialog1", "Command1"},
    {"L50", "OpenBook", "HelpItem"},
};

// Where the messages' neighbours go: the tips and fixed labels of the windows.
enum class TextKind {
    Caption,   // the control's own text
    ToolTip,   // the small tip of the control
    Balloon,   // the balloon tip attached to the control, under the product's name
    ListEntry, // an entry of a drop-down list, by its position
    Version,   // the control's own text, with the program's version for %1
    Filled,    // the control's own text, with the values it keeps (kFilledArguments) for %1, %2
};

struct TextPlace
{
    UiText text;
    const char* form;
    const char* control;
    TextKind kind;
    int entry = 0;
};

constexpr TextPlace kTextPlaces[] = {
    {UiText::PreviousTip, "OpenBook", "LblBack", TextKind::ToolTip},
    {UiText::NextTip, "OpenBook", "LblNext", TextKind::ToolTip},
    {UiText::ExitTip, "OpenBook", "LblExit", TextKind::ToolTip},
    {UiText::AboutDescription, "OpenBook", "lblHistory", TextKind::Caption},
    {UiText::HelpMenuTitle, "OpenBook", "mnuHelp", TextKind::Caption},
    {UiText::VersionLabel, "OpenBook", "lblVersion", TextKind::Version},
    {UiText::SearchTip, "frmFind", "lstFound", TextKind::Balloon},
    {UiText::TranslatorsHeading, "per", "Label1", TextKind::Caption},
    {UiText::TranslatorsTip, "per", "lstOgl", TextKind::Balloon},
    {UiText::StyleRegular, "font1", "cmbFont(1)", TextKind::ListEntry, 0},
    {UiText::StyleItalic, "font1", "cmbFont(1)", TextKind::ListEntry, 1},
    {UiText::StyleBold, "font1", "cmbFont(1)", TextKind::ListEntry, 2},
    {UiText::StyleBoldItalic, "font1", "cmbFont(1)", TextKind::ListEntry, 3},
    {UiText::ChooserTip, "frmLang", "lfff", TextKind::Balloon},
    {UiText::CancelButton, "Dialog", "CancelButton", TextKind::Caption},
    {UiText::DrawnRubai, "Dialog1", "lblDrawn", TextKind::Filled},
    {UiText::CopyTip, "Dialog1", "Command1", TextKind::ToolTip},
    {UiText::VoicesHeading, "Dialog1", "Label5", TextKind::Caption},
    {UiText::ActionHeading, "Dialog1", "lblActives", TextKind::Caption},
    {UiText::SpeakAloud, "Dialog1", "optVoice", TextKind::Caption},
    {UiText::RecordToFile, "Dialog1", "optRecord", TextKind::Caption},
    {UiText::FileNameHeading, "Dialog1", "lblFileName", TextKind::Caption},
    {UiText::PitchHeading, "Dialog1", "Label2", TextKind::Caption},
    {UiText::SpeedHeading, "Dialog1", "Label3", TextKind::Caption},
    {UiText::ZoomMenu, "OpenBook", "Zoom", TextKind::Caption},
    {UiText::ZoomIn, "OpenBook", "ZoomIn", TextKind::Caption},
    {UiText::ZoomOut, "OpenBook", "ZoomOut", TextKind::Caption},
    {UiText::ZoomReset, "OpenBook", "ZoomReset", TextKind::Caption},
    {UiText::FullScreen, "OpenBook", "FullScreen", TextKind::Caption},
};

QStringList furtherKeys()
{
    QStringList keys;
    for (int n = 2; n <= 47; ++n)
        keys << QStringLiteral("L%1").arg(n);
    keys << QStringLiteral("L50") << QStringLiteral("L51");
    for (int n = 54; n <= 57; ++n)
        keys << QStringLiteral("L%1").arg(n);
    return keys;
}

// Puts text into a control of whatever kind it is; false when there is no such control.
bool setCaption(QWidget* form, const char* control, const QString& text)
{
    if (*control == '\0') {
        form->setWindowTitle(text);
        return true;
    }
    const QString name = QLatin1String(control);
    if (auto* menu = form->findChild<QMenu*>(name)) {
        menu->setTitle(text);
        return true;
    }
    if (auto* action = form->findChild<QAction*>(name)) {
        action->setText(text);
        return true;
    }
    if (auto* label = form->findChild<QLabel*>(name)) {
        label->setText(text);
        fitToCaption(label);
        return true;
    }
    if (auto* button = form->findChild<QAbstractButton*>(name)) {
        button->setText(text);
        fitToCaption(button);
        return true;
    }
    return false;
}

void setBalloonText(QWidget* form, const QString& control, const QString& text)
{
    for (BalloonTip* tip : form->findChildren<BalloonTip*>())
        if (tip->control() && tip->control()->objectName() == control)
            tip->setText(balloonText(text));
}

void putText(QWidget* form, const TextPlace& place, const QString& text)
{
    const QString name = QLatin1String(place.control);
    switch (place.kind) {
    case TextKind::Caption:
        setCaption(form, place.control, text);
        break;
    case TextKind::Version:
        setCaption(form, place.control, QString(text).arg(versionText()));
        break;
    case TextKind::Filled:
        if (auto* control = form->findChild<QLabel*>(name)) {
            QString filled = text;
            for (const QString& value : control->property(kFilledArguments).toStringList())
                filled = filled.arg(value);
            control->setText(filled);
        }
        break;
    case TextKind::ToolTip:
        if (auto* control = form->findChild<QWidget*>(name))
            control->setToolTip(text);
        break;
    case TextKind::Balloon:
        setBalloonText(form, name, text);
        break;
    case TextKind::ListEntry:
        if (auto* list = form->findChild<QComboBox*>(name); list && place.entry < list->count())
            list->setItemText(place.entry, text);
        break;
    }
}

} // namespace

LanguagePass::LanguagePass(FormRegistry& forms, QString defaultModulePath)
    : m_forms(forms), m_defaultModulePath(std::move(defaultModulePath))
{
}

void LanguagePass::ApplyLanguage()
{
    // A window the pass makes runs a pass in its load step. The pass that made it goes on to
    // every text of that window and of every window after it, so the inner pass would only read
    // the module again and repeat the same texts.
    if (m_running)
        return;
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });
    const QString languagePath = m_hooks.languagePath ? m_hooks.languagePath() : QString();
    const LanguageBatch texts(languagePath, m_defaultModulePath, QStringLiteral("L1"), furtherKeys());
    m_qtTranslations.use(texts.locale());
    // Windows made by this pass take their messages and tips from the same module.
    m_texts = texts.texts();

    for (const CaptionPlace& place : kCaptionPlaces) {
        // Touching a window that does not exist yet creates it, hidden, with its load step.
        QWidget* form = m_forms.touch(QLatin1String(place.form));
        if (form)
            setCaption(form, place.control, texts.text(QLatin1String(place.key)));
    }
    for (const TextPlace& place : kTextPlaces)
        if (QWidget* form = m_forms.touch(QLatin1String(place.form)))
            putText(form, place, m_texts.text(place.text));
    if (auto* chooser = qobject_cast<LanguageChooser*>(m_forms.existing(QStringLiteral("frmLang"))))
        chooser->nameRows();
    nameUncaptionedControls(m_forms, texts);
    if (m_hooks.aboutViewShown && m_hooks.aboutViewShown() && m_hooks.setMainTitle)
        m_hooks.setMainTitle(texts.text(QStringLiteral("L45")));
    if (m_hooks.rebuildPopupMenu)
        m_hooks.rebuildPopupMenu();
}

} // namespace rubai
