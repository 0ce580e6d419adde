// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/InterfaceTexts.h"

#include "profile/ProfileFile.h"

namespace rubai {
namespace {

// Pairs each UiText with its module key and its built-in wording, and lays a module's wording over
// the built-in one. The constructor reads the whole section in one call and stores the results by
// enumeration value; text() then chooses between the stored string and a fallback, taken from the
// table or from the caller. An empty stored string is the sign that the module says nothing, so a
// default-built object falls back for every text. Table, array and enumeration share one index,
// which the compile-time checks hold together.
struct TextEntry
{
    UiText id;
    const char* key;
    const char* own; // the program's own text, UTF-8
};

// Every text of the section, in the order of the enumeration, with the text the program
// showed before modules carried it.
constexpr TextEntry kTexts[] = {
    {UiText::HelpNotOpened, "HelpNotOpened", "Не удалось открыть файл справки:\r\n%1\r\n\r\n%2"},
    {UiText::LinkNotOpened,
     "LinkNotOpened",
     "Не удалось открыть\r\n%1\r\n\r\nНи одна программа не смогла его открыть."},
    {UiText::SaveSpreadTitle, "SaveSpreadTitle", "Сохранение Рубаи в файл..."},
    {UiText::SaveSearchTitle, "SaveSearchTitle", "Сохранение результатов поиска в файл..."},
    {UiText::SaveRangeTitle, "SaveRangeTitle", "Сохранение страниц..."},
    {UiText::TextFilesFilter, "TextFilesFilter", "Текстовые файлы"},
    {UiText::RangeFilesFilter, "RangeFilesFilter", "Text"},
    {UiText::AllFilesFilter, "AllFilesFilter", "Все файлы"},
    {UiText::ReplaceQuestion, "ReplaceQuestion", "Файл\r\n%1\r\nуже существует. Заменить его?"},
    {UiText::SaveFailed, "SaveFailed", "Не удалось сохранить файл\r\n%1\r\n\r\n%2"},
    {UiText::BookmarksNotSaved, "BookmarksNotSaved", "Не удалось сохранить закладки в файл\r\n%1\r\n\r\n%2"},
    {UiText::BookmarksKept,
     "BookmarksKept",
     "Закладки остаются в списке, пока программа открыта, и будут записаны снова при следующем изменении, "
     "при закрытии окна закладок и при выходе из программы."},
    {UiText::BookmarksWriteStopped, "BookmarksWriteStopped", "запись прервана"},
    {UiText::ExportFailed, "ExportFailed", "Не удалось записать документ\r\n%1"},
    {UiText::ExportNotOpened,
     "ExportNotOpened",
     "Документ записан:\r\n%1\r\n\r\nНи одна программа не смогла его открыть."},
    {UiText::RecordFailed, "RecordFailed", "Не удалось записать файл\r\n%1\r\n%2"},
    {UiText::RecordTooLong, "RecordTooLong", "more than a wave file can hold"},
    {UiText::PrinterMissing, "PrinterMissing", "Печать не удалась: принтер не найден."},
    {UiText::PrinterRefused, "PrinterRefused", "Печать не удалась: принтер «%1» не принимает задание."},
    {UiText::PageSentToPrinter, "PageSentToPrinter", "Page sent to printer."},
    {UiText::SettingsNotSaved,
     "SettingsNotSaved",
     "Не удалось сохранить настройки в файл\r\n%1\r\n\r\nВыбранное действует, пока программа открыта, но при "
     "следующем запуске будет прежним. Проверьте, есть ли место на диске и можно ли писать в эту папку."},
    {UiText::ModuleNameBroken,
     "ModuleNameBroken",
     "Имя файла этого языкового модуля содержит перевод строки,\r\nи его нельзя сохранить в настройках.\r\n"
     "Переименуйте файл и выберите модуль снова."},
    {UiText::NoModulesTitle, "NoModulesTitle", "Ошибка интерфейса..."},
    {UiText::NoModules,
     "NoModules",
     "В директории: - %1.\r\nне найдены языковые модули\r\nВы должны поместить их туда самостоятельно.\r\n\r\n"
     "Языковые модули - файлы с расширением lng.\r\nВ них содержатся метки и текст на разных языках."},
    {UiText::ModuleAuthor, "ModuleAuthor", "Автор модуля"},
    {UiText::UnnamedModule, "UnnamedModule", "Нет языковых модулей"},
    {UiText::UnknownAuthors, "UnknownAuthors", "Нет"},
    {UiText::AboutModulesTitle, "AboutModulesTitle", "От авторов..."},
    {UiText::AboutModules,
     "AboutModules",
     "Языковые модули - файлы с расширением <lng>.\r\nВ них содержатся метки и текст на разных языках,\r\n"
     "Вы можете переводить их на любой язык...\r\nПриятного Вам чтения."},
    {UiText::AlreadyRunningTitle, "AlreadyRunningTitle", "Error..."},
    {UiText::AlreadyRunning, "AlreadyRunning", "Programm already started!!!\r\n:-("},
    {UiText::NothingToFind, "NothingToFind", "Nothing to find!"},
    {UiText::SplashTip, "SplashTip", "Кликните левой кнопкой мыши,\r\nили нажмите ESC для продолжения..."},
    {UiText::SearchTip, "SearchTip", "Введите слово или фразу для поиска,\r\nи нажмите <Найти>..."},
    {UiText::TranslatorsTip,
     "TranslatorsTip",
     "Выберите автора перевода,\r\nи кликните левой кнопкой мыши по строке..."},
    {UiText::ChooserTip, "ChooserTip", "Выберите язык интерфейса,\r\nи нажмите <Применить>..."},
    {UiText::PreviousTip, "PreviousTip", "Предыдущее"},
    {UiText::NextTip, "NextTip", "Следующее"},
    {UiText::ExitTip, "ExitTip", "Выход"},
    {UiText::CopyTip, "CopyTip", "Copy to clipboard"},
    {UiText::TranslatorsHeading, "TranslatorsHeading", "Использованы переводы следующих авторов:"},
    {UiText::VoicesHeading, "VoicesHeading", "Установленные голосовые движки:"},
    {UiText::NoVoices, "NoVoices", "Установленные голосовые движки"},
    {UiText::ActionHeading, "ActionHeading", "Действие:"},
    {UiText::SpeakAloud, "SpeakAloud", "Проговаривать текст"},
    {UiText::RecordToFile, "RecordToFile", "Записывать в файл"},
    {UiText::FileNameHeading, "FileNameHeading", "Имя файла:"},
    {UiText::PitchHeading, "PitchHeading", "Тембр"},
    {UiText::SpeedHeading, "SpeedHeading", "Скорость"},
    {UiText::StyleRegular, "StyleRegular", "Regular"},
    {UiText::StyleItalic, "StyleItalic", "Italic"},
    {UiText::StyleBold, "StyleBold", "Bold"},
    {UiText::StyleBoldItalic, "StyleBoldItalic", "Bold Italic"},
    {UiText::VersionLabel, "VersionLabel", "Версия: %1"},
    {UiText::CancelButton, "CancelButton", "Отмена"},
    {UiText::StopReading, "StopReading", "Стоп"},
    {UiText::RecordedTo, "RecordedTo", "Записано в файл:\r\n%1"},
    {UiText::NoSoundDevice,
     "NoSoundDevice",
     "Звуковое устройство не найдено: чтение вслух не будет слышно.\r\nЗапись в файл работает и без него."},
    {UiText::DrawnRubai, "DrawnRubai", "Рубаи %1 — перевод: %2"},
    {UiText::TranslationsMissing,
     "TranslationsMissing",
     "Программа переводов «lang.exe» есть только для Windows, поэтому этот пункт недоступен."},
    {UiText::AboutDescription,
     "AboutDescription",
     "Электронная книга рубаи: две тысячи шестьсот тридцать два четверостишия в переводах сорока семи мастеров, "
     "с поиском, закладками и гаданием."},
    {UiText::SearchSummary, "SearchSummary", " Результат поиска: - %1 - Найдено совпадений: %2"},
    {UiText::RangeSummary, "RangeSummary", "Сохранено: %1"},
    {UiText::HelpTitle, "HelpTitle", "Справка"},
    {UiText::HelpFindLabel, "HelpFindLabel", "Найти:"},
    {UiText::HelpMenuTitle, "HelpMenuTitle", "&Справка"},
    {UiText::HelpNotFound, "HelpNotFound", "Файл справки не найден:\r\n%1"},
    {UiText::ZoomMenu, "ZoomMenu", "Масштаб"},
    {UiText::ZoomIn, "ZoomIn", "Крупнее"},
    {UiText::ZoomOut, "ZoomOut", "Мельче"},
    {UiText::ZoomReset, "ZoomReset", "Обычный размер"},
    {UiText::FullScreen, "FullScreen", "Во весь экран"},
    // The edition's own texts stand in for these.
    {UiText::PreviousCaption, "PreviousCaption", ""},
    {UiText::NextCaption, "NextCaption", ""},
    {UiText::AboutCredits, "AboutCredits", ""},
    {UiText::AboutPoet, "AboutPoet", ""},
    {UiText::AboutLegend, "AboutLegend", ""},
    {UiText::WebLinkCaption, "WebLinkCaption", ""},
    {UiText::MailLinkCaption, "MailLinkCaption", ""},
};
// A row missing or left over stops the build. The count is taken from the last enumerator,
// MailLinkCaption, so a text added behind that one must become the new end of the count, or this
// check does not see it.
static_assert(std::size(kTexts) == kUiTextCount, "one entry for every text");

// Compares each id with its row number: HelpNotOpened must stand in row 0, LinkNotOpened in row 1,
// and so on. Two swapped rows leave the count right, so only this check catches them.
constexpr bool inEnumerationOrder()
{
    // The row count was checked just above, so this bound stays inside the table.
    for (int i = 0; i < kUiTextCount; ++i)
        if (static_cast<int>(kTexts[i].id) != i)
            return false;
    return true;
}
// Without this, entry() could hand back another text's key and wording with no sign of it.
static_assert(inEnumerationOrder(), "the table is indexed by the enumeration");

constexpr int kTextBuffer = 1024;
constexpr int kNameBuffer = 255;

// Indexes directly, with no search and no range check, so id must be one of the enumerators; the
// checked row order makes the row the right one.
const TextEntry& entry(UiText id) { return kTexts[static_cast<int>(id)]; }

// A profile value is one line: a module writes a line break as \n.
QString withLineBreaks(QString value)
{
    // The pattern is two characters, a backslash and the letter n, and the result is the CR LF
    // pair the built-in texts use. Each occurrence is replaced and there is no escape for it: a
    // module's "one\ntwo" becomes two lines, but a path written as C:\new would be split after the
    // colon as well.
    value.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    return value;
}

} // namespace

InterfaceTexts::InterfaceTexts(const ProfileSnapshot& module)
{
    // The result maps each key to its value. A key absent from it gives a null string in the loop
    // below, and isEmpty() treats that like an empty value, so both cases end in the fallback.
    const QHash<QString, QString> found = module.read(sectionName(), keyNames(), kTextBuffer);
    for (const TextEntry& text : kTexts)
        m_texts[static_cast<std::size_t>(text.id)] = withLineBreaks(found.value(QString::fromLatin1(text.key)));
    // Kept as read, without withLineBreaks(), so a name such as docs\new.html keeps its backslash
    // and its n.
    m_helpFile = module.read(QStringLiteral("general"), QStringLiteral("help"), QString(), kNameBuffer);
}

// For an edition text the table's wording is empty, so the result is empty too when the module has
// none; a caller that holds the edition's wording passes it to the overload below. Placeholders
// such as %1 come back unfilled.
QString InterfaceTexts::text(UiText id) const
{
    const QString& fromModule = m_texts[static_cast<std::size_t>(id)];
    // A module cannot blank a text: leaving the value empty brings the program's wording back.
    return fromModule.isEmpty() ? ownText(id) : fromModule;
}

// Makes the same choice with the caller's wording in place of the table's. The fallback is
// returned unchanged, even when it is empty, and ownText() is not asked.
QString InterfaceTexts::text(UiText id, const QString& fallback) const
{
    const QString& fromModule = m_texts[static_cast<std::size_t>(id)];
    return fromModule.isEmpty() ? fallback : fromModule;
}

// Goes by position: the edition's texts are the tail of the enumeration. PreviousCaption and what
// follows it give true, while FullScreen, just before it, gives false. A text with wording of its
// own therefore has to be added ahead of PreviousCaption.
bool InterfaceTexts::isEditionText(UiText id) { return id >= kFirstEditionText; }

QString InterfaceTexts::sectionName() { return QStringLiteral("Texts"); }

// The constructor looks texts up by this same spelling, so changing a key in the table loses the
// wording that modules carry under the old one.
QString InterfaceTexts::keyName(UiText id) { return QLatin1String(entry(id).key); }

// Lists the keys in table order; the constructor asks the module for exactly this list, so a new
// row is read without further change.
QStringList InterfaceTexts::keyNames()
{
    QStringList names;
    names.reserve(kUiTextCount);
    for (const TextEntry& text : kTexts)
        names << QLatin1String(text.key);
    return names;
}

// Decoded as UTF-8 because the Russian wordings are not ASCII; Latin-1, which is enough for the
// keys, would turn each Cyrillic letter into two wrong characters.
QString InterfaceTexts::ownText(UiText id) { return QString::fromUtf8(entry(id).own); }

QString balloonText(const QString& advice) { return QStringLiteral("Tarvil - Рубаи\r\n") + advice; }

} // namespace rubai
