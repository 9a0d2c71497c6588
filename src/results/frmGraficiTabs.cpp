#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/frmGrafici.h"
#include "widgets/ImageControl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>

namespace {
// A widget's own resize handling, run at the size it has.
void ResizeInPlace(QWidget* widget)
{
    QResizeEvent resize(widget->size(), widget->size());
    QCoreApplication::sendEvent(widget, &resize);
}

// Gives a borrowed control back to one of the window's boxes.
void PutBack(QWidget* control, QWidget* box)
{
    control->setParent(box);
    control->show();
}

// The window's caption label sized to its text.
void SetCaptionText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}
} // namespace

void frmGrafici::ShowThirdTab(bool shown)
{
    lblTab[2]->setVisible(shown);
    imgTab[2]->setVisible(shown);
}

void frmGrafici::SetTabCaptions(const std::array<QString, 3>& texts)
{
    // Every resize of the main window sets the captions again; one that shows already has been
    // fitted to its tab.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (lblTab[i]->text() != texts[i])
            SetTabCaption(static_cast<int>(i), texts[i]);
}

void frmGrafici::PutIntoTab(GraphBox box, int tab)
{
    QWidget* holder = box == GraphBox::Impedance ? picGraph2 : picGraph3;
    holder->setParent(picTabPanel.at(static_cast<std::size_t>(tab)));
    holder->show();
}

void frmGrafici::HideTabPanel(int tab) { picTabPanel.at(static_cast<std::size_t>(tab))->hide(); }

void frmGrafici::LayOutAgain()
{
    ResizeInPlace(this);
    for (QWidget* panel : picTabPanel)
        ResizeInPlace(panel);
}

void frmGrafici::EnterSeparateMode(const QString& caption)
{
    SetCaptionText(lblCaption, caption);
    imgTab_Click(0);
    for (std::size_t i = 0; i < 3; ++i) {
        lblTab[i]->hide();
        imgTab[i]->hide();
    }
    picGraph2->hide();
    LayOutAgain();
}

void frmGrafici::LeaveSeparateMode(const QString& caption)
{
    SetCaptionText(lblCaption, caption);
    for (std::size_t i = 0; i < 2; ++i) {
        lblTab[i]->show();
        imgTab[i]->show();
    }
}

frmGrafici::PolarParts frmGrafici::LendPolarParts() { return {m_polarGraph, fraRiferimento, fraMicrofono}; }

void frmGrafici::TakeBackLentGraphs()
{
    PutBack(&BodeGraph1(1), picGraph2);
    for (QWidget* control : {static_cast<QWidget*>(m_polarGraph), static_cast<QWidget*>(fraRiferimento),
                             static_cast<QWidget*>(fraMicrofono)})
        PutBack(control, picGraph3);
    ResizeInPlace(picGraph2);
    ResizeInPlace(picGraph3);
}

void frmGrafici::SetSwitch(Switch which, bool on)
{
    QCheckBox* const boxes[] = {chkFlagFiltro, chkFlagRisposta, chkFlagImpedenza, chkFlagPavimento};
    boxes[static_cast<int>(which)]->setChecked(on);
}
