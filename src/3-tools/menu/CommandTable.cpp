// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/CommandTable.h"

#include <QAction>

namespace rubai {

// Keeps one function per operation: define stores it, replacing an earlier one, run looks it up
// and calls it, and bind connects a menu item to run.
void CommandTable::define(Operation operation, std::function<void()> run)
{
    m_operations.insert(operation, std::move(run));
}

void CommandTable::run(Operation operation) const
{
    const auto found = m_operations.constFind(operation);
    if (found != m_operations.cend() && *found)
        (*found)();
}

void CommandTable::bind(QAction* action, Operation operation)
{
    // Read once: an operation defined after this does not enable the item.
    action->setEnabled(isAvailable(operation));
    // The connection holds this table's address, so the table must outlive the action's use.
    QObject::connect(action, &QAction::triggered, action, [this, operation] { run(operation); });
}

} // namespace rubai
