#pragma once
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "shell/CustomMenu.h"

#include <QMessageBox>

// A journey with the files a person damaged: the message boxes' texts are kept, and the program
// is started and files opened as the person does.
class DamagedFileJourney : public Journey
{
protected:
    DamagedFileJourney()
    {
        m_answers.On(QStringLiteral("QMessageBox"), [this](QWidget& dialog) {
            m_messages << static_cast<QMessageBox&>(dialog).text();
            dialog.close();
        });
    }

    // The per-user folder of the settings and the last project.
    QString SettingsFolder() const { return m_home.filePath(QStringLiteral("appdata/Velto/Tarvo")); }

    // Starts the program and tells whether the start ended with the main window shown (the
    // journeys' own start shows it afterwards).
    bool StartShowsTheMainWindow()
    {
        m_program.reset();
        Settle();
        m_window.arguments = {QStringLiteral("/s")};
        m_program = std::make_unique<Program>(m_setup, m_window);
        m_program->Start();
        Settle();
        return m_program->MainWindow().isVisible();
    }

    // File > Open of the file, through the open dialog and the section choice.
    void OpenThroughTheDialogs(const QString& path)
    {
        AnswerTheOpenDialogWith(m_answers, path);
        PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_O, Qt::ControlModifier);
        Settle();
    }

    QStringList m_messages;
};
