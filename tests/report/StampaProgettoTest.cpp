/*
 * Prints reports from a designed project and checks what reached the recording surface: the page
 * order, headings, graphs, document steps and message boxes. A test changes the choices or the
 * project's values, calls Print from the fixture and reads the records. Tests that print more than
 * once put a fresh surface in place first, since the old records would otherwise mix with the new.
 * Headings are looked up by codes such as LS18, and FormattaComponente is also called directly.
 */
#include "ReportFixture.h"
#include "engine/NumericHelpers.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "report/StampaFiltri.h"
#include "support/LocaleScope.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {
struct ReportTest : testing::Test, ReportFixture
{
    // Matches a whole recorded text, so a longer text that merely contains the words does not
    // count.
    bool OnPage(int page, const QString& text) const { return surface.TextsOfPage(page).contains(text); }
    bool FullHeader() const { return surface.Find(QStringLiteral("Tarvo-Qs")) != nullptr; }
};

// Turns on the one box whose member pointer equals the argument and turns off the others. Null
// equals none of them, so Only(nullptr) chooses nothing. A box added to ReportChoices must be
// listed here too, or it keeps its default in these tests.
ReportChoices Only(bool ReportChoices::*chosen)
{
    ReportChoices c;
    for (bool ReportChoices::*box :
         {&ReportChoices::chkAltoparlante, &ReportChoices::chkSistema, &ReportChoices::chkAmbiente,
          &ReportChoices::chkFiltri, &ReportChoices::chkCompensazione, &ReportChoices::chkRisposteAcustiche,
          &ReportChoices::chkImpedenza, &ReportChoices::chkPolare})
        c.*box = box == chosen;
    return c;
}
}

TEST_F(ReportTest, EveryGroupOnItsOwnPageInTheFixedOrder)
{
    surface.height = 500; // room for each group on one page
    // After this call the first graph printed is BodeGraph1(0); after lbl5dB_Click, in a later
    // test, it is BodeGraph1(2).
    results->lbl50dB_Click();
    Print();
    // Five pages need only four "newPage" entries, because beginning the document opens the first.
    EXPECT_EQ(surface.log, (QStringList{"begin", "newPage", "newPage", "newPage", "newPage", "end"}));
    EXPECT_TRUE(OnPage(1, "LS96") && OnPage(1, "LS69") && OnPage(1, "LS70"));
    EXPECT_TRUE(OnPage(1, "Tarvo-Qs"));
    EXPECT_TRUE(OnPage(2, "LS18"));
    EXPECT_FALSE(OnPage(2, "Tarvo-Qs"));
    EXPECT_TRUE(OnPage(3, "LS39"));
    EXPECT_TRUE(OnPage(4, "LS43") && OnPage(4, "LS67"));
    EXPECT_TRUE(OnPage(5, "LS107"));
    ASSERT_EQ(surface.graphs.size(), 3u);
    EXPECT_EQ(surface.graphs[0].control, &results->BodeGraph1(0));
    EXPECT_EQ(surface.graphs[1].control, &results->BodeGraph1(1));
    EXPECT_EQ(surface.graphs[2].control, &results->pgrpVerticale());
    EXPECT_EQ(surface.graphs[2].request.lWidth, 100);
    EXPECT_EQ(surface.graphs[2].request.lHeight, 150);
    EXPECT_EQ(surface.documentName, m.P().Generale(GenTitolo).ToText());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ReportTest, SingleChoicesGetTheirHeaderAndNothingElse)
{
    struct Case
    {
        bool ReportChoices::*box;
        const char* heading;
        bool fullHeader;
    };
    for (const Case& c :
         {Case{&ReportChoices::chkFiltri, "LS18", false}, Case{&ReportChoices::chkSistema, "LS69", true},
          Case{&ReportChoices::chkImpedenza, "LS67", false}}) {
        // Assigning keeps the same object, which Print draws on, but drops the log, the texts and
        // the switches of the previous round.
        surface = RecordingSurface();
        Print(Only(c.box));
        SCOPED_TRACE(c.heading);
        // A group chosen alone follows its header on page 1, even one that comes late in the full
        // report.
        EXPECT_EQ(surface.log, (QStringList{"begin", "end"}));
        EXPECT_TRUE(OnPage(1, c.heading));
        EXPECT_EQ(FullHeader(), c.fullHeader);
        EXPECT_FALSE(OnPage(1, "LS96"));
        EXPECT_FALSE(OnPage(1, "LS43"));
    }
}

