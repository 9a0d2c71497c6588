#include "base/TypedValueLimits.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "results/TabImage.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/frmPreferenze.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxText.h"

#include <QAction>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

// A box shows one text for one stored value, whichever road brought the value there: the start
// with the project, Esc and an untouched Enter in the box, Up then Down, a refused text in the box
// and Enter beside it, the refresh after the project was restored, the language switched there and
// back, the separate windows, and the project saved and opened again. Every value comes in through the project file, so
// that the box is asked to show exactly the generated value.

namespace {

// How many values each box is asked to show: every round starts the program and walks every road,
// about two seconds a round in the results window and one where the dialogs open on every road.
constexpr std::size_t kValuesPerBox = 6;
constexpr std::size_t kValuesPerDialogBox = 4;

// The values a box may be asked to show: the ends of its range, the halves of its last shown digit
// beside them, and around each power of ten in the range the fractions that round differently in
// one, two and no decimals (x.5, x.05, x.005, x.25, x.45, x.001 and just below), with their
// negatives where the range has them; singles, as the project holds them, in ascending order.
std::vector<float> CandidateValues(const ValueRange& range, int decimals)
{
    const double half = 0.5 * std::pow(10.0, -decimals);
    std::vector<double> candidates{range.lowest,         range.highest, range.lowest + half,
                                   range.highest - half, 0.001,         range.tiniest};
    for (double power = 1; power <= std::min(range.highest, 1e7); power *= 10)
        for (const double offset : {0.5, 0.05, 0.005, 0.25, 0.45, 0.001, -0.05, -0.005, half, -half})
            for (const double sign : {1.0, -1.0})
                candidates.push_back(sign * (power + offset));
    std::set<float> values;
    for (const double candidate : candidates)
        if (range.Holds(candidate) && candidate != 0)
            values.insert(static_cast<float>(candidate));
    return {values.begin(), values.end()};
}

// `count` of the candidates spread evenly over them, both ends of the range among them.
std::vector<float> GeneratedValues(const ValueRange& range, int decimals, std::size_t count = kValuesPerBox)
{
    const std::vector<float> candidates = CandidateValues(range, decimals);
    if (candidates.size() <= count)
        return candidates;
    std::vector<float> values;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(candidates[i * (candidates.size() - 1) / (count - 1)]);
    return values;
}

// One box of the program that shows a stored value: where it is, how the value is put into the
// project and read from it, and the one text the program writes for it.
struct ShownBox
{
    QString name;
    std::function<NumberBox*(Program&)> box;
    std::function<void(Progetto&, float)> store;
    std::function<float(const Progetto&)> stored;
    std::function<QString(const NumberBox&, float)> text;
    std::vector<float> values;
    bool steps = false; // Up and Down step the value
    // A text beyond the range that the box takes and its Enter refuses, and the box whose Enter
    // then commits the listening position, which brings back the stored value where a text was
    // refused (none for a box without).
    QString refused;
    std::function<NumberBox*(Program&)> neighbour;
};

frmGrafici* ResultsOf(Program& program) { return program.ResultsWindow().Window(); }

// A box of the results window, written by its own rule.
std::function<NumberBox*(Program&)> InResults(std::function<NumberBox*(frmGraficiControls&)> of)
{
    return [of](Program& program) -> NumberBox* {
        frmGrafici* window = ResultsOf(program);
        return window ? of(ControlsOf(*window)) : nullptr;
    };
}

// A box of the results window, written by its own rule; a listening box with the text its Enter
// refuses and the box that commits the position beside it.
ShownBox ResultsValueBox(QString name, std::function<NumberBox*(frmGraficiControls&)> of,
                         std::function<void(Progetto&, float)> store, std::function<float(const Progetto&)> stored,
                         const ValueRange& range, int decimals,
                         std::function<NumberBox*(frmGraficiControls&)> neighbour = {})
{
    ShownBox box{std::move(name),
                 InResults(std::move(of)),
                 std::move(store),
                 std::move(stored),
                 [](const NumberBox& box, float value) { return box.TextFor(value); },
                 GeneratedValues(range, decimals),
                 false,
                 {},
                 {}};
    if (neighbour) {
        box.refused = QString::number(range.highest * 10, 'f', 0);
        box.neighbour = InResults(std::move(neighbour));
    }
    return box;
}

// The series cell of position 1 of each way, an element of the kind given, with the window's one
// text for a cell. The three ways share the values of one box, each taking every third.
ShownBox FilterCellBox(int way, int32_t kind)
{
    const auto cell = [way](Progetto& project) -> CellaFiltro& { return project.Via(way).Z(1); };
    const std::vector<float> all = GeneratedValues(TypedValueLimits::kCellValue, 2, WayCount * kValuesPerBox);
    std::vector<float> values;
    for (std::size_t i = static_cast<std::size_t>(way); i < all.size(); i += WayCount)
        values.push_back(all[i]);
    return {QStringLiteral("filter %1 cell Z1").arg(way),
            [way](Program& program) -> NumberBox* {
                frmFiltro* window = program.FilterWindows().FinestraFiltro(way);
                return window ? ControlsOf(*window).txtZ[1] : nullptr;
            },
            [cell, kind](Progetto& project, float value) {
                cell(project).Tipo = kind;
                cell(project).Valore = value;
            },
            [way](const Progetto& project) { return project.Via(way).Z(1).Valore; },
            [kind](const NumberBox&, float value) { return ShownValueText(value, kind).value_or(QString()); },
            values,
            true,
            {},
            {}};
}

std::vector<ShownBox> Boxes()
{
    using namespace TypedValueLimits;
    const auto distance = [](Progetto& p, float v) { p.Altoparlante(0).Geometria(GeoDistanza) = v; };
    const auto storedDistance = [](const Progetto& p) { return p.Altoparlante(0).Geometria(GeoDistanza); };
    const auto horizontal = [](Progetto& p, float v) { p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(v); };
    const auto storedHorizontal = [](const Progetto& p) { return p.Sistema.Valore(SisAngoloOrizzontale).ToSingle(); };
    const auto distanceBox = [](frmGraficiControls& c) { return c.txtDistanza_mic[0]; };
    const auto verticalBox = [](frmGraficiControls& c) { return c.txtAngolo_Verticale_mic; };
    std::vector<ShownBox> boxes{
        ResultsValueBox(QStringLiteral("listening distance"), distanceBox, distance, storedDistance, kListeningDistance,
                        0, verticalBox),
        ResultsValueBox(
            QStringLiteral("polar tab's listening distance"),
            [](frmGraficiControls& c) { return c.txtDistanza_mic[1]; }, [](Progetto&, float) {}, storedDistance,
            kListeningDistance, 0, verticalBox),
        ResultsValueBox(
            QStringLiteral("horizontal angle"), [](frmGraficiControls& c) { return c.txtAngolo_Orizzontale_mic[0]; },
            horizontal, storedHorizontal, kListeningAngle, 1, distanceBox),
        ResultsValueBox(
            QStringLiteral("polar tab's horizontal angle"),
            [](frmGraficiControls& c) { return c.txtAngolo_Orizzontale_mic[1]; }, [](Progetto&, float) {},
            storedHorizontal, kListeningAngle, 1, distanceBox),
        ResultsValueBox(
            QStringLiteral("vertical angle"), verticalBox,
            [](Progetto& p, float v) {
                p.Sistema.Valore(SisAngoloVerticale) = Variant::Single(v);
                p.Altoparlante(0).Geometria(GeoAngoloVerticale) = v;
            },
            [](const Progetto& p) { return p.Sistema.Valore(SisAngoloVerticale).ToSingle(); }, kListeningAngle, 1,
            distanceBox),
    };
    ShownBox polar = ResultsValueBox(
        QStringLiteral("polar frequency"), [](frmGraficiControls& c) { return c.txtFVert; },
        [](Progetto& p, float v) { p.Generale(GenFrequenzaRiferimento) = Variant::Single(v); },
        [](const Progetto& p) { return p.Generale(GenFrequenzaRiferimento).ToSingle(); }, kPolarFrequency, 1);
    polar.text = [](const NumberBox&, float value) { return frmGrafici::PolarFrequencyText(value); };
    polar.steps = true;
    boxes.push_back(std::move(polar));
    boxes.push_back(FilterCellBox(0, CellCapacitor));
    boxes.push_back(FilterCellBox(1, CellInductor));
    boxes.push_back(FilterCellBox(2, CellInductor));
    return boxes;
}

class ShownTextRoads : public Journey, public testing::WithParamInterface<const char*>
{
protected:
    Progetto& Project() { return Running().Core().State.ProgettoCorrente; }

