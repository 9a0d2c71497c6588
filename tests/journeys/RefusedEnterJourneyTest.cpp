// Every box of every window and dialog of the program, found in the widget tree as it stands, with
// the texts its own rule refuses: after a refused Enter the box keeps the keyboard in the active
// window, its whole text selected to be typed over, the refusal shown (the box's mark, or a
// message), and the project and the settings as they were.
#include "app/EveryProgramDialog.h"
#include "engine/AppState.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "widgets/NumberBox.h"
#include "widgets/ResultsColours.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// The boxes of a window a person can type into, in the window's own order.
std::vector<QLineEdit*> TypeableBoxes(QWidget& window)
{
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            boxes.push_back(box);
    return boxes;
}

// The texts a box's own rule refuses, each one the box lets in key by key: for a number box a
// number below its least and above its largest (and one nearer 0 than its smallest size), a
// number not yet whole, one with two decimal separators, and the empty box where its range has no
// 0; a box of text has no rule of its own, so the empty box and a word are tried, and whatever its
// window makes of them is judged. A pen width has a rule of another kind: a width beyond 1 or 2 is
// brought back to the nearer end with a beep and taken, so it refuses nothing.
struct BoxTexts
{
    QStringList texts;
    bool refused = false; // whether the window must refuse every one of them
};

QString RefusedNumberText(double value)
{
    return QString::number(value, 'g', 9).replace(QStringLiteral("e+"), QStringLiteral("E"));
}

BoxTexts RefusedTexts(const QLineEdit& line)
{
    const auto* box = qobject_cast<const NumberBox*>(&line);
    if (!box)
        return {{QString(), QStringLiteral("x")}, false};
    const ValueRange& range = box->Range();
    if (range.lowest == TypedValueLimits::kCurveWidth.lowest && range.highest == TypedValueLimits::kCurveWidth.highest)
        return {};
    QStringList candidates;
    if (range.lowest > -1e30) {
        candidates << RefusedNumberText(range.lowest - std::max(1.0, std::abs(range.lowest)));
        if (range.lowest > 0)
            candidates << RefusedNumberText(range.lowest / 2);
    }
    if (range.tiniest > 0)
        candidates << RefusedNumberText(range.tiniest / 2);
    candidates << (range.highest < 1e15 ? RefusedNumberText(std::floor(range.highest) * 10 + 1)
                                        : QStringLiteral("9E%1").arg(std::lround(std::log10(range.highest)) + 1));
    candidates << QStringLiteral("1E") << QStringLiteral("3,074.16") << QString();
    BoxTexts texts{{}, true};
    for (const QString& text : candidates)
        if (box->Check(text) == QValidator::Intermediate && !texts.texts.contains(text))
            texts.texts << text;
    return texts;
}

// A box named for the report: its object name, else its kind and place in its window.
QString BoxName(const QLineEdit& box)
{
    if (!box.objectName().isEmpty() && !box.objectName().startsWith(QLatin1String("qt_")))
        return box.objectName();
    const QPoint at = box.mapTo(box.window(), QPoint(0, 0));
    return QStringLiteral("%1 at %2,%3").arg(QString::fromUtf8(box.metaObject()->className())).arg(at.x()).arg(at.y());
}

// Where a box stands in a dialog opened anew: the n-th typeable box of the dialog as it opens,
// or the box a click on a cell of one of its tables brings up.
struct BoxSite
{
    QString name;
    std::function<QLineEdit*(QWidget& dialog)> find;
    BoxTexts texts;
};

QTableWidget* TableOf(QWidget& dialog, int index)
{
    const QList<QTableWidget*> tables = dialog.findChildren<QTableWidget*>();
    return index < tables.size() ? tables[index] : nullptr;
}

// The box the cell's click brings up, once it has the keyboard.
QLineEdit* BoxOfCell(QTableWidget& table, int row, int column)
{
    QTableWidgetItem* item = table.item(row, column);
    if (!item || !table.isEnabled())
        return nullptr;
    table.scrollToItem(item);
    ClickOn(table.viewport(), table.visualItemRect(item).center());
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box && box->isVisible() && box->window() == table.window() && !box->isReadOnly() ? box : nullptr;
}

// Every box a dialog offers: those it shows as it opens, then those its tables' cells bring up.
std::vector<BoxSite> SitesOf(QWidget& dialog)
{
    std::vector<BoxSite> sites;
    const std::vector<QLineEdit*> shown = TypeableBoxes(dialog);
    for (std::size_t i = 0; i < shown.size(); ++i)
        sites.push_back({BoxName(*shown[i]),
                         [i](QWidget& d) {
                             const std::vector<QLineEdit*> boxes = TypeableBoxes(d);
                             return i < boxes.size() ? boxes[i] : nullptr;
                         },
                         RefusedTexts(*shown[i])});
    const QList<QTableWidget*> tables = dialog.findChildren<QTableWidget*>();
    for (int t = 0; t < tables.size(); ++t)
        for (int row = 0; row < tables[t]->rowCount(); ++row)
            for (int column = 0; column < tables[t]->columnCount(); ++column)
                if (QLineEdit* box = BoxOfCell(*tables[t], row, column))
                    sites.push_back({QStringLiteral("table %1 cell %2,%3").arg(t).arg(row).arg(column),
                                     [t, row, column](QWidget& d) {
                                         QTableWidget* table = TableOf(d, t);
                                         return table ? BoxOfCell(*table, row, column) : nullptr;
                                     },
                                     RefusedTexts(*box)});
    return sites;
}

