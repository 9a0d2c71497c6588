#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <random>
#include <vector>

class QEventLoop;
class QWidget;

// Random keys and clicks over whatever the program shows, as a cat on the keyboard would give
// them: shortcuts, digits, Tab, Enter, Esc, arrows, function keys and the paste keys into the
// window that has the focus, clicks with any button anywhere on a shown control of the active
// window, menu or dialog, middle-clicks (X's paste) into its text boxes, values no box should take
// (huge, not a number, infinite) typed whole into one of them, and, where the test can, another
// program taking X's selection and clipboard or letting them go. The same seed gives the same
// events. Each event goes in from a turn of the event
// loop, so that a dialog or menu it opens gets the next events inside its own loop. File and
// colour choosers are closed as they open: they reach outside the test's folders.
class Monkey : public QObject
{
public:
    struct Figures
    {
        int events = 0;
        int restarts = 0;      // the program exited and was started again
        int dialogsClosed = 0; // choosers closed unseen
        int hiddenLoops = 0;   // dialogs out of sight whose loop still ran at the end
        QStringList typed;     // each extreme value typed, and where
        int middleClicks = 0;  // into text boxes, and of them while another program held the selection
        int middleClicksOnOthersSelection = 0;
        qint64 milliseconds = 0;
    };

    struct Program
    {
        std::function<QWidget*()> main;   // the main window now (it changes when the program starts again)
        std::function<void()> restart;    // starts the program again after it exited
        std::function<bool()> inputWaits; // the program is inside work, where the window system holds input
        // Another program takes X's primary selection and clipboard with some text (true) or lets
        // them go (false); empty where the test has no such program.
        std::function<void(bool)> otherProgramSelects;
    };
    Monkey(unsigned seed, int events, Program program);
    // Gives all the events, then closes every menu and dialog still open.
    Figures Run();

private:
    void Tick();
    void Act();
    void PressRandomKey(QWidget* window);
    void ClickSomewhere(QWidget* window);
    // Types an extreme value into a text box of the window, then Enter or Tab; false when the
    // window shows none that takes text.
    bool TypeExtremeValue(QWidget* window);
    // Middle-clicks a text box of the window; false when the window shows none that takes text.
    bool MiddleClickTextBox(QWidget* window);
    // Another program takes the selection or lets it go; false where there is none.
    bool SwitchOtherProgramsSelection();
    QWidget* Target() const;
    void Note(const QString& event);

    std::mt19937 m_random;
    int m_left;
    Program m_program;
    QTimer m_tick;
    bool m_windingDown = false;
    bool m_restarting = false; // from the program's exit until it was started again
    QEventLoop* m_outer = nullptr;
    struct Acting
    {
        QPointer<QWidget> window;
        int loopLevel;
    };
    std::vector<Acting> m_acting; // the events being given, innermost last
    bool m_done = false;
    bool m_otherProgramSelects = false;
    Figures m_figures;
};

// The last events given, for the report of a failure: they replay with the seed.
QStringList LastMonkeyEvents();
