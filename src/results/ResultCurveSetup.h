#pragma once

struct ResultGraphs;

// The results window's graphs as the window is designed: each store back to the state of a newly
// created control (captions in the language in force), then the window's own design values
// (grid colours and styles, titles, transparency, the polar diagram's fixed half circle).
void ApplyResultsDesignSettings(const ResultGraphs& graphs);

// The curve set-up that precedes the preset files: every curve's unit, scale, colour, visibility
// and history behaviour on the response, impedance and fine-response graphs, and the polar
// diagram's curve 0.
void SetUpResultCurves(const ResultGraphs& graphs);

// What the user may change in the properties dialogs of the results window's graphs, set after
// the preset files so that presets written before it was allowed do not take it back: the five
// colours of every graph and the colours of its curves (carried to the other graphs and to the
// filter windows). The titles stay the program's own (they carry the listening position), and so
// do the scales, but for the fine graph's total level and frequency axis, which its curve's scale
// switch opens.
void AllowResultGraphEdits(const ResultGraphs& graphs);