    // Each box against the one text of the value the project now holds, and the value it stands for.
    void ExpectOneText(const std::vector<ShownBox>& boxes, const QString& road)
    {
        for (const ShownBox& b : boxes) {
            NumberBox* box = b.box(Running());
            if (!box)
                continue;
            const float stored = b.stored(Project());
            ExpectShows(*box, stored, b.text(*box, stored), road + QStringLiteral(", ") + b.name);
        }
    }

    // The box where a person can type into it: its tab brought to the front where it has one.
    NumberBox* Reached(const std::function<NumberBox*(Program&)>& of)
    {
        NumberBox* box = of(Running());
        if (box && !box->isVisible())
            if (frmGrafici* results = ResultsOf(Running()))
                for (TabImage* tab : ControlsOf(*results).imgTab)
                    if (tab && tab->isVisible() && !box->isVisible())
                        ClickOn(tab);
        return box && box->isVisible() && box->isEnabled() ? box : nullptr;
    }

    // The roads of one round, from the start with the project that holds the round's values.
    void WalkTheRoads(const std::vector<ShownBox>& boxes, const QString& path, const QString& reopened)
    {
        StartProgram({path});
        ExpectOneText(boxes, QStringLiteral("start"));
        for (const ShownBox& b : boxes) {
            if (NumberBox* box = Reached(b.box)) {
                PressKeyIn(box, Qt::Key_Escape);
                ExpectOneText(boxes, QStringLiteral("Esc in the ") + b.name);
            }
            if (NumberBox* box = Reached(b.box)) {
                PressKeyIn(box, Qt::Key_Return);
                ExpectOneText(boxes, QStringLiteral("untouched Enter in the ") + b.name);
            }
            if (NumberBox* box = Reached(b.box); b.steps && box) {
                PressKeyIn(box, Qt::Key_Up);
                ExpectOneText(boxes, QStringLiteral("Up in the ") + b.name);
                if ((box = Reached(b.box)))
                    PressKeyIn(box, Qt::Key_Down);
                ExpectOneText(boxes, QStringLiteral("Up, Down in the ") + b.name);
            }
            if (NumberBox* box = Reached(b.box); box && b.neighbour) {
                TypeWhole(box, b.refused);
                PressKeyIn(box, Qt::Key_Return);
                if (NumberBox* neighbour = Reached(b.neighbour))
                    PressKeyIn(neighbour, Qt::Key_Return);
                ExpectOneText(boxes, QStringLiteral("a refused text in the %1, Enter beside it").arg(b.name));
            }
        }
        // The project restored as a whole, which refreshes every window.
        if (ImageControl* undo = ControlsOf(*ResultsOf(Running())).imgUndo; undo->isVisible() && undo->isEnabled()) {
            ClickOn(undo);
            ExpectOneText(boxes, QStringLiteral("undo"));
        }
        for (const int flag : {1, 0}) {
            ClickOn(Running().Strip().picFlag(flag));
            Settle();
            ExpectOneText(boxes, flag == 1 ? QStringLiteral("Italiano") : QStringLiteral("English"));
        }
        if (QAction* separate = Running().Strip().Menus().mnuVisualizzaFinestre; separate->isEnabled()) {
            separate->trigger();
            Settle();
            ExpectOneText(boxes, QStringLiteral("separate windows"));
        }
        SaveWithCtrlS(reopened);
        OpenWithCtrlO(reopened);
        ExpectOneText(boxes, QStringLiteral("saved and opened again"));
    }

