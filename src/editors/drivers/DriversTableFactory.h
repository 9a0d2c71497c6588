#pragma once
#include "editors/drivers/frmLoudspeakers.h"

#include <memory>

// Makes a new drivers table for each opening, over the main window.
class DriversTableFactory
{
public:
    DriversTableFactory(DriversTableServices services, QWidget* owner) : m_services(services), m_owner(owner) {}

    std::unique_ptr<frmLoudspeakers> Create() const { return std::make_unique<frmLoudspeakers>(m_services, m_owner); }
    // Shows a new table modally; DialogCancelled tells the outcome.
    void ShowModal() const { Create()->exec(); }

private:
    DriversTableServices m_services;
    QWidget* m_owner;
};
