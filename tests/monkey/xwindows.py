# SPDX-License-Identifier: GPL-3.0-or-later
# What the black-box walk needs of an X server with no window manager, through libX11 itself
# (no module beyond Python's own): the program's windows in stacking order, the focus a window
# manager would give, its close button, and its ping, which the program's event loop answers
# (a loop that is stuck leaves it unanswered).
import ctypes
import select
import time
from dataclasses import dataclass

CLIENT_MESSAGE = 33
IS_VIEWABLE = 2
STRUCTURE_NOTIFY = 1 << 17
REVERT_TO_PARENT = 2


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _SizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long), ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("min_width", ctypes.c_int), ("min_height", ctypes.c_int),
                ("max_width", ctypes.c_int), ("max_height", ctypes.c_int), ("rest", ctypes.c_int * 10)]


P_MIN_SIZE = 1 << 4
P_MAX_SIZE = 1 << 5


@dataclass
class Window:
    id: int
    x: int
    y: int
    width: int
    height: int
    popup: bool  # a menu, a tip or a list's drop-down: no window manager's window


class XDesktop:
    def __init__(self, display_name):
        x = self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        p, ul = ctypes.c_void_p, ctypes.c_ulong
        x.XOpenDisplay.restype = p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ul
        x.XInternAtom.restype = ul
        for name in ("XDefaultRootWindow", "XConnectionNumber", "XPending", "XFlush", "XCloseDisplay"):
            getattr(x, name).argtypes = [p]
        x.XInternAtom.argtypes = [p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [p, ul, ctypes.c_long]
        x.XSendEvent.argtypes = [p, ul, ctypes.c_int, ctypes.c_long, p]
        x.XNextEvent.argtypes = [p, p]
        x.XQueryTree.argtypes = [p, ul, ctypes.POINTER(ul), ctypes.POINTER(ul), ctypes.POINTER(ctypes.POINTER(ul)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [p, ul, ctypes.POINTER(_Attributes)]
        x.XGetWindowProperty.argtypes = [p, ul, ul, ctypes.c_long, ctypes.c_long, ctypes.c_int, ul,
                                         ctypes.POINTER(ul), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ul),
                                         ctypes.POINTER(ul), ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
        x.XFree.argtypes = [p]
        x.XGetWMNormalHints.argtypes = [p, ul, ctypes.POINTER(_SizeHints), ctypes.POINTER(ctypes.c_long)]
        x.XMoveResizeWindow.argtypes = [p, ul, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint]
        x.XSetInputFocus.argtypes = [p, ul, ctypes.c_int, ul]
        x.XGetInputFocus.argtypes = [p, ctypes.POINTER(ul), ctypes.POINTER(ctypes.c_int)]
        # A window gone between a look and a message is no fault of ours: X errors are passed over.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, p, p)(lambda display, error: 0)
        x.XSetErrorHandler(self._ignore)
        self.display = x.XOpenDisplay(display_name.encode())
        if not self.display:
            raise OSError(f"cannot open the display {display_name}")
        self.root = x.XDefaultRootWindow(self.display)
        atom = lambda name: x.XInternAtom(self.display, name, 0)
        self.protocols, self.ping, self.delete, self.pid = (
            atom(b"WM_PROTOCOLS"), atom(b"_NET_WM_PING"), atom(b"WM_DELETE_WINDOW"), atom(b"_NET_WM_PID"))
        x.XSelectInput(self.display, self.root, STRUCTURE_NOTIFY)  # where a ping's answer comes
        self.serial = 0

    def close_display(self):
        self.x.XCloseDisplay(self.display)

    def _pid_of(self, window):
        kind, size = ctypes.c_ulong(), ctypes.c_int()
        count, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        if self.x.XGetWindowProperty(self.display, window, self.pid, 0, 1, 0, 6,  # XA_CARDINAL
                                     ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count),
                                     ctypes.byref(after), ctypes.byref(data)) != 0 or not data:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value == 1 and size.value == 32 else None
        self.x.XFree(data)
        return pid

    def windows(self, pid):
        """The shown windows of the process, the topmost last. With no window manager the
        program's windows are the root's own children, in the server's stacking order."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        found = []
        for window in ids:
            seen = _Attributes()
            if not self.x.XGetWindowAttributes(self.display, window, ctypes.byref(seen)):
                continue
            if seen.map_state != IS_VIEWABLE or self._pid_of(window) != pid:
                continue
            found.append(Window(window, seen.x, seen.y, seen.width, seen.height, bool(seen.override_redirect)))
        return found

    def focused(self):
        window, revert = ctypes.c_ulong(), ctypes.c_int()
        self.x.XGetInputFocus(self.display, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    def focus(self, window):
        self.x.XSetInputFocus(self.display, window, REVERT_TO_PARENT, 0)
        self.x.XFlush(self.display)

    def resize(self, window, x, y, width, height):
        """Moves and resizes the window as a window manager does for a drag of its edge or for
        Maximise: within the least and the largest size the window asks for."""
        hints, supplied = _SizeHints(), ctypes.c_long()
        if self.x.XGetWMNormalHints(self.display, window, ctypes.byref(hints), ctypes.byref(supplied)):
            if hints.flags & P_MIN_SIZE:
                width, height = max(width, hints.min_width), max(height, hints.min_height)
            if hints.flags & P_MAX_SIZE:
                width, height = min(width, hints.max_width), min(height, hints.max_height)
        self.x.XMoveResizeWindow(self.display, window, x, y, max(width, 1), max(height, 1))
        self.x.XFlush(self.display)
        return width, height

    def _send(self, window, protocol):
        self.serial += 1
        event = _Event()
        m = event.message
        m.type, m.window, m.message_type, m.format = CLIENT_MESSAGE, window, self.protocols, 32
        m.data[0], m.data[1], m.data[2] = protocol, self.serial, window  # the serial in place of a time
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)

    def close(self, window):
        """The title bar's close button."""
        self._send(window, self.delete)

    def answers(self, window, within):
        """Whether the window's event loop answers a ping within so many seconds."""
        self._send(window, self.ping)
        deadline = time.monotonic() + within
        fd = self.x.XConnectionNumber(self.display)
        while True:
            while self.x.XPending(self.display):
                got = _Event()
                self.x.XNextEvent(self.display, ctypes.byref(got))
                m = got.message
                if got.type == CLIENT_MESSAGE and m.message_type == self.protocols and m.data[0] == self.ping \
                        and m.data[1] == self.serial and m.data[2] == window:
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([fd], [], [], left)
