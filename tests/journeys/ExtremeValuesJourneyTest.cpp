#include "base/TypedValueLimits.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "files/ui/frmProprieta.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/frmPreferenze.h"
#include "support/RealDesignValues.h"
#include "support/WindowPeer.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What a person types into a value box to see what the program makes of it; the last is the
// largest value a filter window's box takes, which every box of the window then holds at once.
const char* const kExtremeValues[] = {"1e308", "-1e308", "99999999999",
                                      "NAN",   "INF",    "1000000000000000000000000000000"};

// Types the value into the box as a person does; where the box's key filter lets only part of it
// through, the whole value is pasted over the text instead.
void TypeOrPaste(QLineEdit* box, const QString& value)
{
    TypeOverText(box, value);
    if (box->text() != value)
        PasteOverText(box, value);
    Settle();
}

// Where a value of the project record is not a finite number.
QStringList NonFiniteValues(const Progetto& p, const QString& where)
{
    QStringList found;
    const auto values = [&found](const VariantArray& array, const QString& name) {
        for (int i = VariantArray::FirstIndex; i <= VariantArray::LastIndex; ++i)
            if (array(i).IsNumeric() && !std::isfinite(array(i).ToDouble()))
                found << QStringLiteral("%1(%2)").arg(name).arg(i);
    };
    values(p.Generale, where + QStringLiteral(" Generale"));
    values(p.Sistema.Valore, where + QStringLiteral(" Sistema"));
    for (int w = 0; w < WayCount; ++w) {
        const QString way = QStringLiteral("%1 way %2 ").arg(where).arg(w);
        values(p.Via(w).Parametro, way + QStringLiteral("Parametro"));
        values(p.Altoparlante(w).Parametro, way + QStringLiteral("driver"));
        for (float g : p.Altoparlante(w).Geometria)
            if (!std::isfinite(g))
                found << way + QStringLiteral("geometry");
        const auto cells = [&](const auto& array, const char* name) {
            for (const CellaFiltro& cell : array)
                if (!std::isfinite(cell.Valore))
                    found << way + QString::fromLatin1(name);
        };
        cells(p.Via(w).R, "R");
        cells(p.Via(w).Z, "Z");
        cells(p.Via(w).Za, "Za");
        cells(p.Via(w).Zb, "Zb");
    }
    return found;
}

// The program on a saved three-way project, with every message box's text kept: a person types
// extreme values into one box after another, commits another field and saves the project each time.
class ExtremeValues : public Journey, public testing::WithParamInterface<int>
{
protected:
    ExtremeValues()
    {
        m_project = SavedProject();
        m_answers.On(QStringLiteral("QMessageBox"), [this](QWidget& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            m_messages << box.text();
            // The save's question whether to write over the project file: Yes; any other: No.
            QAbstractButton* answer = box.button(box.text().startsWith(m_project) ? QMessageBox::Yes : QMessageBox::No);
            if (answer)
                ClickOn(answer);
            else
                box.close();
        });
        m_answers.On(QStringLiteral("QFileDialog"), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
        StartProgram({m_project});
    }

public:
    using Journey::Filter;
    using Journey::Running;
    // Ctrl+S, the proposed name taken and the question to write over it answered Yes.
    void Save() { PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_S, Qt::ControlModifier); }
    // A dialog the main window opens by a key (or `open`), in which `work` is done once it shows.
    void InDialog(const char* className, const std::function<void()>& open, const std::function<void(QWidget&)>& work)
    {
        m_answers.On(QString::fromLatin1(className), work);
        open();
        Settle();
    }
    void ByKey(int key) { PressKeyIn(&Running().Strip().CustomMenu1(), key); }

    QString m_project;
    QStringList m_messages;
    int m_boxesTyped = 0; // a row whose window never showed types into nothing
};

using Entry = std::function<void(ExtremeValues&, const QString&)>;

