/*
 * Writes a widget's title straight to the window system, past Qt's own handling. Windows takes it
 * in one call; on X11 it goes into two window properties, the older WM_NAME and the UTF-8
 * _NET_WM_NAME, whose atoms are first asked of the server. Qt writes its own version again when
 * the title changes, so the call belongs after setWindowTitle().
 */
#include "ui/system/WindowTitle.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(VELMORA_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace velmora {

#if defined(VELMORA_HAVE_XCB)
namespace {

// Waits for the server's reply, one round trip per call. The 0 asks the server to create the atom
// if it does not exist yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply); // xcb hands out replies from malloc
    return atom;
}

} // namespace
#endif

void ShowExactTitle(QWidget* window)
{
    const QString title = window->windowTitle();
#if defined(Q_OS_WIN)
    SetWindowTextW(reinterpret_cast<HWND>(window->winId()), reinterpret_cast<LPCWSTR>(title.utf16()));
#elif defined(VELMORA_HAVE_XCB)
    // Only on the X11 platform itself: others, such as the offscreen one of
    // the tests, may offer the interface without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Characters outside Latin-1 are lost in this copy; the UTF-8 one keeps them.
    const QByteArray latin1 = title.toLatin1();
    const QByteArray utf8 = title.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(latin1.size()), latin1.constData());
    const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8String = Atom(connection, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8String != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8String, 8,
                            static_cast<std::uint32_t>(utf8.size()), utf8.constData());
    // xcb buffers requests, so without the flush the new title could wait until something else is
    // sent.
    xcb_flush(connection);
#else
    (void)title;
#endif
}

} // namespace velmora
