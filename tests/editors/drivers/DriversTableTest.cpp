#include "editors/drivers/DriversTableColumn.h"
#include "editors/drivers/LoudspeakerEditorFixture.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "engine/GeometryChain.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "results/MostraDescrizioneRiga.h"
#include "shell/language/clsLanguageSupport.h"
#include "support/CommittedNumberBox.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>

namespace {

// The drivers table over the fixture's designed three-way project (all three drivers defined).
struct DriversTable
{
    DriversTable() { Open(); }

    frmLoudspeakers& Open()
    {
        dialog = std::make_unique<frmLoudspeakers>(DriversTableServices{t.f.m.engine, t.f.windows, t.f.shared});
        dialog->show();
        return *dialog;
    }
    QTableWidget& Grid() { return *dialog->MSFlexGrid1; }
    QLineEdit& Editor() { return *dialog->Editor(); }

    // A press of the mouse on a cell, as the user chooses it.
    void Press(int row, int column)
    {
        const QRect cell = Grid().visualRect(Grid().model()->index(row, column));
        QTest::mousePress(Grid().viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Chooses a way's cell and types a text over it (an empty text deletes the cell's).
    void Type(int way, int row, const QString& text)
    {
        Press(row, frmLoudspeakers::ColumnOf(way));
        Editor().selectAll();
        if (text.isEmpty())
            QTest::keyClick(&Editor(), Qt::Key_Backspace);
        else
            QTest::keyClicks(&Editor(), text);
    }
    QString Cell(int row, int column) const { return dialog->MSFlexGrid1->item(row, column)->text(); }
    bool EditorMarked() { return frmLoudspeaker::Marked(&Editor()); }
    std::pair<int, int> Current() { return {Grid().currentRow(), Grid().currentColumn()}; }

    LoudspeakerEditorFixture t;
    std::unique_ptr<frmLoudspeakers> dialog;
};

struct Typed
{
    int way;
    int row;
    const char* text;
};

TEST(DriversTable, TheCheckMarksOnlyTheFirstRefusedCellTweeterFirst)
{
    struct Case
    {
        std::vector<Typed> typed;
        std::optional<std::pair<int, int>> refused; // way, row
    };
    const Case cases[] = {
        {{{1, 9, "120"}, {0, 8, "0"}}, std::pair{0, 8}}, // the tweeter's column is checked first
        {{{2, 4, "20000"}}, std::pair{2, 4}},            // Fs = Fa is reported on the Fs row
        {{{2, 7, "0"}}, std::pair{2, 4}},                // so is an Fa of 0
        {{{1, 7, "1000000"}}, std::pair{1, 7}},
        {{{1, 7, "999999"}}, std::nullopt},
        {{{0, 9, "59.5"}}, std::pair{0, 9}},
        {{{0, 9, "60"}, {1, 9, "110"}}, std::nullopt},
        {{{2, 10, "4.5"}}, std::pair{2, 10}},
        {{{2, 10, "-4"}, {1, 10, "4"}}, std::nullopt},
        {{{0, 11, "-5"}}, std::nullopt},
        {{{0, 11, "0"}}, std::pair{0, 11}},
        {{{1, 6, "0.4"}}, std::pair{1, 6}}, // Qms = Qts
        {{{1, 1, "   "}}, std::nullopt},
        {{{1, 1, ""}}, std::pair{1, 1}},
        {{{2, 2, "2,2"}}, std::nullopt},
        // A number followed by the unit its row's label shows reads as the number, in any letter
        // case; another quantity's unit is refused, never read as the number alone.
        {{{1, 2, "8 ohm"}, {0, 2, "8 OHM"}, {2, 4, "30 hz"}, {0, 11, "100 mm"}}, std::nullopt},
        {{{1, 2, "8 mH"}}, std::pair{1, 2}},
        {{{1, 11, "10 cm"}}, std::pair{1, 11}},
        {{{0, 5, "abc"}}, std::nullopt},     // letters are not typed: the cell keeps its number
        {{{0, 3, "0.5e"}}, std::pair{0, 3}}, // no whole number: refused, never read as its leading 0.5
        // Beyond these the driver's curves or its stored values would not be finite.
        {{{0, 2, "1000"}, {1, 3, "1000"}, {2, 11, "-36000"}}, std::nullopt},
        {{{0, 2, "1e308"}}, std::pair{0, 2}},
        {{{1, 3, "99999999999"}}, std::pair{1, 3}},
        {{{2, 4, "0.009"}}, std::pair{2, 4}},
        {{{2, 5, "0.0009"}}, std::pair{2, 5}},
        {{{2, 5, "0.005"}, {1, 2, "2000"}, {0, 2, "10000"}}, std::nullopt},
        {{{1, 2, "10000.1"}}, std::pair{1, 2}},
        {{{2, 6, "1001"}}, std::pair{2, 6}},
        {{{2, 8, "1e308"}}, std::pair{2, 8}},
        {{{0, 11, "1e308"}}, std::pair{0, 11}},
        {{{0, 11, "-36001"}}, std::pair{0, 11}},
        {{{0, 9, "-1e308"}}, std::pair{0, 9}},
    };
    for (const Case& c : cases) {
        DriversTable d;
        for (const Typed& typed : c.typed)
            d.Type(typed.way, typed.row, QString::fromLatin1(typed.text));
        QString label;
        for (const Typed& typed : c.typed)
            label += QStringLiteral("[%1,%2,'%3']").arg(typed.way).arg(typed.row).arg(typed.text);
        d.dialog->cmdOk_Click();
        ASSERT_EQ(d.t.State().DialogCancelled, c.refused.has_value()) << label.toStdString();
        if (!c.refused) {
            EXPECT_TRUE(d.dialog->isHidden()) << label.toStdString();
            continue;
        }
        const auto [way, row] = *c.refused;
        EXPECT_EQ(d.Current(), std::pair(row, frmLoudspeakers::ColumnOf(way))) << label.toStdString();
        EXPECT_TRUE(d.Editor().isVisible()) << label.toStdString();
        EXPECT_TRUE(d.EditorMarked()) << label.toStdString();
        EXPECT_EQ(d.Editor().text(), d.Cell(row, frmLoudspeakers::ColumnOf(way))) << label.toStdString();
        EXPECT_TRUE(d.dialog->isVisible()) << label.toStdString();
    }
}

// A pasted text passes the editor's check: one with a letter is not taken, and one that is no
// whole number is refused on its row, never read as its leading number.
TEST(DriversTable, APastedTextThatIsNoNumberIsRefusedOnItsRow)
{
    DriversTable d;
    d.Press(3, frmLoudspeakers::ColumnOf(0));
    const QString before = d.Cell(3, frmLoudspeakers::ColumnOf(0));
    QGuiApplication::clipboard()->setText(QStringLiteral("77abc"));
    d.Editor().selectAll();
    QTest::keyClick(&d.Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.Cell(3, frmLoudspeakers::ColumnOf(0)), before);
    QGuiApplication::clipboard()->setText(QStringLiteral("3,074.16"));
    QTest::keyClick(&d.Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.Cell(3, frmLoudspeakers::ColumnOf(0)), "3,074.16");
    d.dialog->cmdOk_Click();
    EXPECT_TRUE(d.t.State().DialogCancelled);
    EXPECT_EQ(d.Current(), std::pair(3, frmLoudspeakers::ColumnOf(0)));
    EXPECT_TRUE(d.EditorMarked());
}

TEST(DriversTable, ARefusedEmptyCellDisablesTheGridUntilATextIsTyped)
{
    DriversTable d;
    d.Type(1, 4, "");
    d.dialog->cmdOk_Click();
    ASSERT_TRUE(d.t.State().DialogCancelled);
    EXPECT_FALSE(d.Grid().isEnabled());
    EXPECT_TRUE(d.EditorMarked());
    QTest::keyClick(&d.Editor(), Qt::Key_Down); // the arrow keys do nothing then
    EXPECT_EQ(d.Current(), std::pair(4, 2));
    QTest::keyClick(&d.Editor(), Qt::Key_Return); // the editor is the only place to type: OK runs
    EXPECT_TRUE(d.dialog->isVisible());
    EXPECT_TRUE(d.Editor().isVisible());
    EXPECT_TRUE(d.EditorMarked());
    QTest::keyClicks(&d.Editor(), "250");
    EXPECT_TRUE(d.Grid().isEnabled());
    EXPECT_FALSE(d.EditorMarked());
    EXPECT_EQ(d.Cell(4, 2), "250");

    d.Type(1, 9, "120"); // a refused value that is not empty leaves the grid enabled
    d.dialog->cmdOk_Click();
    EXPECT_TRUE(d.t.State().DialogCancelled);
    EXPECT_TRUE(d.Grid().isEnabled());
    const Progetto before = d.t.P();
    QTest::keyClick(&d.Editor(), Qt::Key_Escape); // and Esc in the editor cancels the dialog
    EXPECT_FALSE(d.dialog->isVisible());
    EXPECT_TRUE(d.t.State().DialogCancelled);
    EXPECT_TRUE(d.t.P() == before) << "nothing of the table stored";
}

TEST(DriversTable, ArrowKeysMoveTheEditorWithinTheDataCells)
{
    struct Case
    {
        int row, column, key;
        int toRow, toColumn;
    };
    const Case cases[] = {
        {1, 2, Qt::Key_Up, 1, 2}, {11, 2, Qt::Key_Down, 11, 2}, {5, 1, Qt::Key_Left, 5, 1}, {5, 3, Qt::Key_Right, 5, 3},
        {5, 2, Qt::Key_Up, 4, 2}, {5, 2, Qt::Key_Down, 6, 2},   {5, 2, Qt::Key_Left, 5, 1}, {5, 2, Qt::Key_Right, 5, 3},
    };
    for (const Case& c : cases) {
        DriversTable d;
        d.Press(c.row, c.column);
        d.Editor().setCursorPosition(1);
        QTest::keyClick(&d.Editor(), static_cast<Qt::Key>(c.key));
        EXPECT_EQ(d.Current(), std::pair(c.toRow, c.toColumn)) << c.row << "," << c.column << " key " << c.key;
        EXPECT_TRUE(d.Editor().isVisible());
        EXPECT_EQ(d.Editor().text(), d.Cell(c.toRow, c.toColumn));
        const bool moved = c.toRow != c.row || c.toColumn != c.column;
        if (!moved && (c.key == Qt::Key_Left || c.key == Qt::Key_Right)) {
            EXPECT_EQ(d.Editor().cursorPosition(), c.key == Qt::Key_Left ? 0 : 2) << "the caret moves instead";
        }
        if (moved) {
            EXPECT_EQ(d.Editor().selectedText(), d.Editor().text()) << "the new cell's text is selected";
        }
    }
}

TEST(DriversTable, OnlyAChosenCellTakesTheEditorsText)
{
    DriversTable d;
    EXPECT_EQ(d.Current(), std::pair(1, 1));
    EXPECT_FALSE(d.Editor().isVisible());
    d.Press(0, 2); // a header cell, right after opening
    EXPECT_FALSE(d.Editor().isVisible());
    d.Press(3, 0);
    EXPECT_FALSE(d.Editor().isVisible());

    // The grid's own keys move the current cell: the editor goes, and its text reaches no cell
    // until a character typed on the grid opens it on the new current cell.
    d.Press(2, 1);
    const QString before = d.Cell(3, 1);
    d.Grid().setFocus();
    QTest::keyClick(&d.Grid(), Qt::Key_Down);
    ASSERT_EQ(d.Current(), std::pair(3, 1));
    EXPECT_FALSE(d.Editor().isVisible());
    QTest::keyClicks(&d.Editor(), "9");
    EXPECT_EQ(d.Cell(3, 1), before);
    QTest::keyClicks(&d.Grid(), "7");
    EXPECT_EQ(d.Cell(3, 1), "7");
    EXPECT_EQ(d.Cell(2, 1), "6.20");
}

// The keyboard alone, from the opening: the table opens with the grid holding the keyboard on the
// first data cell. The grid's own keys move the current cell without the editor; a character
// typed on a data cell opens the editor there with that character (never a jump to a cell whose
// text begins with it); F2 and Space open it on the cell's text. In the editor Enter runs OK with
// what was typed, and Esc runs Cancel, the cell's text not stored, as on the grid.
TEST(DriversTable, TheKeyboardAloneChoosesEditsAndConfirmsACell)
{
    struct Case
    {
        const char* what;
        const char* keys; // from the opening; see Press below
        std::pair<int, int> current;
        bool editorShown;
        const char* cell;  // the current cell's text afterwards (closed: the woofer's Re); none: as it was
        const char* focus; // "grid", "editor", "away" (another control) or "closed" (OK or Cancel ran)
    };
    const Case cases[] = {
        {"the grid's arrows move the current cell only", "Down Right", {2, 2}, false, nullptr, "grid"},
        {"a digit on the name opens the editor there", "Right Right 5", {1, 3}, true, "5", "editor"},
        {"a digit on Qms stays on Qms", "Down*5 2", {6, 1}, true, "2", "editor"},
        {"a letter at once starts the name", "x", {1, 1}, true, "x", "editor"},
        {"F2 opens the editor on the text", "Down F2", {2, 1}, true, nullptr, "editor"},
        {"Space opens it likewise", "Down Space", {2, 1}, true, nullptr, "editor"},
        {"a character on a header cell does nothing", "Up 5 F2", {0, 1}, false, nullptr, "grid"},
        {"Esc in the editor runs Cancel", "Down F2 7 Esc", {2, 1}, false, nullptr, "closed"},
        {"Esc in a typed cell's editor likewise", "Down 8 Esc", {2, 1}, false, nullptr, "closed"},
        {"the arrows in the editor move it", "Down 8 Down", {3, 1}, true, nullptr, "editor"},
        {"one Enter in the editor stores the cell and runs OK", "Down 8 8 Enter", {2, 1}, false, "88", "closed"},
        {"Enter on the grid runs OK", "Enter", {1, 1}, false, nullptr, "closed"},
        {"Esc on the grid runs Cancel", "Down Esc", {2, 1}, false, nullptr, "closed"},
        {"Tab leaves the grid, not its cell", "Tab", {1, 1}, false, nullptr, "away"},
    };
    const std::map<QString, int> named = {{"Down", Qt::Key_Down},  {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
                                          {"F2", Qt::Key_F2},      {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return},
                                          {"Esc", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriversTable d;
        QApplication::setActiveWindow(d.dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog.get(), kPatienceMs));
        ASSERT_EQ(QApplication::focusWidget(), &d.Grid()) << "the grid takes the keys at once";
        ASSERT_EQ(d.Current(), std::pair(1, 1));
        const Progetto before = d.t.P();
        const auto [row, column] = c.current;
        const QString cellBefore = d.Cell(row, column);
        for (const QString& word : QString::fromLatin1(c.keys).split(u' ')) {
            const QStringList parts = word.split(u'*');
            for (int n = parts.size() > 1 ? parts[1].toInt() : 1; n > 0; --n) {
                QWidget* focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr) << word.toStdString();
                if (const auto key = named.find(parts[0]); key != named.end())
                    QTest::keyClick(focus, static_cast<Qt::Key>(key->second));
                else
                    QTest::keyClicks(focus, parts[0]);
            }
        }
        if (QString::fromLatin1(c.focus) == QLatin1String("closed")) {
            EXPECT_FALSE(d.dialog->isVisible());
            EXPECT_EQ(d.t.State().DialogCancelled, QString::fromLatin1(c.keys).endsWith(QLatin1String("Esc")));
            EXPECT_EQ(d.t.P().Altoparlante(2).Parametro(ParRe),
                      c.cell ? Variant::Single(QString::fromLatin1(c.cell).toFloat())
                             : before.Altoparlante(2).Parametro(ParRe));
            continue;
        }
        EXPECT_EQ(d.Current(), c.current);
        EXPECT_EQ(d.Editor().isVisible(), c.editorShown);
        EXPECT_EQ(d.Cell(row, column), c.cell ? QString::fromLatin1(c.cell) : cellBefore);
        if (c.editorShown) {
            EXPECT_EQ(d.Editor().text(), d.Cell(row, column));
        }
        EXPECT_TRUE(d.dialog->isVisible());
        const QString focus = QString::fromLatin1(c.focus);
        if (focus == QLatin1String("away")) {
            EXPECT_NE(QApplication::focusWidget(), &d.Grid());
            EXPECT_NE(QApplication::focusWidget(), &d.Editor());
        } else {
            EXPECT_EQ(QApplication::focusWidget(),
                      focus == QLatin1String("grid") ? static_cast<QWidget*>(&d.Grid()) : &d.Editor());
        }
        EXPECT_TRUE(d.t.P() == before) << "nothing stored before OK";
    }
}

// The help box explains the cell that has the focus: the cell the table opens on; the refused cell
// OK puts in the editor, not the cell chosen before OK; the cell the grid's own keys move to.
TEST(DriversTable, TheHelpExplainsTheCellThatHasTheFocus)
{
    struct Case
    {
        const char* what;
        std::function<void(DriversTable&)> act;
        const char* help; // the start of the help box's text
    };
    const Case cases[] = {
        {"the opening, on the woofer's name", [](DriversTable&) {}, "LS211"},
        {"Qms refused with Fa chosen",
         [](DriversTable& d) {
             d.Type(1, 6, "999999");
             d.Press(7, frmLoudspeakers::ColumnOf(1));
             QTest::keyClick(&d.Editor(), Qt::Key_Return); // OK
         },
         "LS229"},
        {"dB/oct refused with Fa chosen",
         [](DriversTable& d) {
             d.Type(2, 10, "-36000");
             d.Press(7, frmLoudspeakers::ColumnOf(0));
             d.dialog->cmdOk_Click();
         },
         "LS243 (dB/oct)"},
        {"the grid's keys",
         [](DriversTable& d) {
             d.Press(6, 2);
             d.Grid().setFocus();
             QTest::keyClick(&d.Grid(), Qt::Key_Down);
         },
         "LS242 (Hz)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriversTable d;
        c.act(d);
        EXPECT_TRUE(d.dialog->rtbDescrizione->toPlainText().startsWith(QString::fromLatin1(c.help)))
            << d.dialog->rtbDescrizione->toPlainText().left(40).toStdString();
    }
}

// Each line of the box's help that ends inside a word ("manufacture / r's"), and each line wider
// than the box's room for text (a word that does not fit, cut at the edge): "" when every line
// ends at a blank, after a hyphen or after a slash ("dB/ oct"), and fits.
QStringList LinesBrokenInsideAWord(const QTextEdit& box)
{
    QStringList faults;
    QTextDocument* document = box.document();
    document->documentLayout()->blockBoundingRect(document->lastBlock()); // laid out to its end
    const qreal room = document->textWidth() - 2 * document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int end = line.textStart() + line.textLength();
            const QString shown = text.mid(line.textStart(), line.textLength());
            if (line.naturalTextWidth() > room)
                faults << QStringLiteral("wider than the box: ") + shown;
            if (end < text.size() && !text[end - 1].isSpace() && !text[end].isSpace() && text[end - 1] != u'-'
                && text[end - 1] != u'/')
                faults << shown + QStringLiteral(" / ") + text.mid(end).section(u' ', 0, 0);
        }
    }
    return faults;
}

// Every help text of both shipped languages, as the table shows it for each row, wraps at word
// ends in the box's own font: the longest words ("dell'altoparlante,", "manufacturer's") are wider
// than the box's line at the font the platform gives.
TEST(DriversTable, TheHelpWrapsAtWordEndsInBothLanguages)
{
    clsLanguageSupport shipped(TARVO_BINARY_DIR "/bin", [] { return QString("English (United States)"); });
    shipped.Initialize();
    DriversTable d;
    for (const char* file : {"english.lng", "italiano.lng"}) {
        shipped.SetLanguage(file);
        for (int k = 200; k <= 310; ++k)
            d.t.f.m.language.texts[k] = shipped.LanguageString(k);
        for (int row = 1; row < frmLoudspeakers::Rows; ++row) {
            SCOPED_TRACE(testing::Message() << file << ", row " << row);
            d.Press(row, frmLoudspeakers::ColumnOf(0));
            QApplication::processEvents(); // the scroll bar shown, the text laid out again beside it
            const QTextEdit& box = *d.dialog->rtbDescrizione;
            ASSERT_EQ(box.toPlainText().section(u'\n', 0, 0),
                      DriverHelpText(d.t.f.m.language, row).section(u'\r', 0, 0));
            EXPECT_EQ(LinesBrokenInsideAWord(box).join(QStringLiteral(" | ")).toStdString(), "")
                << "at " << box.font().pointSizeF() << " points";
            EXPECT_GE(box.font().pointSizeF(), 7.0);
        }
    }
}

TEST(DriversTable, OkStoresTheTableSynthesisesDefinedDriversAndRecomputesOnce)
{
    DriversTable d;
    // Curves that no synthesis gives, to see which drivers get new ones.
    for (int w = 0; w < WayCount; ++w)
        d.t.State().CurveAltoparlanti(w).Valore(0)(100) = -999;
    d.Type(1, 2, "0");       // the midrange loses its driver
    d.Type(2, 2, "4,4");     // the woofer's Re changes
    d.Type(0, 1, "Tweeter"); // and the tweeter's name
    d.t.f.m.turns = 0;
    d.t.f.undo.disabled = 0;
    d.t.f.m.results.wayCaptions.clear();
    d.dialog->cmdOk_Click();
    ASSERT_FALSE(d.t.State().DialogCancelled);

    const Progetto& p = d.t.P();
    EXPECT_EQ(p.Altoparlante(2).Parametro(ParRe), Variant::Single(4.4f));
    EXPECT_EQ(p.Altoparlante(0).Parametro(ParNome), Variant::Text("Tweeter"));
    EXPECT_EQ(p.Altoparlante(1).Parametro(ParRe), Variant::Single(0));
    for (int w : {0, 2}) {
        EXPECT_NE(d.t.State().CurveAltoparlanti(w).Valore(0)(100), -999) << w;
        EXPECT_EQ(p.Altoparlante(w).Definito, RecordTrue);
        EXPECT_TRUE(ControlsOf(d.t.f.W(w)).chkWayEnabled->isEnabled());
        EXPECT_TRUE(ControlsOf(d.t.f.W(w)).chkWayEnabled->isChecked());
    }
    EXPECT_EQ(d.t.State().CurveAltoparlanti(1).Valore(0)(100), -999) << "no synthesis without Re";
    const DatiAltoparlante& midrange = p.Altoparlante(1);
    for (int16_t flag :
         {midrange.Definito, midrange.CurveDisponibili, midrange.RispostaPresente, midrange.ImpedenzaPresente})
        EXPECT_EQ(flag, RecordFalse);
    EXPECT_EQ(p.Via(1).Attiva, RecordFalse);
    EXPECT_EQ(ControlsOf(d.t.f.W(1)).lblTipo->text(), "Re = 0!");
    EXPECT_FALSE(ControlsOf(d.t.f.W(1)).chkWayEnabled->isEnabled());
    EXPECT_FALSE(ControlsOf(d.t.f.W(1)).chkWayEnabled->isChecked());
    // The OK's own undo snapshot darkens Undo; a commit of a filter window would darken it again.
    EXPECT_EQ(d.t.f.undo.disabled, 1) << "the switches commit nothing";
    EXPECT_TRUE(d.t.State().CopiaProgetto == p) << "the confirmed table is what an undo goes back to";
    EXPECT_FALSE(d.t.State().AggiornamentoInCorso);
    EXPECT_EQ(d.t.f.m.turns, 1) << "one recomputation of all ways";
    EXPECT_EQ(d.t.f.m.results.wayCaptions, (std::vector<int16_t>{0, 1, 2}));
    EXPECT_FALSE(d.t.State().DialogoModaleAperto);

    // The same drivers stored by hand and followed by the chain and one recomputation.
    LoudspeakerEditorFixture twin;
    for (int16_t w = 0; w < WayCount; ++w) {
        twin.P().Altoparlante(w) = p.Altoparlante(w);
        twin.State().CurveAltoparlanti(w) = d.t.State().CurveAltoparlanti(w);
    }
    GeometryChain(twin.f.m.engine);
    for (int16_t w = 0; w < WayCount; ++w)
        VerificaAltoparlante(twin.f.m.engine, w);
    CalcolaCurve(twin.f.m.engine, -1, false);
    for (int k = 0; k < 18; ++k)
        for (int i = 0; i <= 500; i += 25)
            ASSERT_EQ(twin.f.m.response.Curves(k, i), d.t.f.m.response.Curves(k, i)) << k << " " << i;
}

TEST(DriversTable, CancelAfterARefusalLeavesTheProjectAsItWas)
{
    DriversTable d;
    d.t.P().Altoparlante(0).Definito = RecordFalse; // as a stored tweeter without curves would be
    d.Open();
    const Progetto before = d.t.P();
    const DriverCurveSet curves = d.t.State().CurveAltoparlanti;
    d.Type(2, 9, "120"); // refused in column 1, after the tweeter and midrange columns passed
    d.Type(1, 2, "0");
    d.dialog->cmdOk_Click();
    ASSERT_TRUE(d.t.State().DialogCancelled);
    EXPECT_TRUE(d.t.P() == before) << "no flags written by the check";
    d.dialog->cmdCancel_Click();
    EXPECT_TRUE(d.t.State().DialogCancelled);
    EXPECT_TRUE(d.t.P() == before);
    EXPECT_TRUE(d.t.State().CurveAltoparlanti == curves);
    EXPECT_FALSE(d.t.State().DialogoModaleAperto);
}

TEST(DriversTable, UntouchedCellsKeepTheirStoredValuesBitForBit)
{
    DriversTable d;
    VariantArray& tweeter = d.t.P().Altoparlante(0).Parametro;
    tweeter(ParLe) = Variant::Single(0.004f);
    tweeter(ParFs) = Variant::Double(1234.5678);
    tweeter(ParQa) = Variant::Text("0.7071");
    d.Open();
    EXPECT_EQ(d.Cell(3, 3), "0.00");
    const Progetto before = d.t.P();
    d.Press(3, 3); // looked at, not changed
    d.dialog->cmdOk_Click();
    ASSERT_FALSE(d.t.State().DialogCancelled);
    for (int16_t w = 0; w < WayCount; ++w)
        EXPECT_TRUE(d.t.P().Altoparlante(w).Parametro == before.Altoparlante(w).Parametro) << w;
}

} // namespace

