// Pasting as a person does on a Linux desktop: the real program on X (under xvfb-run, with
// QT_QPA_PLATFORM=xcb; skipped on other platforms), a middle-click into every editable text box of
// every window, and in the multi-line boxes (the project's notes) the paste keys Ctrl+V and
// Shift+Insert as well. While no X client owns the primary selection or the clipboard (a fresh
// session, or the program that last selected or copied text has quit), nothing is pasted and
// nothing changes; once another client holds text there, the text goes in where the box takes it:
// a number box takes it only where its check lets the text that results in.
#include "app/EveryProgramDialog.h"
#include "app/ProgramRoot.h"
#include "files/ui/frmProprieta.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "support/SelectionOwner.h"
#include "widgets/NumberBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QByteArray kOffered = "12";

struct Paste
{
    QString where; // the window and the box, and how
    QString before, after;
    // What the paste gave the box, before any rule of the box made something else of it (a width
    // box holds 1 or 2); nothing when it gave nothing.
    std::optional<QString> given;
    // A number box's check: whether it lets in what the paste gave, or, when nothing was given,
    // the pasted text.
    std::optional<bool> checkLetsIn;
    bool wholeText = false; // a number box: the paste replaces the whole text
};

// Whether `after` is `before` with `inserted` put in at one place.
bool InsertedOnce(const QString& before, const QString& after, const QString& inserted)
{
    if (after.size() != before.size() + inserted.size())
        return false;
    for (qsizetype at = 0; at <= before.size(); ++at)
        if (after.mid(at, inserted.size()) == inserted && after.left(at) + after.mid(at + inserted.size()) == before)
            return true;
    return false;
}

bool Editable(const QWidget& box) { return box.isVisible() && box.isEnabled(); }

// A box by its name, or by its kind and where it sits in its window; the project properties' boxes
// by the names their dialog gives them.
QString NameOf(QWidget* box)
{
    if (auto* properties = dynamic_cast<frmProprietà*>(box->window())) {
        if (box == properties->rtbNote)
            return QStringLiteral("rtbNote");
        if (box == properties->txtNomeProgetto)
            return QStringLiteral("txtNomeProgetto");
    }
    if (!box->objectName().isEmpty())
        return box->objectName();
    const QPoint at = box->mapTo(box->window(), QPoint(0, 0));
    return QStringLiteral("%1 at %2,%3").arg(QString::fromUtf8(box->metaObject()->className())).arg(at.x()).arg(at.y());
}

class PasteOnX : public ProgramRoot
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs X";
    }

    // Every editable text box of the window pasted into by a person's hand.
    void PasteIntoEveryBox(QWidget& window, const QString& name)
    {
        Settle();
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            if (!Editable(*box) || box->isReadOnly())
                continue;
            Paste paste;
            paste.where = name + QStringLiteral(" / ") + NameOf(box) + QStringLiteral(", middle-click");
            paste.before = box->text();
            const auto taken = [&paste](const QString& text) {
                if (!paste.given)
                    paste.given = text;
            };
            const QMetaObject::Connection edited = QObject::connect(box, &QLineEdit::textEdited, taken);
            ClickOn(box, box->rect().center(), Qt::MiddleButton);
            QObject::disconnect(edited);
            paste.after = box->text();
            if (const auto* number = qobject_cast<const NumberBox*>(box)) {
                // A number box holds one number: the pasted one takes the place of its text.
                paste.wholeText = true;
                paste.checkLetsIn = number->Check(paste.given.value_or(QString::fromLatin1(kOffered)))
                    != QValidator::Invalid;
            }
            m_pastes.push_back(paste);
        }
        for (QTextEdit* box : window.findChildren<QTextEdit*>()) {
            if (!Editable(*box) || box->isReadOnly())
                continue;
            const auto watch = [&](const char* how, const std::function<void()>& hand) {
                Paste paste;
                paste.where = name + QStringLiteral(" / ") + NameOf(box) + QString::fromLatin1(how);
                paste.before = box->toPlainText();
                hand();
                paste.after = box->toPlainText();
                if (paste.after != paste.before)
                    paste.given = paste.after;
                m_pastes.push_back(paste);
            };
            watch(", middle-click", [box] { ClickOn(box->viewport(), QPoint(4, 4), Qt::MiddleButton); });
            watch(", Ctrl+V", [box] { PressKeyIn(box, Qt::Key_V, Qt::ControlModifier); });
            watch(", Shift+Insert", [box] { PressKeyIn(box, Qt::Key_Insert, Qt::ShiftModifier); });
        }
        ++m_windows;
    }

    // The main window with the windows it holds (both tabs of the results window, every graph's
    // cursor panel up), then every dialog.
    void PasteEverywhere(Program& program)
    {
        frmGrafici* results = program.ResultsWindow().Window();
        for (int graph = 0; graph < 3; ++graph)
            results->BodeGraph1(graph).SetCursorVisible(true);
        results->pgrpVerticale().SetCursorVisible(true);
        for (int tab : {0, 1}) {
            results->imgTab_Click(tab);
            PasteIntoEveryBox(program.MainWindow(), QStringLiteral("main-window-tab-%1").arg(tab));
        }
        results->imgTab_Click(0);
        for (const ProgramDialog& dialog : EveryProgramDialog(program))
            EXPECT_TRUE(LookAtModal(
                m_boxCloser, dialog.open, [&](QWidget& shown) { PasteIntoEveryBox(shown, dialog.name); },
                dialog.prepare))
                << qPrintable(dialog.name);
    }

    std::vector<Paste> m_pastes;
    int m_windows = 0;
};