// A box of a modal dialog: the value typed, then OK, which reads every box; a refused OK is
// followed by Cancel.
template <class Dialog>
Entry DialogBox(const char* className, std::function<void(ExtremeValues&)> open, std::function<QLineEdit*(Dialog&)> box)
{
    return [=](ExtremeValues& j, const QString& value) {
        j.InDialog(
            className, [&] { open(j); },
            [box, value, &j](QWidget& widget) {
                QPointer<QWidget> guard(&widget);
                auto& dialog = static_cast<Dialog&>(widget);
                TypeOrPaste(box(dialog), value);
                ++j.m_boxesTyped;
                ClickOn(ControlsOf(dialog).cmdOk);
                if (guard && guard->isVisible())
                    PressKey(guard, Qt::Key_Escape);
                if (guard && guard->isVisible())
                    guard->close();
            });
    };
}

Entry CrossoverBox(std::function<QLineEdit*(frmCalcoloCrossover2&)> box)
{
    return DialogBox<frmCalcoloCrossover2>(
        "frmCalcoloCrossover2", [](ExtremeValues& j) { j.ByKey(Qt::Key_F3); }, std::move(box));
}

Entry GeometryBox(std::function<QLineEdit*(frmSistema&)> box)
{
    return DialogBox<frmSistema>(
        "frmSistema", [](ExtremeValues& j) { j.ByKey(Qt::Key_F4); }, std::move(box));
}

Entry DriverEditorBox(int way, int parameter)
{
    return DialogBox<frmLoudspeaker>(
        "frmLoudspeaker", [way](ExtremeValues& j) { ClickOn(ControlsOf(j.Filter(way)).imgSpeaker1); },
        [parameter](frmLoudspeaker& d) {
            return parameter < 0 ? ControlsOf(d).txtAngoloFuoriAsse : d.Field(parameter);
        });
}

// A cell of the drivers table: chosen with a click, then typed into the cell editor.
Entry DriversTableCell(int way, int row)
{
    return DialogBox<frmLoudspeakers>(
        "frmLoudspeakers", [](ExtremeValues& j) { j.ByKey(Qt::Key_F2); },
        [way, row](frmLoudspeakers& d) {
            QTableWidget& grid = *d.MSFlexGrid1;
            ClickOn(grid.viewport(),
                    grid.visualRect(grid.model()->index(row, frmLoudspeakers::ColumnOf(way))).center());
            return d.Editor();
        });
}

Entry PropertiesBox(std::function<QLineEdit*(frmProprietà&)> box)
{
    return DialogBox<frmProprietà>(
        "frmProprieta", [](ExtremeValues& j) { j.ByKey(Qt::Key_F7); }, std::move(box));
}

Entry PreferencesBox(std::function<QLineEdit*(frmPreferenze&)> box)
{
    return DialogBox<frmPreferenze>(
        "frmPreferenze", [](ExtremeValues& j) { j.Running().PreferencesCommand(); }, std::move(box));
}

// A box of the results window, then Enter in another of its boxes.
Entry ResultsBox(std::function<QLineEdit*(frmGrafici&)> box, std::function<QLineEdit*(frmGrafici&)> other)
{
    return [=](ExtremeValues& j, const QString& value) {
        frmGrafici& results = *j.Running().ResultsWindow().Window();
        TypeOrPaste(box(results), value);
        ++j.m_boxesTyped;
        PressKeyIn(other(results), Qt::Key_Return);
    };
}

// Every value box a filter window shows, each followed by Enter in another of them.
Entry FilterBoxes(int way)
{
    return [way](ExtremeValues& j, const QString& value) {
        std::vector<ValueBox*> shown;
        for (ValueBox* box : j.Filter(way).findChildren<ValueBox*>())
            if (box->isVisible())
                shown.push_back(box);
        ASSERT_GE(shown.size(), 2U);
        for (std::size_t b = 0; b < shown.size(); ++b) {
            TypeOrPaste(shown[b], value);
            ++j.m_boxesTyped;
            PressKeyIn(shown[(b + 1) % shown.size()], Qt::Key_Return);
        }
    };
}

