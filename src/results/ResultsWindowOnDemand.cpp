#include "results/ResultsWindowOnDemand.h"

#include "results/CurveFamilies.h"
#include "results/frmGrafici.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

ResultsWindowOnDemand::ResultsWindowOnDemand(ResultsWindowServices services) : m_s(services) {}

ResultsWindowOnDemand::~ResultsWindowOnDemand()
{
    m_separate.Unload(); // the hosted controls go back to the window they belong to
    QWidget* holder = m_holder ? static_cast<QWidget*>(m_holder) : m_window.data();
    delete holder;
}

frmGrafici* ResultsWindowOnDemand::Window()
{
    if (m_unloaded)
        return nullptr;
    if (m_window)
        return m_window;
    m_window = new frmGrafici(m_s);
    if (m_area) {
        // No title bar and no close box: the window draws its own caption strip and stays for the
        // whole run.
        m_holder = new QMdiSubWindow(m_area, Qt::FramelessWindowHint);
        m_holder->setWidget(m_window);
        m_holder->setAttribute(Qt::WA_DeleteOnClose, false);
        m_area->addSubWindow(m_holder);
        m_holder->hide();
    }
    return m_window;
}

QWidget* ResultsWindowOnDemand::Holder() const
{
    if (m_unloaded)
        return nullptr;
    if (m_holder)
        return m_holder;
    return m_window;
}

void ResultsWindowOnDemand::InizializzaCaptions()
{
    if (frmGrafici* window = Window())
        window->InizializzaCaptions();
    m_separate.InizializzaCaptions();
}

void ResultsWindowOnDemand::Unload()
{
    if (m_unloaded)
        return;
    // Closed for good but deleted only with this object, once the run's event loop has ended: the
    // shut-down may come from a turn of the event loop that a graph of these windows lets run
    // inside its own event (a cursor panel rolling up in a resize), and the graph returns to it.
    m_separate.Close();
    if (m_window)
        m_window->Form_Unload();
    if (QWidget* holder = Holder())
        holder->hide();
    m_unloaded = true;
}

void ResultsWindowOnDemand::ShowPolarReference(const QString& text)
{
    if (frmGrafici* window = Window())
        window->SetFRef(text);
}

void ResultsWindowOnDemand::AggiornaCurveVia(int16_t way)
{
    if (frmGrafici* window = Window())
        ::AggiornaCurveVia(*window, way);
}

void ResultsWindowOnDemand::SetListeningPosition(float distance, float verticalAngle, float horizontalAngle)
{
    if (frmGrafici* window = Window())
        window->ShowListeningPosition(distance, verticalAngle, horizontalAngle);
}

void ResultsWindowOnDemand::SetFloorSwitch(bool on)
{
    if (frmGrafici* window = Window())
        window->SetSwitch(frmGrafici::Switch::Floor, on);
}

void ResultsWindowOnDemand::SettaTitoliGrafici()
{
    if (frmGrafici* window = Window())
        window->SettaTitoliGrafici();
}

void ResultsWindowOnDemand::AbilitaUndo()
{
    if (frmGrafici* window = Window())
        window->SetUndoEnabled(true);
}

// A window not made yet starts with the image dark.
void ResultsWindowOnDemand::DisabilitaUndo()
{
    if (Loaded())
        m_window->SetUndoEnabled(false);
}
