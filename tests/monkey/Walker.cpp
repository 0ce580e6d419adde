// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/Walker.h"

#include "lang/LanguageAtStart.h"
#include "lang/LanguageSwitch.h"
#include "menu/CommandTable.h"
#include "monkey/HostileText.h"
#include "profile/ProfileFile.h"
#include "profile/SettingsFile.h"
#include "search/BookmarkFile.h"
#include "widgets/TextFace.h"
#include "window/OpenBook.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QMenu>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace rubai::monkey {
namespace {

constexpr int kDeepestNesting = 4; // modal loops inside one another before the walk closes some
constexpr int kCheckEvery = 200;

QByteArray shortText(const QString& text)
{
    QString shown = text.left(24);
    for (QChar& c : shown)
        if (c.unicode() < 0x20)
            c = QLatin1Char('?');
    return (shown + (text.size() > 24 ? QStringLiteral("...(%1)").arg(text.size()) : QString())).toUtf8();
}

// A place in a window, in thousandths of its width or height (printf's decimal point follows the
// desktop's locale).
int perMille(double fraction) { return static_cast<int>(fraction * 1000); }

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

QByteArray nameOf(const QWidget* widget)
{
    if (!widget)
        return "nothing";
    const QString name = widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name).toUtf8();
}

// The table. A new command, key or window of the program is met through the keys, the clicks
// and the operations as they stand; a new kind of gesture is one more row and one method.
const std::vector<Walker::Action>& Walker::actions()
{
    static const std::vector<Action> table = {
        {"key", 40, &Walker::pressKey},
        {"click", 25, &Walker::click},
        {"wheel", 8, &Walker::turnWheel},
        {"type", 10, &Walker::typeText},
        {"operation", 8, &Walker::runOperation},
        {"language", 2, &Walker::switchLanguage},
        {"close", 4, &Walker::closeWindow},
        {"button", 6, &Walker::pressButton},
        {"menu", 3, &Walker::openMenu},
        {"window", 2, &Walker::reshapeWindow},
    };
    return table;
}

Walker::Walker(AppContext& context, RandomPlatform& platform, ActionLog& log, quint64 seed, Limits limits,
               QString scratch)
    : m_context(context),
      m_platform(platform),
      m_log(log),
      m_random(seed),
      m_limits(limits),
      m_scratch(std::move(scratch))
{
}

Walker::~Walker() = default;

std::size_t Walker::draw(std::size_t count)
{
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
}
double Walker::fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); }

void Walker::startBook()
{
    registerTextFace();
    // Each run starts in the module its settings name, as the program's start settles on it.
    m_context.language.startWith(moduleAtStart(m_context.folders, {}), DefaultModulePath(m_context.folders.languages));
    m_book = std::make_unique<OpenBook>(m_context);
    m_book->show();
    QApplication::setActiveWindow(m_book.get());
    if (!m_keys.empty())
        return;
    // Every shortcut of the menu bar, then the keys of the book, the lists and the menus.
    for (const QAction* action : m_book->findChildren<QAction*>())
        for (const QKeySequence& sequence : action->shortcuts())
            m_keys.emplace_back(sequence, action->objectName());
    const QKeySequence plain[] = {
        Qt::Key_Left,
        Qt::Key_Right,
        Qt::Key_Up,
        Qt::Key_Down,
        Qt::Key_PageUp,
        Qt::Key_PageDown,
        Qt::Key_Home,
        Qt::Key_End,
        Qt::Key_Return,
        Qt::Key_Enter,
        Qt::Key_Escape,
        Qt::Key_Tab,
        Qt::Key_Backtab,
        Qt::Key_Space,
        Qt::Key_Backspace,
        Qt::Key_Delete,
        Qt::Key_Insert,
        Qt::Key_F1,
        Qt::Key_F10,
        Qt::Key_A,
        Qt::Key_5,
        Qt::Key_Menu,
        Qt::ALT | Qt::Key_F4,
        Qt::CTRL | Qt::Key_Plus,
        Qt::CTRL | Qt::Key_Minus,
        Qt::CTRL | Qt::Key_0,
        Qt::Key_F11,
        Qt::SHIFT | Qt::Key_Insert,
        Qt::SHIFT | Qt::Key_Delete,
        Qt::CTRL | Qt::Key_A,
        Qt::CTRL | Qt::Key_C,
    };
    for (const QKeySequence& sequence : plain)
        m_keys.emplace_back(sequence, sequence.toString());
}

