// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguagePass.h"

#include "lang/AccessibleNames.h"
#include "lang/FormRegistry.h"
#include "lang/LanguageModule.h"
#include "widgets/CaptionFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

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
};

QStringList furtherKeys()
{
    QStringList keys;
    for (int n = 2; n <= 47; ++n)
        keys << QStringLiteral("L%1").arg(n);
    keys << QStringLiteral("L51");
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

} // namespace

LanguagePass::LanguagePass(FormRegistry& forms, QString defaultModulePath)
    : m_forms(forms), m_defaultModulePath(std::move(defaultModulePath))
{
}

void LanguagePass::ApplyLanguage()
{
    const QString languagePath = m_hooks.languagePath ? m_hooks.languagePath() : QString();
    const LanguageBatch texts(languagePath, m_defaultModulePath, QStringLiteral("L1"), furtherKeys());
    m_qtTranslations.use(texts.locale());

    for (const CaptionPlace& place : kCaptionPlaces) {
        // Touching a window that does not exist yet creates it, hidden, with its load step.
        QWidget* form = m_forms.touch(QLatin1String(place.form));
        if (form)
            setCaption(form, place.control, texts.text(QLatin1String(place.key)));
    }
    nameUncaptionedControls(m_forms, texts);
    if (m_hooks.aboutViewShown && m_hooks.aboutViewShown() && m_hooks.setMainTitle)
        m_hooks.setMainTitle(texts.text(QStringLiteral("L45")));
    if (m_hooks.rebuildPopupMenu)
        m_hooks.rebuildPopupMenu();
}

} // namespace rubai
