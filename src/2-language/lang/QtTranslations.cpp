// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rubai {

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void QtTranslations::use(const QString& localeName)
{
    // Every language pass asks; the files are loaded only when the language changes.
    if (m_chosen && localeName == m_localeName)
        return;
    m_chosen = true;
    m_localeName = localeName;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const QLocale locale = localeName.isEmpty() ? QLocale::system() : QLocale(localeName);
    // Qt's dialogs take more than their labels from the default locale: the file dialog's type
    // column names each type in the default locale's language.
    QLocale::setDefault(locale);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(
            locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
}

} // namespace rubai
