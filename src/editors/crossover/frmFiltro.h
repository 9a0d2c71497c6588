#pragma once
#include "editors/crossover/FilterWindowFrame.h"
#include "editors/crossover/FilterWindowServices.h"
#include "editors/crossover/FivePositionLadder.h"
#include "editors/crossover/LadderSlotScheme.h"
#include "editors/crossover/PressedLook.h"
#include "editors/crossover/SchematicEditor.h"
#include "editors/crossover/SchematicEditorHost.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/WayIndexText.h"
#include "editors/crossover/frmFiltroControls.h"
#include "engine/Progetto.h"
#include "widgets/CaptionDrag.h"
#include "widgets/ImageControl.h"
#include "widgets/LineControl.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class FilterWindowNeighbours;

// The filter window of one way: the schematic editor of the way's ladder. It loads the way's
// cells from the open project into component pictures and value boxes, beside the driver picture
// and its polarity; it greys the schematic while the way is switched off; and its commit writes
// everything back, recomputes the way and takes the undo snapshot. It is shown inside a frameless
// sub-window of the main window, draws its own caption strip and passes every key to the program's
// shortcuts before its controls see it. The user edits values in the boxes (Enter commits, Esc
// takes back what was typed, stepped or changed through a popup since the last confirmed change,
// Up and Down step and recompute at once) and kinds through the slots' popup, which the mouse opens
// on a slot and the keys from the slot that holds the keyboard; the driver picture opens the driver
// editor. Its controls are built in frmFiltroControls; what it shows is loaded in
// frmFiltroDisplay.cpp and its mouse is handled in frmFiltroMouse.cpp.
class frmFiltro : public QWidget, private frmFiltroControls, private ValueBoxHost, private SchematicEditorHost
{
    Q_OBJECT
public:
    frmFiltro(FilterWindowServices services, FilterWindowNeighbours& neighbours, QWidget* parent = nullptr);
    ~frmFiltro() override;

    // The way shown: setting it marks the way's window initialised and loads the way (or empties
    // the boxes when the index text is ""); it never commits.
    int16_t FormIndex() const { return m_formIndex; }
    void FormIndex(int16_t way);
    // The commit: writes the window into the project, recomputes the way, refreshes the result
    // graphs and takes the undo snapshot. Dropped while the hourglass shows or without a way.
    void imgOk_Click();
    // The update image: blue while the way is switched on, grey while it is off.
    void ShowUpdateImage(bool wayOn);
    // Writes back, recomputes the way and refreshes the graphs; no snapshot.
    void AggiornaFiltro();
    // The window's texts in the current language.
    void InizializzaCaptions();
    // The window became the active one.
    void Form_Activate();
    // The window's own click: the filter windows are stacked for the layout and this one comes
    // to the front, except with freely placed windows.
    void Form_Click() override;
    // Redisplays every slot of one position of the way from the project.
    void MostraPosizione(int16_t way, int16_t position) override;
    // The popup and hover of the slots.
    SchematicEditor& Schematic() { return m_schematic; }
    // The shared flags of the pressed-look images.
    const PressedLook& Look() const { return m_look; }

    // The way colour: the colour bar at the left and the type label's text.
    void SetWayColour(const QColor& colour);
    // What other windows and the report read of it: whether the way's switch is ticked, the
    // driver picture it shows, the height of its caption strip, and the schematic's box.
    bool WaySwitchTicked() const;
    QColor WayColourShown() const;
    // The way switch (and its menu command) set from a dialog: enabled or not, ticked or not, with
    // the window-update flag of the given state held so that the switch makes no commit.
    void SetWaySwitch(AppState& state, bool enabled, bool ticked);
    // The hidden index field and the type caption, as the set of windows writes them.
    void SetIndexText(const QString& text);
    void SetTypeCaption(const QString& text);
    QPixmap DriverPicture() const;
    int CaptionHeight() const;
    const QWidget& SchematicBox() const;
    // While the returned guard lives, the schematic shows a ladder of five positions, as the
    // report prints it: the slots of Z5 and R7 become the given wire, and what stands at positions
    // 6 and 7 is hidden, value boxes included. Everything comes back as it was when it goes.
    FivePositionLadder ShowFivePositions(const QPixmap& wire);

    // The window's size in twips, as the layout places it.
    const FilterWindowFrame& Frame() const { return m_frame; }
    // The sub-window that holds this window, or the window itself when it stands alone.
    QWidget* Holder();
    // Gives the sub-window that holds this window the window's outline, now and whenever the
    // sub-window is shown or resized (it drops its outline then).
    void ShapeHolder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Tests reach the controls through this peer (tests/support/WindowPeer.h); no other window does.
    friend struct WindowPeer;

    void ValueBoxClicked() override;
    void ValueBoxHovered(ValueBox& box) override;
    void ValueBoxCommit() override;
    void ValueBoxRestore() override;
    bool ValueBoxMayStep() override { return TypedValuesAccepted(); }
    void ValueBoxStepped() override;
    void ValueBoxTyped() override;
    void ValueBoxLeft(Qt::FocusReason reason) override;
    frmFiltroControls& Controls() override { return *this; }
    QWidget* FocusedControl() const override { return focusWidget(); }
    void LeggiCella(int16_t position, CellaFiltro& cell, ImageControl* image, ValueBox* box) override;
    // Marks the refused boxes (the one aside left as it is); the first takes the focus unless told
    // otherwise.
    bool TypedValuesAccepted(bool focusFirstRefused = true, const ValueBox* aside = nullptr);
    bool TypedValuesAcceptedBeside(const ValueBox* aside) override { return TypedValuesAccepted(true, aside); }
    // The commit; from the way switch it still writes the way's flag when a box is refused. The
    // window comes forward unless the commit confirms what was typed as the window loses the
    // keyboard to another.
    void Commit(bool waySwitch, bool bringForward = true);
    // Recomputes the way and tells the graphs: the end of every write-back.
    void RecomputeWay();
    bool SlotMouse(QObject* watched, QEvent* event);
    void ButtonMouse(QObject* watched, QEvent* event);
    bool HoverElsewhere(QObject* watched);
    static bool IsEnabledWidget(QObject* object);
    void MoveDriverPicture(int pixels);
    void DriverPicture_Click();
    void Form_Load();
    void ConnectControls();
    void CaricaSchema();
    void SvuotaCaselle();
    void PosizionaAltoparlante(int16_t way);
    void AbilitaSchema(int enabled);
    void MostraCella(int16_t position, CellaFiltro& cell, ImageControl* image, ValueBox* box);
    void SalvaSchema(int16_t way);
    void chkWayEnabled_Click();
    void imgPolarità_Click();
    void BringToFront();
    QString FilterTitle(int way) const;
    int WayOfIndexText() const;
    bool FreelyPlaced() const;
    void ShowPolarity(bool greyed);

    FilterWindowServices m_s;
    FilterWindowNeighbours& m_neighbours;
    FilterWindowFrame m_frame;
    QImage m_picture; // what the window shows behind its controls; its outline comes from it
    int16_t m_formIndex = 0;
    SchematicEditor m_schematic;
    PressedLook m_look;
    QHash<const QObject*, SlotRef> m_slotOf; // the slot pictures by control
    bool SchemaInCaricamento = false;
    // A value typed, pasted or cut in a box since the boxes were last committed or loaded.
    bool m_typedPending = false;
    CaptionDrag m_captionDrag;
};