    // The locale the test runs in: the C locale or the Italian one.
    QLocale ParamLocale() const
    {
        return QString::fromLatin1(GetParam()) == QStringLiteral("C") ? QLocale::c() : LocaleScope::Italian();
    }

    // Round k gives each box its k-th value, the short lists starting over: as many rounds as the
    // longest list has values.
    template <typename Box>
    static std::size_t Rounds(const std::vector<Box>& boxes)
    {
        std::size_t rounds = 0;
        for (const Box& b : boxes)
            rounds = std::max(rounds, b.values.size());
        return rounds;
    }

    // The program started on the journey's designed project, which the rounds change.
    Progetto StartOnTheDesign()
    {
        StartProgram({SavedProject()});
        return Project();
    }

    // The box shows the one text of the stored value, and stands for exactly that value.
    void ExpectShows(const NumberBox& box, float stored, const QString& text, const QString& where)
    {
        const std::optional<float> value = box.Value();
        if (box.ShownText() != text || !value || *value != stored)
            m_faults << QStringLiteral("%1: shows '%2' (standing for %3) for %4, its text '%5'")
                            .arg(where, box.ShownText(),
                                 value ? QString::number(*value, 'g', 9) : QStringLiteral("nothing"))
                            .arg(static_cast<double>(stored), 0, 'g', 9)
                            .arg(text);
    }

