#pragma once
#include "files/ui/ProjectNamePlate.h"

#include <QLabel>

class QMainWindow;

// Stands in for the drawn menu bar's project-name plate: a label at the right end of the main
// window's menu bar.
class NamePlateLabel : public QLabel, public ProjectNamePlate
{
public:
    explicit NamePlateLabel(QMainWindow& window);
    void SetText(const QString& title) override { setText(title); }
};