struct ValueBoxRow
{
    std::string name; // the window and its box
    Entry enter;
};

std::vector<ValueBoxRow> Rows()
{
    std::vector<ValueBoxRow> rows{
        {"CrossoverUpperFrequency", CrossoverBox([](auto& d) { return ControlsOf(d).txtFt[0]; })},
        {"CrossoverLowerFrequency", CrossoverBox([](auto& d) { return ControlsOf(d).txtFt[1]; })},
        {"CrossoverPeak", CrossoverBox([](auto& d) {
             ControlsOf(d).optCompromesso->setChecked(true);
             return ControlsOf(d).txtAmpiezzaPicco;
         })},
        {"CrossoverTweeterRe", CrossoverBox([](auto& d) { return ControlsOf(d).txtRe[0]; })},
        {"CrossoverMidrangeRe", CrossoverBox([](auto& d) { return ControlsOf(d).txtRe[1]; })},
        {"CrossoverWooferRe", CrossoverBox([](auto& d) { return ControlsOf(d).txtRe[2]; })},
        {"GeometryTweeterHeight", GeometryBox([](auto& d) { return ControlsOf(d).txtAltezza_tw; })},
        {"GeometryDistance", GeometryBox([](auto& d) { return ControlsOf(d).txtDistanza_tw_mic; })},
        {"GeometryVerticalAngle", GeometryBox([](auto& d) { return ControlsOf(d).txtAngolo_Verticale_mic; })},
        {"GeometryListeningHeight", GeometryBox([](auto& d) { return ControlsOf(d).txtAltezza_mic; })},
        {"GeometryHorizontalAngle", GeometryBox([](auto& d) { return ControlsOf(d).txtAngoloOrizzontale; })},
        {"GeometryMidrangeBelowTweeter", GeometryBox([](auto& d) { return ControlsOf(d).txtDistanza_tw[1]; })},
        {"GeometryWooferBelowTweeter", GeometryBox([](auto& d) { return ControlsOf(d).txtDistanza_tw[2]; })},
        {"GeometryMidrangeOffset", GeometryBox([](auto& d) { return ControlsOf(d).txtOffset_tw[1]; })},
        {"GeometryWooferOffset", GeometryBox([](auto& d) { return ControlsOf(d).txtOffset_tw[2]; })},
        {"GeometryRoomVolume", GeometryBox([](auto& d) { return ControlsOf(d).txtVolumeAmbiente; })},
        {"GeometryRoomAbsorption", GeometryBox([](auto& d) { return ControlsOf(d).txtAssorbimentoAmbiente; })},
        {"GeometryFloorAbsorption", GeometryBox([](auto& d) { return ControlsOf(d).txtAssorbimentoPavimento; })},
        {"DriverEditorOffAxisAngle", DriverEditorBox(1, -1)},
        {"PropertiesTitle", PropertiesBox([](auto& d) { return d.txtNomeProgetto; })},
        {"PropertiesAuthor", PropertiesBox([](auto& d) { return d.txtAutore; })},
        {"PropertiesDate", PropertiesBox([](auto& d) { return d.txtData; })},
        {"PreferencesRoomVolume", PreferencesBox([](auto& d) { return d.txtVolumeAmbiente; })},
        {"PreferencesRoomAbsorption", PreferencesBox([](auto& d) { return d.txtAssorbimentoAmbiente; })},
        {"PreferencesFloorAbsorption", PreferencesBox([](auto& d) { return d.txtAssorbimentoPavimento; })},
        {"PreferencesOffAxisAngle", PreferencesBox([](auto& d) { return d.txtAngoloFuoriAsse; })},
        {"ResultsDistance",
         ResultsBox([](auto& r) { return ControlsOf(r).txtDistanza_mic[0]; },
                    [](auto& r) { return ControlsOf(r).txtFVert; })},
        {"ResultsVerticalAngle",
         ResultsBox([](auto& r) { return ControlsOf(r).txtAngolo_Verticale_mic; },
                    [](auto& r) { return ControlsOf(r).txtFVert; })},
        {"ResultsHorizontalAngle",
         ResultsBox([](auto& r) { return ControlsOf(r).txtAngolo_Orizzontale_mic[0]; },
                    [](auto& r) { return ControlsOf(r).txtFVert; })},
        {"ResultsPolarFrequency",
         ResultsBox([](auto& r) { return ControlsOf(r).txtFVert; },
                    [](auto& r) { return ControlsOf(r).txtDistanza_mic[0]; })},
        // The compensation view shows its values in labels: it has no box to type into.
        {"HighPassFilterWindow", FilterBoxes(0)},
        {"BandPassFilterWindow", FilterBoxes(1)},
        {"LowPassFilterWindow", FilterBoxes(2)},
    };
    const std::pair<int, const char*> parameters[] = {
        {ParD, "D"},     {ParRe, "Re"}, {ParFs, "Fs"}, {ParQts, "Qts"},        {ParQms, "Qms"},
        {ParSpl, "Spl"}, {ParFa, "Fa"}, {ParQa, "Qa"}, {ParPendenza, "Slope"}, {ParLe, "Le"},
    };
    for (const auto& [parameter, name] : parameters)
        rows.push_back({std::string("DriverEditor") + name, DriverEditorBox(1, parameter)});
    const char* const ways[] = {"Tweeter", "Midrange", "Woofer"};
    const char* const tableRows[] = {"", "", "Re", "Le", "Fs", "Qts", "Qms", "Fa", "Qa", "Spl", "Slope", "D"};
    for (int way = 0; way < WayCount; ++way)
        for (int row = 2; row < frmLoudspeakers::Rows; ++row)
            rows.push_back({std::string("DriversTable") + ways[way] + tableRows[row], DriversTableCell(way, row)});
    return rows;
}

