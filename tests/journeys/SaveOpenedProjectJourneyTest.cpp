#include "files/QmtProjectFile.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "shell/CustomMenu.h"
#include "support/FileBytes.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>

// Ctrl+S on a project opened from a file named in lower case proposes that file as it is spelled:
// the save asks before writing over it and writes it, and no second file whose name differs only
// in case (the save dialog's default extension) appears beside it. A different project that a
// sample folder holds under that other spelling stays as it was.
TEST_F(Journey, CtrlSOnALowerCaseProjectFileWritesThatFileAfterTheQuestionAndNoTwin)
{
    const QString project = SavedProject();
    const QString otherSpelling = m_home.filePath(QStringLiteral("three-way.QMT"));
    const QByteArray beside = "another project kept beside";
    ASSERT_TRUE(WriteFileBytes(otherSpelling, beside));
    QStringList questions;
    m_answers.On(QStringLiteral("QFileDialog"), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
    m_answers.On(QStringLiteral("QMessageBox"), [&questions](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        questions << box.text();
        ClickOn(box.button(QMessageBox::Yes));
    });
    StartProgram({project});
    m_answers.Forget();
    Progetto& open = Running().Core().State.ProgettoCorrente;
    open.Sistema.Valore(SisVolumeAmbiente) = Variant::Single(77); // a change the file will show

    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(m_answers.Seen(), (QStringList{"QFileDialog", "QMessageBox"}));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(project + u'\n')) << questions[0].toStdString();
    Progetto saved;
    ASSERT_TRUE(CaricaQMT(Running().Core().Files, project, saved));
    EXPECT_EQ(saved.Sistema.Valore(SisVolumeAmbiente).ToDouble(), 77.0);
    EXPECT_EQ(ReadFileBytes(otherSpelling), beside);
    EXPECT_EQ(QDir(m_home.path()).entryList({QStringLiteral("three-way.*")}, QDir::Files, QDir::Name),
              (QStringList{"three-way.QMT", "three-way.qmt"}));
    EXPECT_EQ(Running().Core().State.FileProgettoCorrente, project);
    EXPECT_EQ(open.Generale(GenTitolo).ToText(), "three-way");
}
