#pragma once
#include "report/StampaProgetto.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class ImageControl;
class LanguageTexts;
class MessageBoxService;
class PointerControl;
class PrinterCount;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SharedPictures;
struct AppState;

// What the print dialog works with: the shared flags, the texts, the main window's look, the
// printers, the pointer, the message boxes, and what the report reads, gathered when it starts.
struct PrintDialogServices
{
    AppState& state;
    const LanguageTexts& texts;
    const SharedPictures& shared;
    PrinterCount& printers;
    PointerControl& pointer;
    MessageBoxService& messages;
    std::function<ReportSources()> sources;
};

// The modal dialog in which the user chooses what the project report holds and how its graphs
// print, and starts it. Every opening starts with every box ticked and the third grid style; OK
// (Enter) hides the dialog, prints the report under the hourglass and closes; Cancel (Esc) closes
// without printing; Printer opens the printer dialog. Without a printer only Cancel works, and the
// dialog says that no printer is installed; the printers are counted at every opening. The
// dialog keeps the canvas the report's schematic snapshots are drawn on.
class frmStampa : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 6030; // twips
    static constexpr int DesignHeight = 5295;

    explicit frmStampa(PrintDialogServices services, QWidget* parent = nullptr);
    ~frmStampa() override;

    // The choices as the boxes and option buttons hold them now.
    ReportChoices Choices() const;

    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdOpzioni_Click();

    QWidget* picProgetto = nullptr;
    ImageControl* imgCaptionSistema = nullptr;
    std::array<QLabel*, 3> lblFrameCaption{};
    QCheckBox* chkAltoparlante = nullptr;
    QCheckBox* chkSistema = nullptr;
    QCheckBox* chkAmbiente = nullptr;
    QCheckBox* chkFiltri = nullptr;
    QCheckBox* chkCompensazione = nullptr;
    QWidget* picGrafici = nullptr;
    ImageControl* imgCaptionGrafici = nullptr;
    QCheckBox* chkRisposteAcustiche = nullptr;
    QCheckBox* chkImpedenza = nullptr;
    QCheckBox* chkPolare = nullptr;
    QWidget* picProprietàGrafico = nullptr;
    ImageControl* imgCaptionOpzioniGrafico = nullptr;
    std::array<QRadioButton*, 3> OptGriglia{};
    QCheckBox* ChkTitolo = nullptr;
    QCheckBox* chkScala = nullptr;
    QCheckBox* chkBordo = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOpzioni = nullptr;
    QLabel* lblNoPrinter = nullptr; // shown when no printer is installed
    QWidget* linAppColor = nullptr;
    // The snapshot canvas (hidden on the form it stood on).
    QImage picAnteprima;

private:
    void BuildControls();
    QWidget* Panel(int left, int top, int width, int height, ImageControl*& caption, int captionWidth,
                   QLabel*& captionLabel);
    QCheckBox* Box(QWidget* panel, int top);
    void InizializzaCaptions();

    PrintDialogServices m_s;
};
