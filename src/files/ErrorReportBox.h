#pragma once
#include "engine/ErrorReporter.h"

#include <functional>
#include <utility>

class LanguageTexts;
class MessageBoxService;
struct AppState;

// The error reporter of the program: shows a failed computation with its number, description,
// source, routine and file, and asks whether to send an error report; on Yes it hands the report
// to `send`. The computation goes on either way.
class ErrorReportBox : public ErrorReporter
{
public:
    // What a report carries: the failure and where it happened.
    using ReportSender
        = std::function<void(const ComputationError& error, const QString& routine, const QString& file)>;

    ErrorReportBox(const AppState& state, const LanguageTexts& texts, MessageBoxService& messages,
                   ReportSender send = {});

    void SegnalaErrore(const ComputationError& error) override;
    // Where reports go once the program's upload exists.
    void SetSender(ReportSender send) { m_send = std::move(send); }

    // The text of the box: the failure, one item a line, then the question.
    static QString Message(const ComputationError& error, const QString& routine, const QString& file,
                           const QString& question);

private:
    const AppState& m_state;
    const LanguageTexts& m_texts;
    MessageBoxService& m_messages;
    ReportSender m_send;
};