TEST_F(PasteOnX, EveryBoxPastesAnotherProgramsTextAndNothingWhenNoProgramOffersAny)
{
    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().resize(1280, 800);
    RunWizardConfirmingEveryStep(program, m_boxCloser);

    {
        SCOPED_TRACE("no owner");
        ASSERT_EQ(SelectionOwner::OwnerNow("PRIMARY"), XCB_NONE);
        ASSERT_EQ(SelectionOwner::OwnerNow("CLIPBOARD"), XCB_NONE);
        PasteEverywhere(program);
        // Nothing of the walk made the program an owner on the way.
        EXPECT_EQ(SelectionOwner::OwnerNow("PRIMARY"), XCB_NONE);
        EXPECT_EQ(SelectionOwner::OwnerNow("CLIPBOARD"), XCB_NONE);
        for (const Paste& paste : m_pastes) {
            EXPECT_EQ(paste.after, paste.before) << qPrintable(paste.where);
            EXPECT_FALSE(paste.given) << qPrintable(paste.where);
        }
        std::printf("With no owner: %zu pastes into the boxes of %d windows, nothing changed\n", m_pastes.size(),
                    m_windows);
    }
    const std::size_t withoutOwner = m_pastes.size();
    m_pastes.clear();
    {
        SCOPED_TRACE("another program's text");
        const SelectionOwner other(kOffered);
        ASSERT_TRUE(other.OwnsBoth());
        PasteEverywhere(program);
        int keptOut = 0;
        for (const Paste& paste : m_pastes) {
            if (paste.checkLetsIn == false) {
                // What the number box's check keeps out is not pasted.
                EXPECT_FALSE(paste.given) << qPrintable(paste.where) << ": '" << qPrintable(*paste.given) << "'";
                EXPECT_EQ(paste.after, paste.before) << qPrintable(paste.where);
                ++keptOut;
                continue;
            }
            if (paste.wholeText) {
                EXPECT_EQ(paste.given.value_or(paste.before), QString::fromLatin1(kOffered)) << qPrintable(paste.where);
                continue;
            }
            EXPECT_TRUE(InsertedOnce(paste.before, paste.given.value_or(paste.before), QString::fromLatin1(kOffered)))
                << qPrintable(paste.where) << ": '" << qPrintable(paste.before) << "' was given '"
                << qPrintable(paste.given.value_or(QStringLiteral("nothing"))) << "'";
        }
        std::printf("With another program's text: %zu pastes, %d kept out by a number box's check\n", m_pastes.size(),
                    keptOut);
    }
    EXPECT_EQ(m_pastes.size(), withoutOwner) << "the same boxes both times";
    // The notes and the project's title among them.
    for (const char* box : {"rtbNote, middle-click", "rtbNote, Ctrl+V", "rtbNote, Shift+Insert", "txtNomeProgetto"})
        EXPECT_TRUE(std::any_of(m_pastes.begin(), m_pastes.end(), [box](const Paste& paste) {
            return paste.where.contains(QLatin1String(box));
        })) << box;
    EXPECT_EQ(m_boxesShown, 0);
}

} // namespace
