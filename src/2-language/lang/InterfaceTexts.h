// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The interface's texts beyond the window captions L1 ... L57: messages, tips and the fixed
// labels of the dialogs, from section [Texts] of a module. A module without one of them
// (or with it empty) shows the program's own text, so older modules keep working as they did.

#include <QString>
#include <QStringList>

#include <array>

namespace rubai {

class ProfileSnapshot;

// One text each, named by what it says.
enum class UiText {
    // the help file
    HelpNotOpened,
    // web and mail links
    LinkNotOpened,
    // saving text files
    SaveSpreadTitle,
    SaveSearchTitle,
    SaveRangeTitle,
    TextFilesFilter,
    RangeFilesFilter,
    AllFilesFilter,
    ReplaceQuestion,
    SaveFailed,
    // bookmarks
    BookmarksNotSaved,
    BookmarksKept,
    BookmarksWriteStopped,
    // export, recording, printing, settings
    ExportFailed,
    ExportNotOpened,
    RecordFailed,
    RecordTooLong,
    PrinterMissing,
    PrinterRefused,
    PageSentToPrinter,
    SettingsNotSaved,
    // languages
    ModuleNameBroken,
    NoModulesTitle,
    NoModules,
    ModuleAuthor,
    UnnamedModule,
    UnknownAuthors,
    AboutModulesTitle,
    AboutModules,
    // start and search
    AlreadyRunningTitle,
    AlreadyRunning,
    NothingToFind,
    // balloon tips and tooltips
    SplashTip,
    SearchTip,
    TranslatorsTip,
    ChooserTip,
    PreviousTip,
    NextTip,
    ExitTip,
    CopyTip,
    // fixed labels
    TranslatorsHeading,
    VoicesHeading,
    NoVoices,
    ActionHeading,
    SpeakAloud,
    RecordToFile,
    FileNameHeading,
    PitchHeading,
    SpeedHeading,
    StyleRegular,
    StyleItalic,
    StyleBold,
    StyleBoldItalic,
    VersionLabel,
    // reading, saving and speech
    CancelButton,
    StopReading,
    RecordedTo,
    NoSoundDevice,
    DrawnRubai,
    TranslationsMissing,
    AboutDescription,
    // the lines that close saved transcripts
    SearchSummary,
    RangeSummary,
    // the help window
    HelpTitle,
    HelpFindLabel,
    HelpMenuTitle,
    HelpNotFound,
    // the book's size
    ZoomMenu,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    FullScreen,
    // texts the edition carries in Russian: a module may say them in its own language
    PreviousCaption,
    NextCaption,
    AboutCredits,
    AboutPoet,
    AboutLegend,
    WebLinkCaption,
    MailLinkCaption,
};
inline constexpr int kUiTextCount = static_cast<int>(UiText::MailLinkCaption) + 1;
inline constexpr UiText kFirstEditionText = UiText::PreviousCaption;

class InterfaceTexts final
{
public:
    // The program's own texts.
    InterfaceTexts() = default;
    // A module's texts, read from its [Texts] section in one walk.
    explicit InterfaceTexts(const ProfileSnapshot& module);

    // The module's text, or the program's own where the module has none. "%1", "%2" stand
    // for what the program fills in (a file's path, the system's reason).
    QString text(UiText id) const;
    // The module's text, or `fallback` where it has none: for the texts the edition carries,
    // which the program has no text of its own for.
    QString text(UiText id, const QString& fallback) const;
    // Whether the text is one of the edition's: the Russian module leaves those to the edition.
    static bool isEditionText(UiText id);

    // The help file the module names (key "help" of [general]); empty when it names none.
    const QString& helpFileName() const { return m_helpFile; }

    static QString sectionName();
    static QString keyName(UiText id);
    static QStringList keyNames();
    static QString ownText(UiText id);

private:
    std::array<QString, kUiTextCount> m_texts; // empty: the module does not say
    QString m_helpFile;
};

// A label that shows a module's text with the program's values in it keeps the values under
// this property, so that every language pass can fill the new language's text again.
inline constexpr char kFilledArguments[] = "filledArguments";

// A balloon tip's text: the product's name over the advice, as every tip of the dialogs has it.
QString balloonText(const QString& advice);

} // namespace rubai
