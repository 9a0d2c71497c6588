/*
 * Turns a failed computation into a critical Yes/No box and, on Yes, passes the same failure on to
 * a replaceable callback. SegnalaErrore takes the routine and file from the shared application
 * state, so the box names whatever was last recorded there. Message builds the text from its
 * arguments alone.
 */
#include "files/ErrorReportBox.h"

#include "base/LanguageTexts.h"
#include "engine/AppState.h"
#include "files/MessageBoxService.h"

#include <utility>

namespace {

constexpr int kSendQuestion = 310;

} // namespace

ErrorReportBox::ErrorReportBox(const AppState& state, const LanguageTexts& texts, MessageBoxService& messages,
                               ReportSender send)
    : m_state(state),
      m_texts(texts),
      m_messages(messages),
      m_send(std::move(send))
{}

QString ErrorReportBox::Message(const ComputationError& error, const QString& routine, const QString& file,
                                const QString& question)
{
    const QString crlf = QStringLiteral("\r\n");
    return crlf + QStringLiteral("- Software Error n\u00B0: ") + QString::number(error.Number) + crlf
        + QStringLiteral("- Description: ") + error.Description + crlf + QStringLiteral("- Environment: ")
        + error.Source + crlf + QStringLiteral("- Routine: ") + routine + crlf + QStringLiteral("- File: ") + file
        + crlf + crlf + question;
}

void ErrorReportBox::SegnalaErrore(const ComputationError& error)
{
    QString question = m_texts.LanguageString(kSendQuestion);
    if (question.isEmpty())
        question = QStringLiteral("Do you want to send the error report?");
    // Copied before the box opens, so the report names the same routine and file as the box even
    // if the state changes while it waits.
    const QString routine = m_state.RoutineCorrente;
    const QString file = m_state.FileCorrente;
    const auto answer = m_messages.Show(Message(error, routine, file, question), MessageBoxService::Icon::Critical,
                                        MessageBoxService::Buttons::YesNo);
    // Calling an empty std::function throws, so a Yes with no sender set ends here without a
    // report.
    if (answer == MessageBoxService::Answer::Yes && m_send)
        m_send(error, routine, file);
}
