#pragma once
#include "editors/crossover/DriverEditorFactory.h"
#include "editors/drivers/frmLoudspeaker.h"

// Makes a new driver editor for each opening, over the main window.
class LoudspeakerEditorFactory : public DriverEditorFactory
{
public:
    LoudspeakerEditorFactory(LoudspeakerEditorServices services, QWidget* owner) : m_services(services), m_owner(owner)
    {}

    std::unique_ptr<DriverEditorWindow> Create() override
    {
        return std::make_unique<frmLoudspeaker>(m_services, m_owner);
    }

private:
    LoudspeakerEditorServices m_services;
    QWidget* m_owner;
};
