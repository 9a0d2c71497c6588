#pragma once
#include "editors/crossover/frmReteCompensazione.h"

#include <memory>

// Makes a new compensation view for each opening, over the main window; each new view computes
// the networks of the drivers as they are.
class CompensationViewFactory
{
public:
    CompensationViewFactory(CompensationViewServices services, QWidget* owner) : m_services(services), m_owner(owner) {}

    std::unique_ptr<frmReteCompensazione> Create() const
    {
        return std::make_unique<frmReteCompensazione>(m_services, m_owner);
    }
    void ShowModal() const { Create()->exec(); }

private:
    CompensationViewServices m_services;
    QWidget* m_owner;
};
