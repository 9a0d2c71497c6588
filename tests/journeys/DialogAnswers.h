#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class QWidget;

// Answers the modal dialogs that open while a journey runs, from inside their own loops, as the
// person at the keyboard would: each dialog is answered once, by the answer given for its class,
// and a dialog with no answer is closed (as Esc or its close box would). The classes of the
// dialogs seen, in order, tell a test which roads were taken.
class DialogAnswers : public QObject
{
public:
    using Answer = std::function<void(QWidget& dialog)>;

    DialogAnswers();
    void On(const QString& className, Answer answer) { m_answers[className] = std::move(answer); }
    // The next dialog that opens, whatever its class, is answered so, also a window the answers
    // have answered before that opens again (the about window is the start's splash window).
    void OnNext(Answer answer) { m_next = std::move(answer); }
    const QStringList& Seen() const { return m_seen; }
    void Forget() { m_seen.clear(); }
    // While paused, dialogs wait for whoever drives the program.
    void Pause() { m_timer.stop(); }
    void Resume() { m_timer.start(); }

private:
    void Look();

    QTimer m_timer;
    std::map<QString, Answer> m_answers;
    Answer m_next;
    std::vector<QPointer<QWidget>> m_answered;
    QStringList m_seen;
};
