/*
 * Runs openbox for the length of a test and uses ownership of the X manager selection as the sign
 * that a window manager is at work. The constructor refuses to start beside another manager, then
 * waits for the selection to be taken; the destructor waits for it to be free again. Failures
 * don't throw but end up as text in the problem string, which callers read after construction.
 */
#include "journeys/WindowManagerOnX.h"

#include "support/Patience.h"

#include <QStandardPaths>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Whether a window manager holds the display's manager selection of screen 0, as every
// manager that follows the conventions does while it runs.
bool ManagerSelectionOwned()
{
    // xcb_connect returns a connection object even on failure, and that too must be disconnected,
    // so the deleter is in place before the error check. Each call opens its own connection, which
    // lets it be polled.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(xcb_connect(nullptr, nullptr),
                                                                           xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return false;
    const char* name = "WM_S0";
    // The 0 asks the server to create the atom if it doesn't exist yet. Replies are allocated with
    // malloc, hence std::free.
    std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atom(
        xcb_intern_atom_reply(c.get(), xcb_intern_atom(c.get(), 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        std::free);
    if (!atom)
        return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, void (*)(void*)> owner(
        xcb_get_selection_owner_reply(c.get(), xcb_get_selection_owner(c.get(), atom->atom), nullptr), std::free);
    return owner && owner->owner != XCB_NONE;
}

} // namespace

WindowManagerOnX::WindowManagerOnX()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        m_problem = QStringLiteral("openbox is not installed (scripts/install-deps.sh installs it)");
        return;
    }
    // Set before the later checks, so a caller can tell a missing openbox from one that could not
    // be used.
    m_installed = true;
    if (ManagerSelectionOwned()) {
        m_problem = QStringLiteral("another window manager runs on this display");
        return;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(openbox, {QStringLiteral("--sm-disable")});
    if (!m_process.waitForStarted(kPatienceMs)) {
        m_problem = QStringLiteral("openbox did not start: ") + m_process.errorString();
        return;
    }
    // Also stops waiting when the process exits, so an early crash doesn't cost the full timeout.
    // The second check then tells success from exit or timeout.
    if (!QTest::qWaitFor([this] { return ManagerSelectionOwned() || m_process.state() == QProcess::NotRunning; },
                         kPatienceMs)
        || !ManagerSelectionOwned())
        m_problem = QStringLiteral("openbox never took the display");
}

WindowManagerOnX::~WindowManagerOnX()
{
    // Covers the constructor's early returns, where no process was started, and an openbox that
    // has already ended.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(kPatienceMs)) {
        m_process.kill();
        m_process.waitForFinished(kPatienceMs);
    }
    // The next test may start a manager of its own.
    static_cast<void>(QTest::qWaitFor([] { return !ManagerSelectionOwned(); }, kPatienceMs));
}