namespace {

// The table after OK refused the midrange's Fs, written to the build folder for a look.
TEST(DriversTablePicture, ARefusedCell)
{
    DriversTable d;
    d.t.f.m.language.texts[221] = "Resonance frequency Fs";
    d.t.f.m.language.texts[304] = "Basic data of the driver.";
    d.dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog.get(), kPatienceMs));
    d.Type(1, 4, "400");
    d.Type(1, 7, "350");
    d.dialog->cmdOk_Click();
    QApplication::processEvents();
    const QImage picture = d.dialog->grab().toImage();
    picture.save(QStringLiteral(TARVO_BINARY_DIR "/drivers-table.png"));
    const QPoint editor = d.Editor().mapTo(d.dialog.get(),
                                           d.Editor().rect().center() + QPoint(d.Editor().width() / 3, 0));
    EXPECT_EQ(picture.pixelColor(editor), QColor(204, 0, 0)) << "the refused cell's editor in red";
    EXPECT_TRUE(d.dialog->rtbDescrizione->toPlainText().startsWith("Resonance frequency Fs (Hz)"))
        << "the help of the refused cell";
}

// The table as it opens: a heavy frame marks the current cell, the woofer's name, and no other; it
// stays while the cell's editor holds the keyboard, and goes once the keyboard leaves the table.
TEST(DriversTablePicture, TheCurrentCellIsMarkedWhileTheKeyboardIsInTheTable)
{
    DriversTable d;
    d.dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog.get(), kPatienceMs));
    QApplication::processEvents();
    QImage picture = d.dialog->grab().toImage();
    picture.save(QStringLiteral(TARVO_BINARY_DIR "/drivers-table-opening.png"));
    const auto cellInPicture = [&](int row, int column) {
        const QRect cell = d.Grid().visualRect(d.Grid().model()->index(row, column));
        return QRect(d.Grid().viewport()->mapTo(d.dialog.get(), cell.topLeft()), cell.size());
    };
    // Along each side of a cell, at its edge (where the cell's editor leaves it), away from the corners.
    const auto sidesAreBlack = [&](const QRect& cell) {
        const int x = cell.center().x();
        const int y = cell.center().y();
        for (const QPoint& p :
             {QPoint(x, cell.top()), QPoint(x, cell.bottom()), QPoint(cell.left(), y), QPoint(cell.right(), y)})
            if (picture.pixelColor(p) != QColor(Qt::black))
                return false;
        return true;
    };
    EXPECT_TRUE(sidesAreBlack(cellInPicture(1, 1))) << "the current cell's frame";
    for (const auto& [row, column] : {std::pair(0, 1), std::pair(1, 2), std::pair(2, 1)})
        EXPECT_FALSE(sidesAreBlack(cellInPicture(row, column))) << row << "," << column;

    struct Step
    {
        const char* what;
        std::function<void()> move;
        bool framed;
    };
    const Step steps[] = {
        {"Tab to the next control", [&] { QTest::keyClick(&d.Grid(), Qt::Key_Tab); }, false},
        {"the cell's editor opened by a click", [&] { d.Press(1, 1); }, true},
        {"Tab from the editor", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, false},
    };
    for (const Step& step : steps) {
        step.move();
        QApplication::processEvents();
        picture = d.dialog->grab().toImage();
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(sidesAreBlack(cellInPicture(1, 1)), step.framed)
            << step.what << ", the keyboard on " << (focus ? focus->metaObject()->className() : "nothing");
    }
}

} // namespace

