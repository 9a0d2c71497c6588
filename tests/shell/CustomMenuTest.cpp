#include "platform/QtModalPresenter.h"
#include "shell/CustomMenu.h"
#include "support/FakeGraphHost.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

void Hover(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A scripted presenter that also lets a test look at the bar, and press keys in the menu, while
// the menu is open.
struct WatchedMenus : ScriptedModalPresenter
{
    QAction* PopUp(QMenu& menu, QPoint at) override
    {
        if (whileOpen)
            whileOpen(menu);
        return ScriptedModalPresenter::PopUp(menu, at);
    }
    std::function<void(QMenu&)> whileOpen;
};

// Five menus with access letters F, V, L, G and "?", on a bar wide enough for every button.
struct MenuBar : testing::Test
{
    MenuBar()
    {
        const char* captions[] = {"&File", "&Verify", "&Layout", "&Graph", "&?"};
        for (int k = 0; k < 5; ++k) {
            menus[k] = std::make_unique<QMenu>();
            menus[k]->setTitle(QString::fromLatin1(captions[k]));
            menus[k]->addAction(QStringLiteral("item %1").arg(k));
        }
        bar = std::make_unique<CustomMenu>(
            QList<QMenu*>{menus[0].get(), menus[1].get(), menus[2].get(), menus[3].get(), menus[4].get()}, busy, modal);
        bar->resize(1000, bar->height());
        bar->show();
    }
    QPoint Centre(int k) const
    {
        return {bar->ButtonLeft(k) + CustomMenu::ButtonWidth() / 2, CustomMenu::ButtonHeight() / 2};
    }
    QString OpenedMenu() const { return modal.menuTexts.value(0); }
    // The buttons that show pressed, by index.
    QString Pressed() const
    {
        QString pressed;
        for (int k = 0; k < 5; ++k)
            if (bar->ButtonPicture(k) == CustomMenu::Picture::Down)
                pressed += QString::number(k);
        return pressed;
    }

    std::array<std::unique_ptr<QMenu>, 5> menus;
    bool busy = false;
    WatchedMenus modal;
    std::unique_ptr<CustomMenu> bar;
};

} // namespace

TEST_F(MenuBar, ADisabledMenuTakesNoPlaceInTheRow)
{
    menus[2]->menuAction()->setEnabled(false);
    bar->Initialize();
    const int w = CustomMenu::ButtonWidth();
    EXPECT_FALSE(bar->ButtonVisible(2));
    EXPECT_EQ(bar->ButtonLeft(0), 0);
    EXPECT_EQ(bar->ButtonLeft(1), w);
    EXPECT_EQ(bar->ButtonLeft(3), 2 * w);
    EXPECT_EQ(bar->ButtonLeft(4), 3 * w);
    EXPECT_EQ(bar->ControlLeftOrigin(), 4 * w * 15);
    EXPECT_EQ(bar->BackgroundLeft(), 4 * w);
}

TEST_F(MenuBar, ClickingAButtonPopsItsMenuUpUnderTheButtonPressedWhileItIsOpen)
{
    bar->Initialize();
    Hover(bar.get(), Centre(1));
    EXPECT_EQ(bar->ButtonPicture(1), CustomMenu::Picture::Hover);
    QString pressedWhileOpen;
    modal.whileOpen = [&](QMenu&) { pressedWhileOpen = Pressed(); };
    modal.chooseEntry = 0; // a command chosen
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, Centre(1));
    EXPECT_EQ(modal.menusShown, 1);
    EXPECT_EQ(OpenedMenu(), "item 1");
    EXPECT_EQ(pressedWhileOpen, "1");
    EXPECT_EQ(Pressed(), "") << "no title lit with no menu open";
}

// Each open menu: the title of the menu it opened and the buttons pressed then. The Layout menu
// is disabled, so its button is not in the row.
TEST_F(MenuBar, LeftAndRightInAnOpenMenuOpenTheNeighbourRoundTheRow)
{
    menus[2]->menuAction()->setEnabled(false);
    bar->Initialize();
    QList<int> keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left};
    QStringList opened;
    modal.whileOpen = [&](QMenu& menu) {
        opened << menu.title() + u' ' + Pressed();
        if (!keys.isEmpty())
            QTest::keyClick(&menu, static_cast<Qt::Key>(keys.takeFirst()));
    };
    bar->OpenMenu('F');
    EXPECT_EQ(opened, QStringList({"&File 0", "&Verify 1", "&Graph 3", "&? 4", "&File 0", "&? 4", "&Graph 3"}));
    EXPECT_EQ(Pressed(), "");
}

TEST_F(MenuBar, UnderTheHourglassNothingLightsUpOrOpens)
{
    bar->Initialize();
    busy = true;
    Hover(bar.get(), Centre(0));
    EXPECT_EQ(bar->ButtonPicture(0), CustomMenu::Picture::Up);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, Centre(0));
    bar->OpenMenu('F');
    EXPECT_EQ(modal.menusShown, 0);
}

TEST_F(MenuBar, AMenuDisabledSinceTheBuildIgnoresClicksOnItsButton)
{
    bar->Initialize();
    menus[3]->menuAction()->setEnabled(false);
    Hover(bar.get(), Centre(3));
    EXPECT_EQ(bar->ButtonPicture(3), CustomMenu::Picture::Up);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, Centre(3));
    EXPECT_EQ(modal.menusShown, 0);
}

