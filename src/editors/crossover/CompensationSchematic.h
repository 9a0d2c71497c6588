#pragma once
#include <QWidget>

class FilterPictures;
class ImageControl;
class LanguageTexts;
class QLabel;
class SharedPictures;

// The fixed schematic of the compensation networks placed across a driver: a Zobel (R, Ce) and a
// resonance notch (Rm, Cm, Lm) between the two rails that run from the filter to the driver. The
// rails, symbols, letters and side labels are child widgets at their design places in twips, each
// marked with the Tag "p" as a part of the printed schematic, so that the report can take a
// picture of this widget with or without the compensation view around it.
class CompensationSchematic : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 3500; // twips
    static constexpr int DesignHeight = 3705;

    CompensationSchematic(const SharedPictures& shared, const FilterPictures& pictures, QWidget* parent = nullptr);

    // The caption and the two side labels in the current language.
    void InizializzaCaptions(const LanguageTexts& texts);

    ImageControl* imgCaptionSchema = nullptr;
    QLabel* lblSchema = nullptr;
    QLabel* lblFiltro = nullptr;
    QLabel* lblAltoparlante = nullptr;

private:
    void BuildDrawing(const FilterPictures& pictures);
};
