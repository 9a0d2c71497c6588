#include "journeys/JourneyOnX.h"

#include "journeys/UserInput.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/frmSplashScreen.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// More than a window manager's frame round the main window takes.
constexpr int kFrameAllowance = 100;
} // namespace

void JourneyOnX::SetUpOnX(bool withManager)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs X";
    if (withManager) {
        m_manager = std::make_unique<WindowManagerOnX>();
        if (!m_manager->Installed())
            GTEST_SKIP() << m_manager->Problem().toStdString();
        ASSERT_EQ(m_manager->Problem(), QString());
    }
    ASSERT_TRUE(m_keys.Connected());
    // A blinking text cursor would make the screen and a drawing differ by a stroke.
    QApplication::setCursorFlashTime(0);
}

void JourneyOnX::StartOnTheProject(const QString& project, bool splash)
{
    m_program.reset();
    Settle();
    m_window.arguments = project.isEmpty() ? QStringList() : QStringList{project};
    if (!splash)
        m_window.arguments << QStringLiteral("/s");
    m_program = std::make_unique<Program>(m_setup, m_window);
    m_program->Start();
    mdiMainForm& main = m_program->MainWindow();
    // On a screen with room for it the main window takes the journeys' size; on a smaller one it
    // keeps the size the program gave it for that screen (and its layout), its frame then filling
    // the screen's work area, as a person sizes it there.
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const bool roomy = work.width() >= kInsideOnX.width() + kFrameAllowance
        && work.height() >= kInsideOnX.height() + kFrameAllowance;
    if (roomy)
        main.resize(kInsideOnX);
    main.show();
    if (roomy) {
        main.move(0, 0);
    } else {
        if (m_manager)
            static_cast<void>(QTest::qWaitFor(
                [&] { return main.windowHandle() && !main.windowHandle()->frameMargins().isNull(); }, kPatienceMs));
        const QMargins frame = main.windowHandle() ? main.windowHandle()->frameMargins() : QMargins();
        main.move(work.topLeft());
        main.resize(work.size().shrunkBy(frame));
        static_cast<void>(
            QTest::qWaitFor([&] { return work.contains(main.windowHandle()->frameGeometry()); }, kPatienceMs));
        Settle();
    }
    m_keys.RestThePointerIn(main);
    static_cast<void>(QTest::qWaitFor([this] { return !m_program->Splash().isVisible(); }, kPatienceMs));
    Settle();
}

bool JourneyOnX::TakesKeys(QWidget& window)
{
    if (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
        return false;
    return QApplication::activePopupWidget() == &window || m_keys.GetsTheKeys(window);
}

QWidget* JourneyOnX::OpenDialog(const char* name)
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return nullptr;
    const QString shown = dialog->objectName().isEmpty() ? QString::fromUtf8(dialog->metaObject()->className())
                                                         : dialog->objectName();
    return shown == QLatin1String(name) ? dialog : nullptr;
}

QWidget* JourneyOnX::OpenMenu(int menu)
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup == Running().Strip().Menus().mnuMenu[static_cast<std::size_t>(menu)] ? popup : nullptr;
}
