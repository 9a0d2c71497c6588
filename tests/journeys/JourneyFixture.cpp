#include "journeys/JourneyFixture.h"

#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmSistema.h"
#include "files/QmtProjectFile.h"
#include "files/ui/frmProprieta.h"
#include "files/ui/frmSceltaSezioni.h"
#include "journeys/UserInput.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

void AnswerTheOpenDialogWith(DialogAnswers& answers, const QString& path)
{
    answers.On(QStringLiteral("QFileDialog"), [path](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, path);
        PressKey(&dialog, Qt::Key_Return);
    });
    answers.On(QStringLiteral("frmSceltaSezioni"),
               [](QWidget& dialog) { ClickOn(static_cast<frmSceltaSezioni&>(dialog).cmdOk); });
}

void AnswerTheSaveDialogWith(DialogAnswers& answers, const QString& path)
{
    answers.On(QStringLiteral("QFileDialog"), [path](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, path);
        PressKey(&dialog, Qt::Key_Return);
    });
}

Journey::Journey()
{
    // The journeys answer the dialogs themselves.
    m_boxCloser.stop();
    // Enter takes each dialog's default button, as a person confirming the proposals would.
    for (const char* name : {"frmProprieta", "frmCalcoloCrossover2", "frmSistema"})
        m_answers.On(QString::fromUtf8(name), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
    // A question whether to save the project first: No.
    m_answers.On(QStringLiteral("QMessageBox"), [](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        if (QAbstractButton* no = box.button(QMessageBox::No))
            ClickOn(no);
        else
            box.close();
    });
}

Journey::~Journey()
{
    m_program.reset();
    Settle();
}

Program& Journey::StartProgram(const QStringList& arguments, QSize size)
{
    m_program.reset();
    Settle();
    m_window.arguments = arguments;
    m_window.arguments << QStringLiteral("/s");
    m_program = std::make_unique<Program>(m_setup, m_window);
    m_program->Start();
    m_program->MainWindow().resize(size);
    m_program->MainWindow().show();
    QApplication::setActiveWindow(&m_program->MainWindow());
    Settle();
    return *m_program;
}

void Journey::ExitProgram()
{
    m_program->MainWindow().close();
    Settle();
    m_program.reset();
    Settle();
}

void Journey::NewProjectWithTheWizard()
{
    PressKeyIn(&m_program->Strip().CustomMenu1(), Qt::Key_N, Qt::ControlModifier);
    Settle();
}

QString Journey::SavedProject()
{
    const QString path = m_home.filePath(QStringLiteral("three-way.qmt"));
    StartProgram();
    NewProjectWithTheWizard();
    EXPECT_TRUE(SalvaQMT(m_program->Core().Files, path, m_program->Core().State.ProgettoCorrente));
    m_program.reset();
    Settle();
    return path;
}

void Journey::InDialog(const char* className, const std::function<void()>& open, std::function<void(QWidget&)> work)
{
    m_answers.On(QString::fromLatin1(className), std::move(work));
    open();
    m_answers.On(QString::fromLatin1(className), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
}

void Journey::InDialog(const char* className, int key, std::function<void(QWidget&)> work)
{
    InDialog(
        className, [this, key] { PressKeyIn(&m_program->Strip().CustomMenu1(), key); }, std::move(work));
}

void Journey::ConfirmTheCrossoverDesignWithOk()
{
    m_answers.On(QStringLiteral("frmCalcoloCrossover2"),
                 [](QWidget& dialog) { ClickOn(ControlsOf(static_cast<frmCalcoloCrossover2&>(dialog)).cmdOk); });
}

bool Journey::ChooseTheLayoutItemByMouse()
{
    CustomMenu& bar = Running().Strip().CustomMenu1();
    QMenu* view = Running().Strip().Menus().mnuMenu[MainMenus::ViewMenu];
    QAction* item = Running().Strip().Menus().mnuVisualizzaFinestre;
    bool clicked = false;
    QTimer chooser;
    chooser.setInterval(20);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (clicked || QApplication::activePopupWidget() != view || !view->windowHandle()
            || !view->windowHandle()->isExposed())
            return;
        clicked = true;
        ClickOn(view, view->actionGeometry(item).center());
    });
    chooser.start();
    ClickOn(
        &bar,
        QPoint(bar.ButtonLeft(MainMenus::ViewMenu) + CustomMenu::ButtonWidth() / 2, CustomMenu::ButtonHeight() / 2));
    chooser.stop();
    return clicked;
}

frmFiltro& Journey::Filter(int way)
{
    frmFiltro* window = m_program->FilterWindows().FinestraFiltro(way);
    EXPECT_NE(window, nullptr) << way;
    return *window;
}

QPoint Journey::EmptyPointOf(QWidget& window)
{
    for (int y = window.height() / 2; y < window.height() - 4; y += 3)
        for (int x = window.width() / 3; x < window.width() - 4; x += 3)
            if (!window.childAt(x, y))
                return {x, y};
    ADD_FAILURE() << "no empty point in " << window.metaObject()->className();
    return window.rect().center();
}
