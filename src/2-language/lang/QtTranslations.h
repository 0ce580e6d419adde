// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace rubai {

// Qt's own texts (the standard buttons OK, Cancel, Yes and No, the file, colour and print
// dialogs) in the interface language, where Qt has a translation for it. The interface's locale
// becomes the default one, so the names of file types follow too; the reader's own numbers are
// read by the desktop's locale, QLocale::system(), whatever the interface speaks.
class QtTranslations final
{
public:
    QtTranslations();
    ~QtTranslations();
    Q_DISABLE_COPY_MOVE(QtTranslations)

    // Uses Qt's translation for a locale such as "ru_RU"; an empty name stands for the
    // desktop's locale. A locale Qt has no translation for leaves Qt's English texts.
    void use(const QString& localeName);

private:
    std::unique_ptr<QTranslator> m_translator;
    QString m_localeName;
    bool m_chosen = false;
};

} // namespace rubai
