// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Language modules: profile files with the interface texts L1 ... L57 in section
// [Language1] and the module's name and authors in [general].

#include "lang/InterfaceTexts.h"
#include "profile/ProfileFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace rubai {

// One text of a module: empty when the file, section or key is missing or the value is
// empty (callers cannot tell which). At most 1023 characters.
QString LangText(const QString& modulePath, const QString& key);

struct ResolvedModule
{
    QString path;          // the module every further key of the batch is read from
    QString probeText;     // the text of the probe key, read from that module
    ProfileSnapshot texts; // that module as it was read, for the further keys
};

// The first key of a batch decides its module: the current module if it has the key,
// else the default module. There is no fallback for single keys after that.
ResolvedModule ResolveModule(const QString& languagePath, const QString& defaultModulePath, const QString& probeKey);

// A batch of texts: the probe key first, then the others, all read before any is used.
// Each module is read once for the whole batch, so a long module costs one read, and an
// edited one shows its new texts at the next batch.
class LanguageBatch final
{
public:
    LanguageBatch(const QString& languagePath, const QString& defaultModulePath, const QString& probeKey,
                  const QStringList& furtherKeys);

    QString text(const QString& key) const { return m_texts.value(key); }
    const QString& modulePath() const { return m_modulePath; }
    // The locale the batch's module is written for ("ru_RU", key "locale" of [general]), so
    // Qt's own buttons and dialogs can speak its language; empty when the module says none.
    const QString& locale() const { return m_locale; }
    // The module's messages, tips and fixed labels, read with the batch.
    const InterfaceTexts& texts() const { return m_interfaceTexts; }

private:
    QString m_modulePath;
    QHash<QString, QString> m_texts;
    QString m_locale;
    InterfaceTexts m_interfaceTexts;
};

// A module's display name and authors, as the language chooser lists them.
// Either is missing when the module does not say (the chooser then says so in its language).
struct ModuleIdentity
{
    std::optional<QString> language;
    std::optional<QString> authors;
};
ModuleIdentity readModuleIdentity(const QString& modulePath);

} // namespace rubai