void Walker::start()
{
    m_began = std::chrono::steady_clock::now();
    startBook();
    QTimer::singleShot(0, this, &Walker::tick);
}

QWidget* Walker::target() const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_book.get();
}

bool Walker::closeInnermost()
{
    QWidget* innermost = QApplication::activePopupWidget();
    if (!innermost)
        innermost = QApplication::activeModalWidget();
    if (!innermost)
        return false;
    m_log.note("close %s (to unwind)", nameOf(innermost).constData());
    if (auto* dialog = qobject_cast<QDialog*>(innermost))
        dialog->reject();
    else
        innermost->close();
    return true;
}

void Walker::tick()
{
    if (!m_fault.isEmpty())
        return;
    // The next tick is asked for first, so that it comes inside a modal loop this one opens.
    QTimer::singleShot(0, this, &Walker::tick);

    const auto elapsed = std::chrono::steady_clock::now() - m_began;
    m_stopping = m_stopping || (m_limits.actions && m_log.count() >= m_limits.actions) ||
                 (m_limits.time.count() && elapsed >= m_limits.time);
    const bool ended = m_platform.endRequests > m_endsSeen;
    if (m_stopping || ended || m_depth >= kDeepestNesting) {
        if (closeInnermost() || m_depth > 0)
            return; // the loops unwind first
        if (m_stopping) {
            checkFiles();
            m_book.reset();
            QCoreApplication::exit(0);
            return;
        }
        if (ended) {
            // The reader chose Exit: the book is started again, as the reader would, and it
            // must read back what the last run wrote.
            m_endsSeen = m_platform.endRequests;
            m_log.note("restart");
            checkFiles();
            m_book.reset();
            ++m_restarts;
            startBook();
            return;
        }
    }

    // An action's modal window or menu has closed, but its loop has not returned yet: the walk
    // waits for it, as no reader's hands come between the two.
    if (m_depth > 0 && !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
        return;

    int total = 0;
    for (const Action& action : actions())
        total += action.weight;
    int pick = static_cast<int>(draw(static_cast<std::size_t>(total)));
    const Action* chosen = &actions().front();
    for (const Action& action : actions()) {
        if (pick < action.weight) {
            chosen = &action;
            break;
        }
        pick -= action.weight;
    }
    m_lastAction = std::chrono::steady_clock::now();
    noteWhereWeAre();
    ++m_depth;
    m_deepest = std::max(m_deepest, m_depth);
    (this->*chosen->run)();
    --m_depth;
    if (m_log.count() % kCheckEvery == 0)
        checkFiles();
}

void Walker::pressKey()
{
    const auto& [sequence, name] = m_keys[draw(m_keys.size())];
    QWidget* to = target();
    m_log.note("key %s (%s) on %s",
               sequence.toString().toUtf8().constData(),
               name.toUtf8().constData(),
               nameOf(to).constData());
    if (!to)
        return;
    QWidget* focus = QApplication::focusWidget();
    const QKeyCombination key = sequence[0];
    QTest::keyClick(focus && focus->window() == to->window() ? focus : to, key.key(), key.keyboardModifiers());
}

void Walker::click()
{
    const double x = fraction();
    const double y = fraction();
    const std::size_t kind = draw(10);
    const Qt::MouseButton button = kind < 6 ? Qt::LeftButton : kind < 9 ? Qt::RightButton : Qt::MiddleButton;
    const bool twice = draw(8) == 0;
    QWidget* to = target();
    m_log.note("%s%s click at %d/%d of %s",
               twice ? "double " : "",
               button == Qt::LeftButton    ? "left"
               : button == Qt::RightButton ? "right"
                                           : "middle",
               perMille(x),
               perMille(y),
               nameOf(to).constData());
    if (!to || !to->windowHandle())
        return;
    // A place in the window the click goes to (its widget may not have taken the window's
    // latest size yet).
    const QSize size = to->windowHandle()->size();
    const QPoint at(static_cast<int>(x * size.width()), static_cast<int>(y * size.height()));
    if (twice)
        QTest::mouseDClick(to->windowHandle(), button, Qt::NoModifier, at);
    else
        QTest::mouseClick(to->windowHandle(), button, Qt::NoModifier, at);
}

void Walker::turnWheel()
{
    static const int deltas[] = {120, -120, 240, -15, 1200, -1200};
    const int delta = deltas[draw(std::size(deltas))];
    const bool control = draw(3) == 0;
    const double x = fraction();
    const double y = fraction();
    QWidget* to = target();
    m_log.note("wheel %d%s at %d/%d of %s",
               delta,
               control ? " with Ctrl" : "",
               perMille(x),
               perMille(y),
               nameOf(to).constData());
    if (!to || !to->windowHandle())
        return;
    const QSize size = to->windowHandle()->size();
    const QPointF at(x * size.width(), y * size.height());
    QWindowSystemInterface::handleWheelEvent(to->windowHandle(),
                                             at,
                                             to->mapToGlobal(at),
                                             QPoint(),
                                             QPoint(0, delta),
                                             control ? Qt::ControlModifier : Qt::NoModifier);
    QWindowSystemInterface::flushWindowSystemEvents();
}

void Walker::typeText()
{
    const QString& text = hostileTexts()[draw(static_cast<std::size_t>(hostileTexts().size()))];
    // Qt's test keyboard knows printable ASCII only; anything else comes as an input method's text.
    const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u' ' && c < u'\x7f'; });
    const bool byKeys = draw(2) == 0 && text.size() <= 20 && printable;
    QWidget* focus = QApplication::focusWidget();
    m_log.note("type \"%s\" %s into %s",
               shortText(text).constData(),
               byKeys ? "by keys" : "pasted",
               nameOf(focus).constData());
    if (!focus)
        return;
    if (byKeys) {
        QTest::keyClicks(focus, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(focus, &commit);
    }
}

