#pragma once
#include "results/ResultsPictures.h"
#include "results/ResultsWindowServices.h"
#include "results/frmGraficiControls.h"
#include "widgets/CaptionDrag.h"
#include "widgets/NumberBox.h"

#include <QWidget>

#include <array>

class BodeGraph;
class PolarGraph;
class QCheckBox;
struct ResultGraphs;

// The results window: the three Bode graphs (response on a 50 dB span, impedance, fine response)
// and the vertical polar diagram that show every computed curve, with the curve-family switches,
// the refresh and undo images, the scale badges, the tabs and the listening-position and
// polar-frequency fields. One instance for the whole run, created hidden; its graphs show the
// curve stores the engine fills. Loading sets every curve up and reads the graphs' preset files;
// Form_Unload writes them back. Its controls are its own: the layouts, the separate graph windows
// and the refresh reach it through the behaviour it offers below, and tests through their fixture.
class frmGrafici : public QWidget, private frmGraficiControls
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 11115; // twips
    static constexpr int DesignHeight = 7785;

    explicit frmGrafici(ResultsWindowServices services, QWidget* parent = nullptr);
    ~frmGrafici() override;

    const ResultsWindowServices& Services() const { return m_s; }

    // Writes the four preset files.
    void Form_Unload();
    // Every caption, tool tip, graph title and fixed curve caption in the current language, then
    // the window layout again.
    void InizializzaCaptions();
    // The scale badges: show the 50 dB or the fine response graph.
    void lbl50dB_Click();
    void lbl5dB_Click();
    // Shows the fine response graph (the 50 dB one without fine): the other graph hidden, the
    // response tab's listening-position boxes usable only beside the 50 dB graph, the badge of
    // the graph on show disabled, GenScalaFine set; the first switch to the fine graph after a
    // project was opened or created clears its history.
    void ShowResponseScale(bool fine);
    // Shows again the response graph that is on show, with all that goes with it.
    void KeepResponseScale();
    // Writes the listening position into the response tab's boxes (distance in cm, vertical and
    // horizontal angle in degrees), each box keeping the exact value behind its text, and rebuilds
    // the graph titles.
    void ShowListeningPosition(float distance, float verticalAngle, float horizontalAngle);
    // Writes a listening-position box's text for an exact value, which the box stands for while
    // the text is unchanged: a commit then takes the value, not its rounded text.
    void ShowFieldValue(NumberBox* box, const QString& text, float value);
    // The value a listening-position box stands for: the exact one behind an untouched text,
    // else the number its text writes (0 for none).
    float FieldValue(const NumberBox* box) const;
    // The listening position of a project just opened, in every box that shows it, the distance
    // boxes' invalid look gone (also when the new project shows the same text).
    void ShowOpenedListeningPosition(float distance, float verticalAngle, float horizontalAngle);
    // Shows the project's reference frequency in the polar box, by PolarFrequencyText, or an empty
    // box where `empty` (a project without one yet). A valid one (2 Hz to 200 kHz in the model)
    // shows the polar curve again when the program's own emptying of the box hid it; a curve the
    // user hid stays hidden. The text stands for the exact frequency, as every box stands for the
    // value behind a text the program wrote.
    void ShowReferenceFrequency(bool empty = false);
    // The one text of a polar frequency, whichever road shows it (a start, a refresh, Esc, a step,
    // a commit): to a tenth of a hertz, a whole frequency without decimals ("3500", "1000.5").
    static QString PolarFrequencyText(float frequency);
    // Whether the listening-position or polar-frequency box takes its text: the one rule by which
    // Enter commits each of them, and by which a commit of another box leaves a refused text out of
    // the project. A distance of 25 cm to 1 km, angles of -90 to 90 degrees, a polar frequency of
    // 2 Hz to 200 kHz; a distance or vertical angle only while the listening geometry it gives
    // with the project's other values stays finite.
    bool Accepts(const NumberBox* box) const;
    // Selects tab 0, 1 or 2.
    void imgTab_Click(int index);
    // A tab's caption, its font made smaller where the text would not fit the tab.
    void SetTabCaption(int index, const QString& text);
    // How the window layouts arrange the tabs and the graph boxes on them.
    enum class TabArrangement {
        // The filter windows in a column or a row beside the window: the first tab shows the
        // response graphs above the impedance graph, the second the polar diagram; no third tab.
        TwoTabs,
        // The small screen: the response graphs, the impedance graph and the polar diagram each
        // on a tab of its own.
        ThreeTabs,
        // The impedance graph and the polar diagram in windows of their own: the response tab
        // alone with no tab strip, the emptied impedance box hidden (it would stand as a white
        // patch), the caption the mode's. Arranged once the separate windows hold their graphs.
        SeparateWindows,
    };
    // Arranges the tabs, their captions and the graph boxes on them, and the window's caption,
    // then lays the window and its panels out again. Which tab is selected stays as it was, except
    // that the separate windows' arrangement selects the response tab.
    void ArrangeTabs(TabArrangement arrangement);
    // The separate graph windows borrow the impedance graph and the polar diagram with its two
    // frames; TakeBackLentGraphs puts every one back in its box.
    struct PolarParts
    {
        PolarGraph* graph;
        QWidget* reference;
        QWidget* microphone;
    };
    PolarParts LendPolarParts();
    void TakeBackLentGraphs();
    // A curve-family switch shown ticked or not, as the project holds it.
    enum class Switch { Filters, Response, Impedance, Floor };
    void SetSwitch(Switch which, bool on);
    // Rebuilds the listening-position captions and the graphs' screen and print titles.
    void SettaTitoliGrafici();
    // Lines the listening-position row of the response tab up from left to right.
    void SistemaTextBoxGrafico();
    // The reference-level label; a change of its caption rebuilds the graph titles.
    QString FRef() const;
    void SetFRef(const QString& text);

    // The graphs: 0 response (50 dB), 1 impedance, 2 fine response.
    BodeGraph& BodeGraph1(int index) { return *m_bodeGraphs.at(static_cast<std::size_t>(index)); }
    PolarGraph& pgrpVerticale() { return *m_polarGraph; }
    // The graphs' curve stores, as the engine addresses them.
    const ResultGraphs& Graphs() const;

    // Undo image: enabled by a change without an undo snapshot, disabled by every commit.
    void SetUndoEnabled(bool enabled);
    // Its click: back to the last committed state.
    void imgUndo_Click();

