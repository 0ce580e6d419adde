// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rubai {

// True when the program runs natively on a Wayland desktop. There the compositor places the
// windows, a window's mask only decides where clicks land, and a window comes forward only
// with an activation token; on X11 (also through Xwayland) the program does all of that itself.
bool onWayland();

// True on a Wayland desktop whose compositor draws no title bars (GNOME, Weston): Qt then
// draws its own, and offers maximise on every window, fixed size or not. Asked of the
// compositor once, on a connection of its own.
bool titleBarsLeftToTheProgram();

} // namespace rubai
