// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

namespace rubai {

// The program's windows by name. A dialog is created when it is first touched, hidden,
// and its constructor runs its load step; closing destroys it (WA_DeleteOnClose) and the
// next touch creates it again. A window being created is not created a second time when
// its own load step touches it.
class FormRegistry final
{
public:
    using Factory = std::function<QWidget*()>;

    // How to create the window called name. The factory's window must adopt() itself.
    void addForm(const QString& name, Factory factory);

    // Makes form known under name: the main window at once, a dialog as soon as its
    // controls exist and before its load step, so that the load step can reach it.
    void adopt(const QString& name, QWidget* form);

    // The window, created hidden first if it does not exist; nothing if the program has no
    // such window.
    QWidget* touch(const QString& name);

    // The window if it exists now, without creating it.
    QWidget* existing(const QString& name) const;

    template <typename Form> Form* touchAs(const QString& name) { return qobject_cast<Form*>(touch(name)); }

private:
    QHash<QString, QPointer<QWidget>> m_forms;
    QHash<QString, Factory> m_factories;
    QSet<QString> m_creating;
};

} // namespace rubai