// Every road a text takes into the cell editor of a number row, every text of the number grammar,
// in both locales, then Enter (the table's OK): the driver holds exactly the number of the text,
// or the cell is shown refused in the editor and the driver keeps its value. Up and Down move the
// editor to the next cell: no step to try.
TEST(DriversTable, OkStoresTheNumberOfEveryTextPutInByAnyRoadOrRefusesIt)
{
    struct Row
    {
        const char* name;
        int row;
        ValueRange range;
        float start;
        const char* unit; // as the row's label shows it
        // The row's own text: a number, a blank and the row's unit reads as the number.
        GrammarText partsText;
    };
    using namespace TypedValueLimits;
    const Row rows[] = {
        {"Re", 2, kRe, 6.5f, "ohm", {"8 ohm", true, 8}},
        {"Le", 3, kLe, 0.25f, "mH", {"0,5 mH", true, 0.5}},
        {"Spl", 9, kSensitivity, 89.5f, "dB", {"88 dB", true, 88}},
        {"slope", 10, kResponseSlope, 1.5f, "dB/oct", {"-1,5 dB/oct", true, -1.5}},
    };
    DriversTable d;
    CheckEveryRoadCommitsInBothLocales(rows, [&d](const Row& r, const auto& check) {
        const int parameter = DriversTableParameter(r.row);
        const auto stored = [&d, parameter] { return d.t.P().Altoparlante(0).Parametro(parameter).ToSingle(); };
        const auto open = [&d, &r, parameter](float start) -> NumberBox& {
            d.dialog.reset();
            d.t.P().Altoparlante(0).Parametro(parameter) = Variant::Single(start);
            d.Open().activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d.dialog.get(), kPatienceMs));
            d.Press(r.row, frmLoudspeakers::ColumnOf(0));
            return *d.dialog->txtEditValue;
        };
        CommittedNumberBox cell{r.name, open, PressEnter, stored, r.range, r.start};
        cell.upAndDownInBox = false;
        cell.captionUnit = QString::fromUtf8(r.unit);
        cell.readsPastBlank = true;
        cell.partsTexts = {r.partsText};
        cell.builtAnew = true;
        check(cell);
    });
}
