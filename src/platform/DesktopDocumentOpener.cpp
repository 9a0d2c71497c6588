#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace {

// How often an answer that waits for the program's work looks again.
constexpr int kBusyRetryMs = 50;

} // namespace

void DesktopDocumentOpener::Open(const QString& address, Answer answer)
{
    if (m_asking.contains(address))
        return;
    m_asking.insert(address);
    // The desktop's opener takes any address and answers that it started, even when nothing will
    // show it: ask first, and start nothing that would stay out of sight.
    m_desktop.Ask(QUrl(address),
                  [this, address, answer = std::move(answer)](bool shows) { HandOn(address, shows, answer); });
}

void DesktopDocumentOpener::HandOn(const QString& address, bool shows, const Answer& answer)
{
    const ProgramState state = m_state ? m_state() : ProgramState::Ready;
    if (state == ProgramState::Busy) {
        QTimer::singleShot(kBusyRetryMs, &m_waiting,
                           [this, address, shows, answer] { HandOn(address, shows, answer); });
        return;
    }
    m_asking.remove(address);
    if (state == ProgramState::Ended)
        return;
    const bool opened = shows && QDesktopServices::openUrl(QUrl(address));
    if (answer)
        answer(opened);
}
