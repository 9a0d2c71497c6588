#pragma once
#include "platform/DesktopShowsInWindow.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

// Opens a document, web address or mail link with the program the system associates with it.
class DocumentOpener
{
public:
    // Whether the address was opened: false, with nothing started, when the system has no program
    // that would show it in a window.
    using Answer = std::function<void(bool opened)>;

    virtual ~DocumentOpener() = default;
    // Hands the address on and returns at once; `answer` (may be empty) is called once the system
    // has said whether it shows the address, which may come later, from the event loop.
    virtual void Open(const QString& address, Answer answer) = 0;
};

// The platform's own opener (the desktop's associated program or browser). The desktop is asked
// first whether it would show the address, beside the event loop, and the address opened with its
// answer (see ProgramState for when). A second request for an address still being asked about is
// the same request: it gets no answer of its own.
class DesktopDocumentOpener : public DocumentOpener
{
public:
    // Where the program stands when an answer comes. Busy: inside work whose turns of the event
    // loop take no input; the answer, which may open a box, waits until the work is over. Ended:
    // the main window has closed; what is still being asked about is neither opened nor answered.
    enum class ProgramState { Ready, Busy, Ended };

    void Open(const QString& address, Answer answer) override;
    void SetProgramState(std::function<ProgramState()> state) { m_state = std::move(state); }
    // Whether an address waits for the desktop's answer.
    bool Asking() const { return !m_asking.isEmpty(); }

private:
    void HandOn(const QString& address, bool shows, const Answer& answer);

    DesktopShowsInWindow m_desktop;
    QObject m_waiting; // the answers that wait for the program's work; gone with the opener
    QSet<QString> m_asking;
    std::function<ProgramState()> m_state;
};
