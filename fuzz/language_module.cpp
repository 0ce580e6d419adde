// SPDX-License-Identifier: GPL-3.0-or-later
// Language modules: whatever a module holds, a batch of texts reads every key as a lookup of
// that key alone does, from the module the probe key chose, and no text is longer than the
// reader's buffer; the messages and tips read with it say what their keys read alone say.
//
// Input: a module's bytes. The default module is the same bytes past their first line, so
// the probe key is sometimes found only there.

#include "FuzzFiles.h"

#include "lang/LanguageModule.h"

#include <QStringList>

namespace {

using namespace rubai;

// The keys the program asks for, and a few it never would (case, blanks, a stranger).
QStringList askedKeys()
{
    QStringList keys;
    for (int i = 1; i <= 57; ++i)
        keys.append(QStringLiteral("L%1").arg(i));
    keys << QStringLiteral("l7") << QStringLiteral("Lang") << QStringLiteral("Ё");
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    static const QString module = fuzz::scratchPath(QStringLiteral("module.lng"));
    static const QString fallback = fuzz::scratchPath(QStringLiteral("default.lng"));
    static const QStringList keys = askedKeys();
    fuzz::putFile(module, bytes);
    const qsizetype newline = bytes.indexOf('\n');
    fuzz::putFile(fallback, newline < 0 ? QByteArray() : bytes.mid(newline + 1));

    // The probe key is one of the program's, picked by the input's length.
    const QString probe = keys[static_cast<qsizetype>(size % 57)];
    const QStringList further = keys.mid(0, 57);
    const LanguageBatch batch(module, fallback, probe, further);
    if (batch.modulePath() != module && batch.modulePath() != fallback)
        fuzz::fail("the batch names a module it was not given");
    if (batch.modulePath() == fallback && !LangText(module, probe).isEmpty())
        fuzz::fail("the batch passed over a module that has the probe key");
    // Keys read alone, as a lookup of one text does: a third of them a run, picked by the
    // input's length (reads alone are most of a run's time, and the fuzzer varies the length
    // all the time). A lookup opens the file afresh, so the file itself is looked up for the
    // probe key only; the others are read from a snapshot of it, which is what a lookup reads.
    const ProfileSnapshot chosen(batch.modulePath());
    const auto readAlone = [&chosen](const QString& key) {
        return chosen.read(QStringLiteral("Language1"), key, QString(), 1024);
    };
    if (LangText(batch.modulePath(), probe) != readAlone(probe))
        fuzz::fail("a lookup of the file and of its snapshot differ", probe);
    for (qsizetype i = static_cast<qsizetype>(size % 3); i < 57; i += 3) {
        const QString& key = keys[i];
        const QString alone = readAlone(key);
        if (alone.size() > 1023)
            fuzz::fail("a text is longer than the buffer", key);
        if (batch.text(key) != alone)
            fuzz::fail("a batch text differs from the same key read alone",
                       key + QStringLiteral(": ") + batch.text(key) + QStringLiteral(" / ") + alone);
    }
    const QString& stranger = keys[57 + static_cast<qsizetype>(size % (keys.size() - 57))];
    if (LangText(module, stranger).size() > 1023)
        fuzz::fail("a text is longer than the buffer", stranger);
    if (batch.locale().size() > 254)
        fuzz::fail("the locale is longer than its buffer");

    // The messages, tips and labels: every one says something, and what the module says of it
    // is what a lookup of that key alone reads, its line breaks written out.
    for (int n = 0; n < kUiTextCount; ++n) {
        const auto id = static_cast<UiText>(n);
        const QString said = batch.texts().text(id);
        // The texts the edition carries have no text of the program's own: the edition's stands in.
        if (said.isEmpty() && !InterfaceTexts::isEditionText(id))
            fuzz::fail("an interface text is empty", InterfaceTexts::keyName(id));
        const QString alone = chosen.read(InterfaceTexts::sectionName(), InterfaceTexts::keyName(id), QString(), 1024);
        const QString expected = alone.isEmpty()
                                     ? InterfaceTexts::ownText(id)
                                     : QString(alone).replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
        if (said != expected)
            fuzz::fail("an interface text differs from its key read alone", InterfaceTexts::keyName(id));
    }

    const ModuleIdentity identity = readModuleIdentity(module);
    if (identity.language.value_or(QString()).size() > 254 || identity.authors.value_or(QString()).size() > 254)
        fuzz::fail("the module's name or authors are longer than their buffer");
    return 0;
}