// Types the text over the box's, key by key; an empty text by Delete.
void TypeOrEmpty(QLineEdit* box, const QString& text)
{
    TypeOverText(box, text);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
}

} // namespace

class RefusedEnterJourney : public Journey
{
protected:
    Progetto& Project() { return Running().Core().State.ProgettoCorrente; }
    VariantArray& Settings() { return Running().Core().State.Environment; }

    // Types the text over the box's and presses Enter; where the box's window refused it, the box
    // keeps the keyboard with its text selected and nothing was stored. False when the box kept
    // the text out, or the window took it (and may have closed).
    bool EnterRefused(QLineEdit* box, const QString& text, bool mustRefuse, const QString& where)
    {
        SCOPED_TRACE((where + QStringLiteral(": \"") + text + u'"').toStdString());
        TypeOrEmpty(box, text);
        if (box->text() != text)
            return false; // not a text the box lets in
        const Progetto project = Project();
        const VariantArray settings = Settings();
        const qsizetype seen = m_answers.Seen().size();
        QPointer<QLineEdit> watched(box);
        QWidget* window = box->window();
        PressKeyIn(box, Qt::Key_Return);
        const bool open = watched && window->isVisible();
        const bool message = m_answers.Seen().mid(seen).contains(QStringLiteral("QMessageBox"));
        // Where the window checks its boxes in an order of its own, a text that breaks a rule
        // between two boxes (a driver's Fa below its Fs, a tweeter below the listening height) is
        // refused at the box the first check that fails names: that box then holds the keyboard,
        // marked (the typed box may keep a mark of its own from the checks as it was typed).
        QLineEdit* refusedAt = nullptr;
        if (auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            open && focused && focused->window() == window && MarkedInvalid(*focused))
            refusedAt = focused;
        else if (open && (MarkedInvalid(*box) || message))
            refusedAt = box;
        if (refusedAt && refusedAt != box)
            m_elsewhere.insert(where + QStringLiteral(" at ") + BoxName(*refusedAt));
        ++m_entered;
        if (!refusedAt) {
            EXPECT_FALSE(mustRefuse) << (open ? "taken with no refusal shown" : "taken, and the window closed");
            return false;
        }
        ++m_refusals[window->metaObject()->className()];
        if (message)
            m_byMessage.insert(where);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, refusedAt) << "the keyboard went to "
                                    << (focus ? focus->metaObject()->className() : "nothing");
        EXPECT_EQ(QApplication::activeWindow(), window);
        EXPECT_EQ(refusedAt->selectedText().toStdString(), refusedAt->text().toStdString());
        EXPECT_EQ(RecordDifferences(project, Project()), QStringList());
        EXPECT_TRUE(Settings() == settings);
        return true;
    }

    // Each text of each box of the program's windows that stand beside the main window (the
    // filter windows, the results window with both its tabs and every graph's cursor up), Esc
    // after each.
    void RefuseInTheMainWindow(const QString& layout)
    {
        frmGrafici* results = Running().ResultsWindow().Window();
        for (int graph = 0; graph < 3; ++graph)
            results->BodeGraph1(graph).SetCursorVisible(true);
        results->pgrpVerticale().SetCursorVisible(true);
        std::set<QLineEdit*> tried;
        for (int tab : {0, 1}) {
            results->imgTab_Click(tab);
            Settle();
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible() || qobject_cast<QDialog*>(top))
                    continue;
                for (QLineEdit* box : TypeableBoxes(*top)) {
                    if (!tried.insert(box).second || !box->isVisible())
                        continue;
                    const BoxTexts texts = RefusedTexts(*box);
                    const QString where = layout + QStringLiteral(" / ") + BoxName(*box);
                    ++m_boxes[QStringLiteral("main window, ") + layout];
                    for (const QString& text : texts.texts) {
                        const QString before = box->text();
                        EnterRefused(box, text, texts.refused, where);
                        PressKeyIn(box, Qt::Key_Escape);
                        if (box->text() != before) {
                            TypeOrEmpty(box, before);
                            PressKeyIn(box, Qt::Key_Escape);
                        }
                    }
                }
            }
        }
        results->imgTab_Click(0);
        Settle();
    }

    // The dialog opened, its boxes found, then each text of each box. One dialog serves the texts of
    // a box as long as each leaves it as a fresh one would be: still open, and once the box's own
    // text is typed back, no box of it marked refused; else the next text has the dialog opened
    // anew. Each box starts in a dialog opened for it. `open` opens it with its answer given.
    void RefuseInDialog(const QString& name, const std::function<void(DialogAnswers::Answer)>& open)
    {
        std::vector<BoxSite> sites;
        open([&sites](QWidget& dialog) {
            Settle();
            sites = SitesOf(dialog);
            Close(dialog);
        });
        m_boxes[name] += static_cast<int>(sites.size());
        for (const BoxSite& site : sites) {
            const QString where = name + QStringLiteral(" / ") + site.name;
            for (qsizetype next = 0; next < site.texts.texts.size();)
                open([&, this](QWidget& dialog) {
                    ++m_openings;
                    Settle();
                    QLineEdit* box = site.find(dialog);
                    if (!box) {
                        ADD_FAILURE() << qPrintable(where) << ": not found again";
                        next = site.texts.texts.size();
                    }
                    const QString original = box ? box->text() : QString();
                    while (box && next < site.texts.texts.size()) {
                        const QString& text = site.texts.texts[next++];
                        const bool refused = EnterRefused(box, text, site.texts.refused, where);
                        if (!refused || !AsOpenedOnceTypedBack(dialog, box, original))
                            break;
                    }
                    Close(dialog);
                });
        }
    }

    // The box's own text typed back: whether the dialog stands as it opened, open, with the box
    // holding that text and no box of it marked refused.
    static bool AsOpenedOnceTypedBack(QWidget& dialog, QLineEdit* box, const QString& original)
    {
        if (!dialog.isVisible() || !box->isVisible())
            return false;
        TypeOrEmpty(box, original);
        Settle();
        if (box->text() != original)
            return false;
        const QList<QLineEdit*> boxes = dialog.findChildren<QLineEdit*>();
        return std::none_of(boxes.begin(), boxes.end(), [](const QLineEdit* b) { return MarkedInvalid(*b); });
    }

    // Esc, the dialog's own cancel; a dialog that still stands is closed.
    static void Close(QWidget& dialog)
    {
        if (!dialog.isVisible())
            return;
        if (auto* box = qobject_cast<QDialog*>(&dialog)) {
            box->reject();
            if (box->isVisible())
                box->done(QDialog::Rejected);
        } else {
            dialog.close();
        }
    }

    // A step of the new-project wizard: the steps before it confirmed with Enter, this one
    // answered, and the wizard left there (the last project comes back).
    std::function<void(DialogAnswers::Answer)> WizardStep(const QString& className)
    {
        return [this, className](DialogAnswers::Answer answer) {
            m_answers.On(className, std::move(answer));
            NewProjectWithTheWizard();
            m_answers.On(className, [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
        };
    }

    // What the walk met, for the run's trace.
    void PrintTally()
    {
        int boxes = 0;
        for (const auto& [window, count] : m_boxes) {
            std::printf("%s: %d boxes\n", qPrintable(window), count);
            boxes += count;
        }
        int refusals = 0;
        for (const auto& [window, count] : m_refusals) {
            std::printf("refused in %s: %d\n", qPrintable(window), count);
            refusals += count;
        }
        for (const QString& where : m_byMessage)
            std::printf("refused with a message: %s\n", qPrintable(where));
        for (const QString& where : m_elsewhere)
            std::printf("refused at another box: %s\n", qPrintable(where));
        std::printf("%d boxes, %d Enters, %d refused, %d dialogs opened for them\n", boxes, m_entered, refusals,
                    m_openings);
    }

    std::map<QString, int> m_boxes;
    std::map<QString, int> m_refusals;
    std::set<QString> m_byMessage;
    std::set<QString> m_elsewhere;
    int m_entered = 0;
    int m_openings = 0;
};

// The filter windows, the results window and the graphs' cursors, in the column layout and in the
// separate windows.
TEST_F(RefusedEnterJourney, EveryBoxBesideTheMainWindowKeepsTheKeyboardAfterARefusedEnter)
{
    StartProgram({SavedProject()});
    RefuseInTheMainWindow(QStringLiteral("column layout"));
    Running().Strip().Menus().mnuVisualizzaFinestre->trigger();
    Settle();
    RefuseInTheMainWindow(QStringLiteral("separate windows"));
    PrintTally();
    EXPECT_GT(m_boxes[QStringLiteral("main window, separate windows")], 10);
}

// Every dialog of the program, and each step of the new-project wizard.
TEST_F(RefusedEnterJourney, EveryBoxOfEveryDialogKeepsTheKeyboardAfterARefusedEnter)
{
    StartProgram({SavedProject()});
    for (const ProgramDialog& dialog : EveryProgramDialog(Running()))
        RefuseInDialog(dialog.name, [this, &dialog](DialogAnswers::Answer answer) {
            m_answers.OnNext(std::move(answer));
            dialog.open();
            Settle();
        });
    for (const char* step : {"frmProprieta", "frmCalcoloCrossover2", "frmSistema"})
        RefuseInDialog(QStringLiteral("wizard ") + QString::fromLatin1(step), WizardStep(QString::fromLatin1(step)));
    PrintTally();
    // The walk reached the boxes of the dialogs, the drivers table's cells among them.
    EXPECT_GT(m_boxes[QStringLiteral("drivers-table")], 20);
    EXPECT_GT(m_boxes[QStringLiteral("wizard frmSistema")], 5);
}
