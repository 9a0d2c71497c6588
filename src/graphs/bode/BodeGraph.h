#pragma once
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/common/painting/GraphToolbox.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

class LanguageTexts;

// The frequency-response graph on screen. It shows the curve store it is handed (the program
// builds every store before any window; hosts and the engine reach it through Store() as well),
// and paints it into a picture that window repaints only copy.
//
// A redraw runs to its end once begun and never yields to the event loop. A redraw asked for
// while one is running is dropped (it only consumes a pending NoPaint), but a CurvesChanged
// report is not lost: one that arrives after the running redraw has drawn and captured its curves
// gets one more redraw, with its history capture, as soon as the running one ends.
class BodeGraph : public QWidget, public GraphToolbox
{
    Q_OBJECT

public:
    BodeGraph(BodeCurveStore& store, const LanguageTexts& texts, QWidget* parent = nullptr);

    BodeCurveStore& Store() { return m_store; }
    const BodeCurveStore& Store() const { return m_store; }

    // The full redraw: lays out the plot, rebuilds the scales and paints everything anew.
    void Redraw();
    bool RedrawDone() const { return m_redrawDone; }
    // The picture of the last redraw (device pixels of the screen).
    const QImage& Picture() const { return m_picture; }
    TwipsScale Twips() const;

    // The component's background picture: setting one turns Transparent off; Transparent clears it.
    const QPixmap& picture() const { return m_backgroundPicture; }
    void setPicture(const QPixmap& picture);

    QSize sizeHint() const override { return {800, 480}; }

signals:
    // The host's events: a curve shown or hidden and the settings confirmed in the properties
    // dialog (in that order on one confirmation), the history emptied, the control resized.
    void CurveVisibleChanged();
    void PropertiesChanged();
    void HistoryCleared();
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RedrawOnce();

    const LanguageTexts& m_texts;
    BodeCurveStore& m_store;
    QImage m_picture;
    QPixmap m_backgroundPicture;
    bool m_redrawInProgress = false;
    bool m_redrawDone = false;
};