void Walker::runOperation()
{
    // Every operation of the table, the zoom and full screen at its end among them.
    const auto operation = static_cast<Operation>(draw(static_cast<std::size_t>(Operation::FullScreen) + 1));
    const bool reachable = bookReachable();
    m_log.note("operation %d%s", static_cast<int>(operation), reachable ? "" : " (not reachable now)");
    if (reachable)
        m_book->commands().run(operation);
}

bool Walker::bookReachable() const
{
    // A reader reaches the book's commands only while no modal window or menu is up.
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

void Walker::switchLanguage()
{
    static const char* const modules[] = {"eng.lng", "rus.lng", "de.lng", "fr.lng", "tl.lng", "5.lng", "none.lng"};
    const char* module = modules[draw(std::size(modules))];
    const bool reachable = bookReachable();
    m_log.note("language %s%s", module, reachable ? "" : " (not reachable now)");
    if (reachable)
        switchInterfaceLanguage(
            m_context, target(), m_context.folders.languages + QLatin1Char('/') + QLatin1String(module));
}

void Walker::closeWindow()
{
    QWidget* to = target();
    m_log.note("close %s", nameOf(to).constData());
    if (to && to != m_book.get())
        to->close();
}

void Walker::broken(const QString& what)
{
    m_fault = what;
    m_log.dump(what.toUtf8().constData());
    QCoreApplication::exit(1);
}

// A file the program wrote must read back as the program writes it.
void Walker::checkFiles()
{
    const QString bookmarks = bookmarkFilePath(m_context.folders.bookmarks);
    if (QFile::exists(bookmarks)) {
        QFile file(bookmarks);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes != bookmarkFileBytes(bookmarksFromBytes(bytes)))
            return broken(QStringLiteral("broken bookmark file"));
    }
    QFile settings(m_context.folders.settings + QStringLiteral("/qel2.ini"));
    if (settings.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = settings.readAll();
        if (!isUtf8(bytes))
            return broken(QStringLiteral("the settings file is not UTF-8"));
        for (const QByteArray& line : bytes.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (!trimmed.isEmpty() && !trimmed.startsWith('[') && !trimmed.contains('=') && !trimmed.startsWith(';'))
                return broken(QStringLiteral("a settings line the program did not write: ") +
                              QString::fromUtf8(trimmed.left(60)));
        }
    }
    for (const QFileInfo& saved : QDir(m_scratch).entryInfoList(QDir::Files)) {
        if (saved.suffix() != QStringLiteral("txt"))
            continue;
        QFile file(saved.filePath());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes.isEmpty() || !isUtf8(bytes))
            return broken(QStringLiteral("a broken saved text: ") + saved.fileName());
    }
}

} // namespace rubai::monkey
