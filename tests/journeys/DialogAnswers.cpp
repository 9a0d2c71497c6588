#include "journeys/DialogAnswers.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

DialogAnswers::DialogAnswers()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswers::Look);
    m_timer.start();
}

void DialogAnswers::Look()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible())
        return;
    const auto answered = [dialog](const QPointer<QWidget>& seen) { return seen == dialog; };
    if (!m_next && std::any_of(m_answered.begin(), m_answered.end(), answered))
        return;
    m_answered.emplace_back(dialog);
    const QString className = dialog->objectName().isEmpty() ? QString::fromUtf8(dialog->metaObject()->className())
                                                             : dialog->objectName();
    m_seen << className;
    // The answer runs outside this timer's own event: a dialog it opens in turn has a loop of its
    // own, in which this timer must fire again.
    QPointer<QWidget> guard(dialog);
    const auto found = m_answers.find(className);
    Answer answer = m_next         ? std::exchange(m_next, Answer())
        : found != m_answers.end() ? found->second
                                   : Answer([](QWidget& d) { d.close(); });
    QMetaObject::invokeMethod(
        this,
        [guard, answer] {
            if (guard)
                answer(*guard);
        },
        Qt::QueuedConnection);
}
