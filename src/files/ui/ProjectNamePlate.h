#pragma once
#include <QString>

// The main window's project-name plate (lblNomeProgetto), which shows the open project's title.
class ProjectNamePlate
{
public:
    virtual ~ProjectNamePlate() = default;
    virtual void SetText(const QString& title) = 0;
};
