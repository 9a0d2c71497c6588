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