const std::vector<ValueBoxRow>& TheRows()
{
    static const std::vector<ValueBoxRow> rows = Rows();
    return rows;
}

} // namespace

// Whatever a person types into a value box of any window, a commit and a save follow without a
// failed computation's box, and neither the project nor its file ever holds an infinite value or
// a NaN.
TEST_P(ExtremeValues, NoTypedValueFailsAComputationOrReachesTheFileAsInfinite)
{
    const ValueBoxRow& row = TheRows().at(static_cast<std::size_t>(GetParam()));
    for (const char* typed : kExtremeValues) {
        const QString value = QString::fromLatin1(typed);
        SCOPED_TRACE(row.name + " <- " + typed);
        m_messages.clear();
        m_boxesTyped = 0;
        row.enter(*this, value);
        EXPECT_GT(m_boxesTyped, 0);
        Save();
        for (const QString& message : m_messages)
            EXPECT_FALSE(message.contains(QStringLiteral("Software Error"))) << message.toStdString();
        EXPECT_TRUE(std::any_of(m_messages.begin(), m_messages.end(), [this](const QString& m) {
            return m.startsWith(m_project);
        })) << "the project was not saved over";
        const QStringList inMemory = NonFiniteValues(Running().Core().State.ProgettoCorrente, "project");
        EXPECT_TRUE(inMemory.isEmpty()) << inMemory.join(", ").toStdString();
        Progetto saved;
        ASSERT_TRUE(CaricaQMT(Running().Core().Files, m_project, saved));
        const QStringList inFile = NonFiniteValues(saved, "file");
        EXPECT_TRUE(inFile.isEmpty()) << inFile.join(", ").toStdString();
        const VariantArray& settings = Running().Core().State.Environment;
        for (int i = VariantArray::FirstIndex; i <= VariantArray::LastIndex; ++i)
            EXPECT_FALSE(settings(i).IsNumeric() && !std::isfinite(settings(i).ToDouble())) << "setting " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryValueBox, ExtremeValues, testing::Range(0, static_cast<int>(TheRows().size())),
                         [](const testing::TestParamInfo<int>& info) {
                             return TheRows().at(static_cast<std::size_t>(info.param)).name;
                         });

// The values of real designs, typed where a box edits their quantity, are taken: the project (or the
// settings) hold them after the commit, and no computation fails. A distance at the far end of the
// results window's range then passes the geometry dialog's OK untouched.
TEST_F(ExtremeValues, TheValuesOfRealDesignsAreTakenWhereABoxEditsThem)
{
    using namespace RealDesignValues;
    const auto row = [](const std::string& name) -> const ValueBoxRow& {
        for (const ValueBoxRow& r : TheRows())
            if (r.name == name)
                return r;
        throw std::invalid_argument(name);
    };
    const auto project = [this] { return Running().Core().State.ProgettoCorrente; };
    const auto driver = [project](int way, int index) {
        return project().Altoparlante(way).Parametro(index).ToSingle();
    };
    const auto distance = [project] { return project().Altoparlante(0).Geometria(GeoDistanza); };
    // The results window's distance, committed with Enter in its own box.
    const Entry resultsDistance = [](ExtremeValues& j, const QString& value) {
        QLineEdit* box = ControlsOf(*j.Running().ResultsWindow().Window()).txtDistanza_mic[0];
        TypeOrPaste(box, value);
        PressKeyIn(box, Qt::Key_Return);
    };
    struct Typed
    {
        std::string box;
        Entry enter;
        float value;
        std::function<float()> stored;
    };
    const Typed typed[] = {
        {"DriverEditorRe", row("DriverEditorRe").enter, kHighRe, [=] { return driver(1, ParRe); }},
        {"DriverEditorQts", row("DriverEditorQts").enter, kLowQts, [=] { return driver(1, ParQts); }},
        {"DriversTableWooferRe", row("DriversTableWooferRe").enter, kHighRe, [=] { return driver(2, ParRe); }},
        {"DriversTableTweeterQts", row("DriversTableTweeterQts").enter, kLowQts, [=] { return driver(0, ParQts); }},
        {"GeometryDistance", row("GeometryDistance").enter, kFarDistance, distance},
        {"GeometryRoomVolume", row("GeometryRoomVolume").enter, kHallVolume,
         [=] { return project().Sistema.Valore(SisVolumeAmbiente).ToSingle(); }},
        {"PreferencesRoomVolume", row("PreferencesRoomVolume").enter, kHallVolume,
         [this] { return Running().Core().State.Environment(EnvVolumeAmbiente).ToSingle(); }},
        {"ResultsDistance", resultsDistance, kFarDistance, distance},
        {"ResultsDistance", resultsDistance, static_cast<float>(TypedValueLimits::kListeningDistance.highest),
         distance},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.box + " <- " + std::to_string(t.value));
        m_messages.clear();
        t.enter(*this, QString::number(static_cast<double>(t.value)));
        EXPECT_EQ(t.stored(), t.value);
        EXPECT_EQ(m_messages, QStringList());
    }
    // The farthest distance is in the project: F4 and OK close the dialog and keep it.
    bool shown = false;
    InDialog(
        "frmSistema", [this] { ByKey(Qt::Key_F4); },
        [&shown](QWidget& dialog) {
            shown = true;
            ClickOn(ControlsOf(static_cast<frmSistema&>(dialog)).cmdOk);
            EXPECT_FALSE(dialog.isVisible()) << "OK refused";
            if (dialog.isVisible())
                PressKey(&dialog, Qt::Key_Escape);
        });
    EXPECT_TRUE(shown);
    EXPECT_EQ(distance(), TypedValueLimits::kListeningDistance.highest);
    EXPECT_EQ(m_messages, QStringList());
}
