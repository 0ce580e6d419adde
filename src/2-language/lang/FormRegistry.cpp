// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/FormRegistry.h"

namespace rubai {

// Keeps factories and live windows in separate tables under one name; touch() returns the window
// or runs its factory. The window table holds QPointers, so a destroyed window reads as null and
// can be built again.
void FormRegistry::addForm(const QString& name, Factory factory) { m_factories.insert(name, std::move(factory)); }

void FormRegistry::adopt(const QString& name, QWidget* form) { m_forms.insert(name, form); }

QWidget* FormRegistry::existing(const QString& name) const { return m_forms.value(name).data(); }

QWidget* FormRegistry::touch(const QString& name)
{
    if (QWidget* form = existing(name))
        return form;
    if (m_creating.contains(name) || !m_factories.contains(name))
        return nullptr;
    m_creating.insert(name);
    QWidget* created = m_factories.value(name)();
    m_creating.remove(name);
    // A window that adopted itself while being built is already known; only one that did not is
    // entered here.
    if (created && !existing(name))
        adopt(name, created);
    return existing(name);
}

} // namespace rubai
