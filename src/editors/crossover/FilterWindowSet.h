#pragma once
#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/FilterWindowNeighbours.h"
#include "editors/crossover/FilterWindowServices.h"
#include "engine/FilterWindowsView.h"

#include <QPointer>

#include <array>
#include <vector>

class FilterWindowOrder;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class frmFiltro;

// The three filter windows, one per way (FinestraFiltro), each in a frameless sub-window of the
// main window's area, as the engine and the other windows reach them. A new set of windows
// replaces the previous one; there are never more than three. The windows share one set of
// pictures, drawn when the set is made. Without an area (tests), the windows stand alone. The
// windows reach the layout, the results window's Undo image and each other through the set.
class FilterWindowSet : public FilterWindowsView, private FilterWindowNeighbours
{
public:
    static constexpr std::size_t kWays = 3; // a way has at most one window

    FilterWindowSet(AppState& state, AcousticEngine& engine, WindowsRefresh& refresh, const LanguageTexts& texts,
                    const SharedPictures& shared, ShortcutHandler& shortcuts, FilterWindowOrder& order,
                    Clipboard& clipboard, DriverEditorFactory& drivers, QMdiArea* area);
    ~FilterWindowSet() override;
    FilterWindowSet(const FilterWindowSet&) = delete;
    FilterWindowSet& operator=(const FilterWindowSet&) = delete;

    // Closes the windows there are; each is deleted once the event being delivered returns.
    void CloseAll();
    // Creates the hidden window of a way, in place of any it had.
    frmFiltro* Create(int way);
    // The window of a way; null while it has none.
    frmFiltro* FinestraFiltro(int way) const;
    // How many windows exist.
    int Count() const;
    const FilterPictures& Pictures() const { return m_pictures; }

    bool Exists(int way) const override;
    void SetIndex(int way, const QString& text) override;
    void SetTypeCaption(int way, const QString& text) override;
    void SetWayColour(int way, std::int32_t colour) override;
    void Commit(int way) override;

private:
    enum class Release { Now, Later };
    void Close(int way, Release release);

    void OrdinaFinestreFiltro() override;
    void AbilitaUndo() override;
    void ShowUpdateImages() override;

    FilterPictures m_pictures;
    FilterWindowServices m_services;
    FilterWindowOrder& m_order;
    QMdiArea* m_area;
    std::array<QPointer<frmFiltro>, kWays> m_windows;
    std::vector<QPointer<QWidget>> m_closing; // closed, deleted once their events are delivered
};