TEST_F(ReportTest, NothingChosenStartsNoDocument)
{
    ReportChoices none = Only(nullptr);
    Print(none);
    EXPECT_TRUE(surface.log.isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ReportTest, GridOptionReachesEveryGraph)
{
    ReportChoices c;
    c.options.OpzioneGriglia = 1;
    c.options.OpzioneBordo = false;
    Print(c);
    ASSERT_EQ(surface.graphs.size(), 3u);
    for (const auto& graph : surface.graphs) {
        EXPECT_EQ(graph.request.GridMode, 1);
        EXPECT_FALSE(graph.request.BorderMode);
    }
}

TEST_F(ReportTest, PrinterFailuresGetOneBoxSayingTheReportWasNotPrinted)
{
    surface.beginSucceeds = false;
    Print();
    // A refused start is not followed by "end", since no document was opened.
    EXPECT_EQ(surface.log, QStringList{"begin"});
    EXPECT_TRUE(surface.texts.empty());
    EXPECT_TRUE(m.state.DialogCancelled);
    EXPECT_EQ(messages.messages, QStringList{"LS317"});

    surface = RecordingSurface();
    // The second way to fail: the report is under way when page 3 is refused. The document is
    // still ended, and the user gets one box, not one for each later page.
    surface.failAfterPages = 2;
    // The boxes are recorded outside the surface, so the fresh surface did not clear them.
    messages.messages.clear();
    Print();
    EXPECT_EQ(surface.log.back(), QStringLiteral("end"));
    EXPECT_EQ(messages.messages, QStringList{"LS317"});
}

TEST_F(ReportTest, FormattaComponente)
{
    struct Case
    {
        int32_t kind;
        float value;
        const char* locale;
        QString text;
    };
    // An inductor or resistor of exactly 0 gives an empty text, but 0.004 still prints as 0.00 mH,
    // so the value is tested before rounding. CellShort and CellOpen print their number without a
    // unit, and the Italian locale brings the decimal comma.
    for (const Case& c :
         {Case{CellInductor, 0, "en_US", ""}, Case{CellResistor, 0, "en_US", ""},
          Case{CellInductor, 0.004f, "en_US", "0.00 mH"}, Case{CellShort, 2, "en_US", "2.00"},
          Case{CellOpen, 3.456f, "en_US", "3.46"}, Case{CellInductor, 1.5f, "en_US", "1.50 mH"},
          Case{CellInductor, 1.5f, "it_IT", "1,50 mH"}, Case{CellCapacitor, 2200, "en_US", "2200.00 µF"},
          Case{CellResistor, 8.2f, "en_US", "8.20 ohm"}}) {
        // Lives for one round, so each case is formatted in its own locale.
        const LocaleScope locale{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(FormattaComponente(CellaFiltro{c.kind, c.value}), c.text) << c.kind << " " << c.value;
    }
}

TEST_F(ReportTest, FiltersSectionHeadingsSchematicsAndWindowsAsBefore)
{
    m.P().Via(1).Parametro(ViaTipoFiltro) = Variant::Integer16(-1);
    // Leaves ways 0 and 2 active, which is why two schematics are expected below.
    m.P().Via(1).Attiva = RecordFalse;
    // Grabbed before printing and compared afterwards, to show that printing leaves the filter
    // windows looking as they did.
    const QImage before0 = W(0).grab().toImage();
    const QImage before2 = W(2).grab().toImage();
    Print(Only(&ReportChoices::chkFiltri));
    EXPECT_TRUE(OnPage(1, "LS80"));
    EXPECT_TRUE(OnPage(1, "LS83") && OnPage(1, "LS81"));
    // The icon, then the schematics of the two active ways.
    EXPECT_EQ(surface.pictures.size(), 3u);
    EXPECT_EQ(W(0).grab().toImage(), before0);
    EXPECT_EQ(W(2).grab().toImage(), before2);
    // The fixture counts calls of the yield callback, so a change in how often this section gives
    // way to events shows up here.
    EXPECT_EQ(yields, 15);
}

TEST_F(ReportTest, CompensationFollowsTheDriversAtPrintingTime)
{
    // Nothing is redesigned between this change and the print, so the expected 8.40 ohm has to
    // follow from the value as it stands when the report runs.
    m.P().Altoparlante(0).Parametro(ParRe) = Variant::Single(7.5f);
    Print(Only(&ReportChoices::chkCompensazione));
    const auto* first = surface.Find(QStringLiteral("8.40 ohm"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->colour, QColor(0, 0, 170));

    // This frees the recorded texts, so first must not be used from here on.
    surface = RecordingSurface();
    m.P().Altoparlante(0).Parametro(ParRe) = Variant::Single(0.0f);
    Print(Only(&ReportChoices::chkCompensazione));
    EXPECT_EQ(surface.Find(QStringLiteral("8.40 ohm")), nullptr);
    // A capacitor of zero is printed as a number, unlike the inductor and resistor of zero above,
    // which give an empty text.
    EXPECT_NE(surface.Find(QStringLiteral("0.00 µF")), nullptr);
}

// The printed polar title states the position and frequency the project holds, not texts left in
// the boxes (a refused one, or one not yet committed).
TEST_F(ReportTest, PolarTitleAndTheFineResponseGraph)
{
    m.P().Altoparlante(0).Geometria(GeoDistanza) = 150;
    m.P().Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(-15);
    m.P().Generale(GenFrequenzaRiferimento) = Variant::Single(2500);
    results->SetFRef(QString());
    // Setting text from code does not emit editingFinished. The boxes now say 1000, 1e308 and
    // 90.01 while the project holds 2500, 150 and -15, and the title must show the project's
    // values.
    results->txtFVert->setText(QStringLiteral("1000"));
    results->txtDistanza_mic[0]->setText(QStringLiteral("1e308"));
    results->txtAngolo_Orizzontale_mic[0]->setText(QStringLiteral("90.01"));
    results->lbl5dB_Click();
    Print();
    const QString title = results->pgrpVerticale().Store().PrintTitle();
    // The expected numbers are built with FormatDecimals, so the test does not fix how decimals
    // are written.
    EXPECT_TRUE(title.contains(FormatDecimals(150, 1) + QStringLiteral(" LS299"))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral(":") + FormatDecimals(-15, 1) + QStringLiteral("° - Ref.:0 dB - Freq.:")))
        << title.toStdString();
    EXPECT_TRUE(title.endsWith(FormatDecimals(2500, 2) + QStringLiteral(" Hz"))) << title.toStdString();
    EXPECT_EQ(surface.graphs[0].control, &results->BodeGraph1(2));
}

TEST_F(ReportTest, NotesFlowOntoTheNextPage)
{
    // Eighty lines of 4 mm take 320 mm, more than the 277 mm of a page, so the notes have to
    // break.
    QStringList notes;
    for (int i = 1; i <= 80; ++i)
        notes << QStringLiteral("note %1").arg(i);
    m.P().Generale(GenNote) = Variant::Text(notes.join(QStringLiteral("\r\n")));
    Print(Only(&ReportChoices::chkSistema));
    const auto* last = surface.Find(QStringLiteral("note 80"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, 2);
    // The limit is the page height of 277 less 10 mm at the bottom. Each text must end above it
    // with its full line height; the 1e-9 absorbs floating-point error from adding up lines.
    for (const auto& text : surface.texts)
        EXPECT_LE(text.at.y() + RecordingSurface::LineHeight, 267.0 + 1e-9) << text.text.toStdString();
}

// The header gives the project's date alone, in the system's short form, however it was stored.
TEST_F(ReportTest, HeaderPrintsTheShortDateWithoutTheTime)
{
    const QDateTime stored(QDate(2026, 12, 15), QTime(6, 55, 18));
    for (const QLocale& locale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale::c()}) {
        SCOPED_TRACE(qPrintable(locale.name()));
        LocaleScope scope(locale);
        // Each locale prints twice, once from a date value and once from the same moment as text
        // in that locale's short form.
        for (const Variant& date :
             {Variant::Date(stored), Variant::Text(locale.toString(stored, QLocale::ShortFormat))}) {
            m.state.ProgettoCorrente.Generale(GenData) = date;
            surface = RecordingSurface();
            Print(Only(&ReportChoices::chkSistema));
            const QString page = surface.TextsOfPage(1).join('|');
            EXPECT_TRUE(page.contains(locale.toString(stored.date(), QLocale::ShortFormat))) << qPrintable(page);
            // The stored time is 06:55:18, so ":55" would betray a time left beside the date.
            EXPECT_FALSE(page.contains(QStringLiteral(":55"))) << qPrintable(page);
        }
    }
}