TEST_F(MenuBar, OpenMenuFindsTheAccessLetter)
{
    bar->Initialize();
    struct Case
    {
        int keyCode;
        QString menu; // empty: nothing opens
    };
    for (const Case& c : {Case{219, "item 4"}, Case{'g', "item 3"}, Case{'F', "item 0"}, Case{'X', ""}}) {
        modal.menusShown = 0;
        modal.menuTexts.clear();
        bar->OpenMenu(c.keyCode);
        EXPECT_EQ(modal.menusShown, c.menu.isEmpty() ? 0 : 1) << c.keyCode;
        EXPECT_EQ(OpenedMenu(), c.menu) << c.keyCode;
    }
    menus[0]->setTitle(QStringLiteral("File")); // no access letter: cannot be opened by key
    bar->Initialize();
    modal.menusShown = 0;
    bar->OpenMenu('F');
    EXPECT_EQ(modal.menusShown, 0);
}

TEST_F(MenuBar, ANarrowBarKeepsItsBackgroundAndOrigin)
{
    bar->Initialize();
    const int origin = bar->ControlLeftOrigin();
    const int background = bar->BackgroundLeft();
    bar->resize(3 * CustomMenu::ButtonWidth(), bar->height());
    bar->Initialize();
    EXPECT_EQ(bar->ControlLeftOrigin(), origin);
    EXPECT_EQ(bar->BackgroundLeft(), background);
}

TEST_F(MenuBar, BackGroundIsClampedToTheTwoPictureSets)
{
    for (const auto& [asked, stored] : {std::pair{5, 1}, std::pair{-3, 0}, std::pair{1, 1}, std::pair{0, 0}}) {
        bar->SetBackGround(asked);
        EXPECT_EQ(bar->BackGround(), stored);
    }
}

TEST_F(MenuBar, ASecondBuildTakesTheNewCaptions)
{
    bar->Initialize();
    menus[1]->setTitle(QStringLiteral("&Verifica"));
    EXPECT_EQ(bar->ButtonCaption(1), "&Verify"); // until the next build
    bar->Initialize();
    EXPECT_EQ(bar->ButtonCaption(1), "&Verifica");
}

TEST_F(MenuBar, TheFreePartReportsTheMouseAndKeysGoToTheHost)
{
    bar->Initialize();
    int moves = 0;
    int downs = 0;
    QList<int> keys;
    QObject::connect(bar.get(), &CustomMenu::MouseMove, [&] { ++moves; });
    QObject::connect(bar.get(), &CustomMenu::MouseDown, [&] { ++downs; });
    QObject::connect(bar.get(), &CustomMenu::KeyDown, [&](int key, Qt::KeyboardModifiers) { keys << key; });
    Hover(bar.get(), Centre(0));
    Hover(bar.get(), QPoint(990, 5));
    EXPECT_EQ(bar->ButtonPicture(0), CustomMenu::Picture::Up); // leaving the buttons resets them
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(990, 5));
    QTest::keyClick(bar.get(), Qt::Key_F2);
    EXPECT_GE(moves, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(keys, QList<int>{Qt::Key_F2});
    EXPECT_EQ(modal.menusShown, 0);
}

// Opened by keys (its access letter, or Right from the open menu beside it) a menu lights its
// first item that can run, past a disabled item, a separator and a hidden item; opened by the
// mouse it lights none. Either way it drops from its button.
TEST_F(MenuBar, AMenuOpenedByKeysLightsItsFirstItemThatRuns)
{
    QMenu& verify = *menus[1];
    verify.clear();
    verify.addAction(QStringLiteral("disabled"))->setEnabled(false);
    verify.addSeparator();
    verify.addAction(QStringLiteral("hidden"))->setVisible(false);
    verify.addAction(QStringLiteral("runs"));
    verify.addAction(QStringLiteral("next"));
    bar->Initialize();
    QStringList lit;
    QList<int> keys;
    modal.whileOpen = [&](QMenu& menu) {
        lit << menu.title() + u' ' + (menu.activeAction() ? menu.activeAction()->text() : QStringLiteral("none"));
        if (!keys.isEmpty())
            QTest::keyClick(&menu, static_cast<Qt::Key>(keys.takeFirst()));
    };
    bar->OpenMenu('V');
    EXPECT_EQ(modal.shownAt, bar->mapToGlobal(QPoint(bar->ButtonLeft(1), CustomMenu::ButtonHeight())));
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, Centre(1));
    keys = {Qt::Key_Right};
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, Centre(0));
    EXPECT_EQ(lit, QStringList({"&Verify runs", "&Verify none", "&File none", "&Verify runs"}));
}

// The real menu, keys pressed in it as it stands open: Alt and the letter, then Enter runs the
// lit item; Down and Up move on from it.
TEST_F(MenuBar, EnterRunsTheItemLitByTheLetterAndTheArrowsMoveFromIt)
{
    QtModalPresenter shown;
    CustomMenu realBar({menus[0].get(), menus[1].get(), menus[2].get(), menus[3].get(), menus[4].get()}, busy, shown);
    realBar.resize(1000, realBar.height());
    realBar.show();
    QMenu& file = *menus[0];
    file.insertSeparator(file.actions().first());
    file.addAction(QStringLiteral("second"));
    QStringList ran;
    QObject::connect(&file, &QMenu::triggered, [&](QAction* item) { ran << item->text(); });
    struct Case
    {
        QList<Qt::Key> keys;
        const char* runs;
    };
    for (const Case& c : {Case{{Qt::Key_Return}, "item 0"}, Case{{Qt::Key_Down, Qt::Key_Return}, "second"},
                          Case{{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, "item 0"}}) {
        ran.clear();
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            QWidget* open = QApplication::activePopupWidget();
            if (!open)
                return;
            typist.stop();
            for (const Qt::Key key : c.keys)
                QTest::keyClick(open, key);
            if (QApplication::activePopupWidget() == open)
                open->close(); // nothing ran: the test goes on
        });
        typist.start(10);
        realBar.OpenMenu('F');
        EXPECT_EQ(ran, QStringList{c.runs}) << c.keys.size() << " keys";
    }
}