signals:
    // The reference-level label's caption changed.
    void FRefChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Tests reach the controls through this peer (tests/support/WindowPeer.h), as a person
    // reaches them on the screen; no window or routine of the program does.
    friend struct WindowPeer;

    void Form_Load();
    // The handlers connected to the controls' signals and events, and the graphs' host.
    void ConnectControls();
    void ImpostaGrafici();
    void AggiornaColoriCornici();
    void ShowReferenceLevel();
    void CurveFamilySwitch(QCheckBox* box);
    void BodeGraph1_PropertiesChanged(int index);
    void BodeGraph1_CurveVisibleChanged();
    void txtFVert_Change();
    void txtDistanza_mic_Change(int index);
    void txtAngolo_Orizzontale_mic_Change(const NumberBox* box);
    void txtAngolo_Verticale_mic_Change();
    void ChangeHandled(const NumberBox* box);
    // Enter in a listening-position box, and in the polar-frequency box; Up and Down in the latter.
    void CommitListeningPosition(NumberBox* box);
    void CommitPolarFrequency();
    void StepPolarFrequency(bool up);
    // The invalid look on a refused box (and its twin), its text selected to be mended; the look
    // goes once the box holds a text it takes.
    void MarkRefused(NumberBox* box);
    void UnmarkWhenAccepted(NumberBox* box);
    // Before a commit writes the project from the boxes: every other box whose text its own rule
    // refuses shows the project's value again.
    void ShowStoredWhereRefused(const NumberBox* committed);
    void ShowStoredValue(NumberBox* box);
    // Esc in a listening-position or polar-frequency box: the box, and its twin, show the value
    // the project holds (the last committed) by the box's display rule, in the normal look.
    void ShowCommittedValue(NumberBox* box);
    // The text a commit leaves in a box that took `value`: the box's own when it stands for the
    // exact value behind a shorter text, else the value's exact text.
    static QString CommittedText(const NumberBox& box, float value);
    float StoredValue(const NumberBox* box) const;
    bool IsDistanceBox(const NumberBox* box) const;
    // Writes a box with one decimal of another's value (or its own), unless the user is typing in
    // it or either text is refused.
    void Rewrite(NumberBox* box, const NumberBox* from);
    // Left or Right on a tab's caption: the tab shown next to it in that direction.
    void StepTab(int from, int direction);
    // The pressed look shared by the images and scale badges.
    void PressedLook(QWidget* control, QEvent* event);
    void LayOutWindow();
    // The tabs' captions in an arrangement.
    std::array<QString, 3> TabCaptions(TabArrangement arrangement) const;
    // A graph box put into a tab's panel, and shown.
    void PutIntoTab(QWidget* box, int tab);
    // The window and its tab panels lay their insides out again after the tabs or boxes changed.
    void LayOutAgain();
    void LayOutPanel(int index);
    void LayOutResponseBox();
    void LayOutImpedanceBox();
    void LayOutPolarBox();
    // The polar diagram that a recomputation still owes, once its panel has its size.
    void ComputePendingPolarDiagram();
    void PaintPanelBorder(int index);
    QString PresetFile(const QString& name) const;
    // Names to the user a settings file that a graph could not read whole.
    void TellOfDamagedSettingsFile(bool damaged, bool gaveNothing, const QString& presetFile) const;
    // A graph's settings file could not be written at exit.
    void TellOfUnsavedSettingsFile(const QString& cause, const QString& path, bool changed) const;
    std::array<NumberBox*, 6> AllFields() const;

    ResultsWindowServices m_s;
    ResultsPictures m_pictures;
    QString m_fRef;
    CaptionDrag m_captionDrag;
    // One pair for all the pressed-look controls, so that every press pairs with one release.
    bool PressioneMostrata = false;
    bool RilascioMostrato = false;
    // The box whose text the user has just typed, while its change is handled.
    NumberBox* m_typedInto = nullptr;
    // Inside a listening-position commit, which rewrites even the box it was typed in.
    bool m_committing = false;
    // A distance box being mirrored into its twin, which must not mirror back.
    bool m_mirroring = false;
    // The polar curve is hidden because the program emptied the polar box (a new project's way
    // curves before it has a reference frequency), not because the user hid it.
    bool m_polarHiddenByEmptiedBox = false;
};