    // The faults found since the first of this round say which round they come from.
    void NameTheRound(int firstOfTheRound, std::size_t round)
    {
        for (int i = firstOfTheRound; i < m_faults.size(); ++i)
            m_faults[i].prepend(QStringLiteral("round %1, ").arg(round));
    }

    QStringList m_faults;
};

TEST_P(ShownTextRoads, EveryBoxShowsTheOneTextOfItsStoredValueOnEveryRoad)
{
    const LocaleScope scope(ParamLocale());
    const std::vector<ShownBox> boxes = Boxes();
    const std::size_t rounds = Rounds(boxes);
    const QString path = m_home.filePath(QStringLiteral("values.qmt"));
    const QString reopened = m_home.filePath(QStringLiteral("reopened.tarvo"));
    const Progetto base = StartOnTheDesign();
    int shown = 0;
    for (std::size_t round = 0; round < rounds; ++round) {
        Progetto project = base;
        for (const ShownBox& b : boxes)
            b.store(project, b.values[round % b.values.size()]);
        ASSERT_TRUE(SalvaQMT(Running().Core().Files, path, project));
        const int before = static_cast<int>(m_faults.size());
        WalkTheRoads(boxes, path, reopened);
        NameTheRound(before, round);
        ++shown;
    }
    EXPECT_EQ(m_faults, QStringList()) << shown << " rounds over " << boxes.size() << " boxes";
    RecordProperty("rounds", shown);
}

// A box of a dialog that shows a stored value of the project or the settings: the dialog it is in,
// the box there, how the value is put in and read, and the one text of the value.
struct DialogValueBox
{
    QString name;
    const char* dialog;
    std::function<NumberBox*(QWidget& dialog)> box;
    std::function<void(AppState&, float)> store;
    std::function<float(const AppState&)> stored;
    std::function<QString(const NumberBox&, float)> text;
    std::vector<float> values;
};

// A box of the project's system values (Sistema), in the listening-geometry dialog.
DialogValueBox GeometryValueBox(QString name, std::function<NumberBox*(frmSistemaControls&)> of, int index,
                                const ValueRange& range, int decimals)
{
    return {std::move(name),
            "frmSistema",
            [of](QWidget& dialog) { return of(ControlsOf(static_cast<frmSistema&>(dialog))); },
            [index](AppState& state, float v) { state.ProgettoCorrente.Sistema.Valore(index) = Variant::Single(v); },
            [index](const AppState& state) { return state.ProgettoCorrente.Sistema.Valore(index).ToSingle(); },
            [](const NumberBox& box, float value) { return box.TextFor(value); },
            GeneratedValues(range, decimals, kValuesPerDialogBox)};
}

// A way's offset below or behind the tweeter, in the listening-geometry dialog.
DialogValueBox WayOffsetValueBox(int way, bool below)
{
    const int index = below ? GeoOffsetVerticale : GeoOffsetProfondita;
    return {QStringLiteral("way %1's offset %2").arg(way).arg(below ? "below" : "behind"),
            "frmSistema",
            [way, below](QWidget& dialog) {
                auto& c = ControlsOf(static_cast<frmSistema&>(dialog));
                return (below ? c.txtDistanza_tw : c.txtOffset_tw)[static_cast<std::size_t>(way)];
            },
            [way, index](AppState& state, float v) { state.ProgettoCorrente.Altoparlante(way).Geometria(index) = v; },
            [way, index](const AppState& state) { return state.ProgettoCorrente.Altoparlante(way).Geometria(index); },
            [](const NumberBox& box, float value) { return box.TextFor(value); },
            GeneratedValues(TypedValueLimits::kWayOffset, 1, kValuesPerDialogBox)};
}

// A setting of the preferences.
DialogValueBox PreferencesValueBox(QString name, std::function<NumberBox*(frmPreferenze&)> of, int index,
                                   const ValueRange& range, int decimals)
{
    return {std::move(name),
            "frmPreferenze",
            [of](QWidget& dialog) { return of(static_cast<frmPreferenze&>(dialog)); },
            [index](AppState& state, float v) { state.Environment(index) = Variant::Single(v); },
            [index](const AppState& state) { return state.Environment(index).ToSingle(); },
            [](const NumberBox& box, float value) { return box.TextFor(value); },
            GeneratedValues(range, decimals, kValuesPerDialogBox)};
}

// A parameter of the midrange, in the driver editor, which shows the value's exact text.
DialogValueBox DriverValueBox(QString name, int parameter, const ValueRange& range)
{
    return {std::move(name),
            "frmLoudspeaker",
            [parameter](QWidget& dialog) {
                return qobject_cast<NumberBox*>(static_cast<frmLoudspeaker&>(dialog).Field(parameter));
            },
            [parameter](AppState& state, float v) {
                state.ProgettoCorrente.Altoparlante(1).Parametro(parameter) = Variant::Single(v);
            },
            [parameter](const AppState& state) {
                return state.ProgettoCorrente.Altoparlante(1).Parametro(parameter).ToSingle();
            },
            [](const NumberBox&, float value) { return ExactNumberText(value); },
            GeneratedValues(range, 2, kValuesPerDialogBox)};
}

std::vector<DialogValueBox> DialogBoxes()
{
    using namespace TypedValueLimits;
    return {
        GeometryValueBox(
            QStringLiteral("room volume"), [](frmSistemaControls& c) { return c.txtVolumeAmbiente; }, SisVolumeAmbiente,
            kRoomVolume, 2),
        GeometryValueBox(
            QStringLiteral("room absorption"), [](frmSistemaControls& c) { return c.txtAssorbimentoAmbiente; },
            SisAssorbimentoAmbiente, kRoomAbsorption, 2),
        GeometryValueBox(
            QStringLiteral("floor absorption"), [](frmSistemaControls& c) { return c.txtAssorbimentoPavimento; },
            SisAssorbimentoPavimento, kFloorAbsorption, 2),
        GeometryValueBox(
            QStringLiteral("tweeter height"), [](frmSistemaControls& c) { return c.txtAltezza_tw; }, SisAltezzaTweeter,
            kHeight, 1),
        GeometryValueBox(
            QStringLiteral("geometry's horizontal angle"), [](frmSistemaControls& c) { return c.txtAngoloOrizzontale; },
            SisAngoloOrizzontale, kListeningAngle, 1),
        WayOffsetValueBox(1, true),
        WayOffsetValueBox(2, false),
        PreferencesValueBox(
            QStringLiteral("preferred room volume"), [](frmPreferenze& d) { return d.txtVolumeAmbiente; },
            EnvVolumeAmbiente, kRoomVolume, 1),
        PreferencesValueBox(
            QStringLiteral("preferred room absorption"), [](frmPreferenze& d) { return d.txtAssorbimentoAmbiente; },
            EnvAssorbimentoAmbiente, kRoomAbsorption, 1),
        PreferencesValueBox(
            QStringLiteral("preferred floor absorption"), [](frmPreferenze& d) { return d.txtAssorbimentoPavimento; },
            EnvAssorbimentoPavimento, kFloorAbsorption, 1),
        PreferencesValueBox(
            QStringLiteral("preferred off-axis angle"), [](frmPreferenze& d) { return d.txtAngoloFuoriAsse; },
            EnvAngoloFuoriAsse, kOffAxisAngle, 1),
        DriverValueBox(QStringLiteral("midrange Re"), ParRe, TypedValueLimits::kRe),
        DriverValueBox(QStringLiteral("midrange Fs"), ParFs, TypedValueLimits::kDriverFrequency),
        DriverValueBox(QStringLiteral("midrange Qts"), ParQts, TypedValueLimits::kQ),
    };
}

class ShownDialogTextRoads : public ShownTextRoads
{
protected:
    // Each dialog opened, each of its boxes against the one text of the value the program holds,
    // and closed with Esc.
    void ExpectOneTextInTheDialogs(const std::vector<DialogValueBox>& boxes, const QString& road)
    {
        const std::pair<const char*, std::function<void()>> dialogs[] = {
            {"frmSistema", [this] { Key(Qt::Key_F4); }},
            {"frmPreferenze", [this] { Running().Strip().Menus().mnuFilePreferenze->trigger(); }},
            {"frmLoudspeaker",
             [this] {
                 // The filter window to the front first, as a person brings a window they work in.
                 for (QWidget* w = &Filter(1); w; w = w->parentWidget())
                     w->raise();
                 ClickOn(ControlsOf(Filter(1)).imgSpeaker1);
             }},
        };
        for (const auto& [dialog, open] : dialogs) {
            bool opened = false;
            InDialog(dialog, open, [&, dialog = dialog](QWidget& window) {
                opened = true;
                for (const DialogValueBox& b : boxes) {
                    if (qstrcmp(b.dialog, dialog) != 0)
                        continue;
                    const NumberBox* box = b.box(window);
                    const float stored = b.stored(Running().Core().State);
                    ExpectShows(*box, stored, b.text(*box, stored), road + QStringLiteral(", ") + b.name);
                }
                PressKey(&window, Qt::Key_Escape);
            });
            if (!opened)
                m_faults << QStringLiteral("%1: %2 did not open").arg(road, QString::fromLatin1(dialog));
        }
    }
};

// The listening-geometry dialog, the preferences and the driver editor show one text for a stored
// value wherever they open: after the start with the project and its settings, a second time after
// Esc, in the other language, in the separate windows and after the project is saved and opened
// again.
TEST_P(ShownDialogTextRoads, EveryDialogBoxShowsTheOneTextOfItsStoredValueWhereverItOpens)
{
    const LocaleScope scope(ParamLocale());
    const std::vector<DialogValueBox> boxes = DialogBoxes();
    const std::size_t rounds = Rounds(boxes);
    const QString path = m_home.filePath(QStringLiteral("values.qmt"));
    const QString reopened = m_home.filePath(QStringLiteral("reopened.tarvo"));
    const Progetto base = StartOnTheDesign();
    for (std::size_t round = 0; round < rounds; ++round) {
        // The project's values go into its file, the settings' into the settings the exit saves.
        AppState& state = Running().Core().State;
        state.ProgettoCorrente = base;
        for (const DialogValueBox& b : boxes)
            b.store(state, b.values[round % b.values.size()]);
        ASSERT_TRUE(SalvaQMT(Running().Core().Files, path, state.ProgettoCorrente));
        ExitProgram();
        const int before = static_cast<int>(m_faults.size());
        StartProgram({path});
        ExpectOneTextInTheDialogs(boxes, QStringLiteral("start"));
        ExpectOneTextInTheDialogs(boxes, QStringLiteral("again after Esc"));
        ClickOn(Running().Strip().picFlag(1));
        Settle();
        ExpectOneTextInTheDialogs(boxes, QStringLiteral("Italiano"));
        ClickOn(Running().Strip().picFlag(0));
        Settle();
        if (QAction* separate = Running().Strip().Menus().mnuVisualizzaFinestre; separate->isEnabled()) {
            separate->trigger();
            Settle();
            ExpectOneTextInTheDialogs(boxes, QStringLiteral("separate windows"));
        }
        SaveWithCtrlS(reopened);
        OpenWithCtrlO(reopened);
        ExpectOneTextInTheDialogs(boxes, QStringLiteral("saved and opened again"));
        NameTheRound(before, round);
    }
    EXPECT_EQ(m_faults, QStringList()) << rounds << " rounds over " << boxes.size() << " boxes";
}

INSTANTIATE_TEST_SUITE_P(Locales, ShownDialogTextRoads, testing::Values("C", "it_IT"));

INSTANTIATE_TEST_SUITE_P(Locales, ShownTextRoads, testing::Values("C", "it_IT"));

} // namespace
