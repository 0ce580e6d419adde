// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace rubai::test {

// Lets a test that runs as root meet file and folder permissions as an ordinary reader does.
// Root passes every permission check through two capabilities (overriding the permission
// bits, and reading and searching any folder); while an object of this class lives, the
// calling thread acts without them, and gets them back when it goes. Unlike a read-only
// mount, this keeps a writable file in a read-only folder possible. For another user
// nothing changes. holds() is false where root could not set them aside.
class RootObeysPermissions
{
public:
    RootObeysPermissions()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_reduced = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    RootObeysPermissions(const RootObeysPermissions&) = delete;
    RootObeysPermissions& operator=(const RootObeysPermissions&) = delete;
    ~RootObeysPermissions()
    {
        if (m_reduced)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

    bool holds() const { return ::geteuid() != 0 || m_reduced; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_reduced = false;
};

} // namespace rubai::test
