/*
 * Walks the filter windows by way number, stacking their holders from the top and tracking the
 * widest, whose width then becomes the left edge of the results window's holder.
 */
#include "shell/TiledWindowLayout.h"

#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/Progetto.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"

#include <QMdiArea>

#include <algorithm>

void TiledWindowLayout::Attach(QMdiArea* area, FilterWindowSet& filters, ResultsWindowOnDemand& results)
{
    // The pointers are borrowed, so all three objects must outlive their use here.
    m_area = area;
    m_filters = &filters;
    m_results = &results;
}

void TiledWindowLayout::DisponiFinestre(int, bool)
{
    if (!m_area || !m_filters || !m_results)
        return;
    int top = 0;
    int columnWidth = 0;
    for (int way = 0; way < WayCount; ++way) {
        frmFiltro* window = m_filters->FinestraFiltro(way);
        if (!window)
            continue;
        QWidget* holder = window->Holder();
        holder->move(0, top);
        holder->show();
        top += holder->height();
        columnWidth = std::max(columnWidth, holder->width());
    }
    frmGrafici* results = m_results->FinestraRisultati();
    if (!results)
        return;
    QWidget* holder = m_results->Holder();
    const QSize area = m_area->viewport()->size();
    const QSize least = results->minimumSizeHint().expandedTo(QSize(400, 300));
    // With an area 900 wide and a column of 600, the remaining 300 is raised to at least 400, so
    // the holder may reach past the area's edge.
    holder->setGeometry(columnWidth, 0, std::max(area.width() - columnWidth, least.width()),
                        std::max(area.height(), least.height()));
    holder->show();
}
