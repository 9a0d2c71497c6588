#pragma once
#include <cstdint>

struct AcousticEngine;
struct Progetto;

// Operations on the open project as a whole.

// Fills the open project with the new-project defaults, taking the author, the tweeter's listening
// distance and the room from the settings (whose distance and room slots are first given their
// defaults where they hold 0 or nothing). Every way gets cleared cells and an ideal driver where
// its driver is not defined; defined drivers keep their parameters and curves, and the fields not
// named here keep what the previous project left. The project ends not open.
void NuovoProgetto(AcousticEngine& engine);

// Marks the way's driver defined when its Re is above 0, otherwise undefined with the way made
// inactive, and labels the way's filter window ("Re = 0!", or the type name while a project is
// open). The way's filter is switched on in both cases.
void VerificaAltoparlante(AcousticEngine& engine, int16_t way);

// Gives the way the ideal driver (6 ohm, resonance at 1 Hz, no roll-off or slope inside the grid,
// a flat 90 dB) with the type and name of the way's position, and synthesises its curves.
void AltoparlanteIdeale(AcousticEngine& engine, int16_t way);

// Makes `source` the open project and gives each driver the curves of its restored parameters
// (MakeDriverCurves: a project file's curves while it holds the file's parameters). The model alone: the windows and
// the curves follow with the refresh of every window (ShowRestoredProject).
void RipristinaProgetto(AcousticEngine& engine, const Progetto& source);

// The way's level curve on the response graph and its impedance curve on the impedance graph
// switched on or off with the way, so that a switched-off way drops out of the totals.
void SwitchWayCurves(AcousticEngine& engine, int16_t way, bool active);
// The end of a filter window's commit: the way's curves switched with it, then the open project
// becomes the undo snapshot.
void SwitchWayCurvesAndTakeSnapshot(AcousticEngine& engine, int16_t way, bool active);

// The open project becomes the undo snapshot that Esc in a filter window's value box and the
// results window's Undo bring back, and the Undo image goes dark: there is nothing to take back.
// Every change the person confirms, in whichever window, ends with it, and nothing else takes the
// snapshot: a filter window's commit, an open (taken or not), a new design, and the OK of each
// dialog, a listening or polar-frequency field's Enter, a curve switch and a save. What the
// snapshot leaves out is then only what the filter windows changed without a commit (text typed
// into a box, a value stepped with Up or Down, a slot's popup command), so going back to it never
// loses what another window confirmed.
void TakeUndoSnapshot(AcousticEngine& engine);
