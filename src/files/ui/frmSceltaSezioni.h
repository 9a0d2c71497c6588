#pragma once
#include "files/ImportaSezioni.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class ImageControl;
class LanguageTexts;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class SharedPictures;
struct AppState;
struct ProjectFlowServices;

// What the section-choice dialog works with: the model (the file being imported is in
// ProgettoImportato) and its flags, the texts, the pictures the main window lends, the two
// elements the filters' toggles show as the filter windows draw them (an inductor lying, a
// capacitor standing), and the choice its OK writes.
struct SectionChoiceServices
{
    AppState& state;
    const LanguageTexts& texts;
    const SharedPictures& pictures;
    ImportChoice& choice;
    QPixmap inductor;
    QPixmap capacitor;
};

// Lets the user take a just-read project whole, or only chosen drivers, filters, listening and
// room values of it, over the open project, and choose whether the graphs' history is cleared
// afterwards. Everything is ticked when it opens. OK writes the choice; Cancel, Esc or closing the
// dialog in any other way leaves DialogCancelled set.
class frmSceltaSezioni : public QDialog
{
    Q_OBJECT
public:
    explicit frmSceltaSezioni(SectionChoiceServices services, QWidget* parent = nullptr);
    ~frmSceltaSezioni() override;

    void cmdOk_Click();
    void cmdCancel_Click();

    QWidget* picBackground = nullptr;
    ImageControl* imgCaption = nullptr;
    std::array<QToolButton*, 3> chkAltoparlante{};
    std::array<QToolButton*, 3> chkFiltro{};
    QToolButton* chkSistema = nullptr;
    QToolButton* chkAmbiente = nullptr;
    QWidget* picCheckBox = nullptr;
    QCheckBox* chkSistemaCompleto = nullptr;
    QLabel* lblSistemaCompleto = nullptr;
    QCheckBox* chkAggiornaGrafici = nullptr;
    QLabel* lblAggiornaGrafici = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetTexts();
    void chkSistemaCompleto_Click();

    SectionChoiceServices m_s;
};

// ProgettoImportato takes a copy of record, then the section-choice dialog is shown modally over
// the flow's owner window. DialogCancelled tells whether the user went on.
void PreparaImportazione(ProjectFlowServices& s, const Progetto& record);
