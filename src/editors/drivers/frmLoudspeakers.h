#pragma once
#include "editors/drivers/DriversTableColumn.h"
#include "widgets/CaptionDrag.h"
#include "widgets/NumberBox.h"

#include <QDialog>

#include <array>

class FilterWindowSet;
class ImageControl;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;
class SharedPictures;
struct AcousticEngine;

// What the drivers table works with: the engine with the model and the results window, the filter
// windows whose way colours it shows and whose way switches it sets, and the pictures the main
// window lends.
struct DriversTableServices
{
    AcousticEngine& engine;
    FilterWindowSet& windows;
    const SharedPictures& pictures;
};

// The drivers of the three ways side by side: one column per way (woofer, midrange, tweeter from
// the left), the type in the header and the name and ten numbers below, corrected in place through
// an editor laid over the chosen cell. The cells are the working copy; OK checks every column
// (tweeter first) and shows the first refused cell in the editor, or stores the table, synthesises
// the defined drivers' curves, recomputes the geometry, sets the filter windows' way switches and
// recomputes every curve. Cancel stores nothing. A new dialog for each opening, shown modally;
// DialogCancelled tells the caller the outcome.
class frmLoudspeakers : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Rows = DriversTableColumn::Rows;
    static constexpr int Cols = 4;

    explicit frmLoudspeakers(DriversTableServices services, QWidget* parent = nullptr);
    ~frmLoudspeakers() override;

    void cmdOk_Click();
    void cmdCancel_Click();
    // Checks the table; DialogCancelled is the result, and a refused cell is left in the editor.
    void VerificaTabella();

    // The column of a way and the way of a column.
    static int ColumnOf(int way) { return 3 - way; }

    QWidget* picBackGround = nullptr;
    ImageControl* imgCaption = nullptr;
    QLabel* lblCaption = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    // The cell editors: a number box over a number's cell, a plain text box over the name's.
    NumberBox* txtEditValue = nullptr;
    QLineEdit* txtEditName = nullptr;
    // The editor of the current cell's row.
    QLineEdit* Editor() const;
    QTextEdit* rtbDescrizione = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOk = nullptr;
    QFrame* linAppColor = nullptr;

public slots:
    void done(int result) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ImpostaCaptions();
    void RiempiTabella();
    void SalvaTabella();
    // The editor over the current cell.
    void PlaceEditor();
    // The user chose the current cell (a press on the grid, or an arrow key in the editor).
    void ChooseCell();
    // The editor's text changed, typed or set by code.
    void txtEditValue_Change();
    // Sets the editor's text and runs its change rule even when the text stays the same.
    void SetEditorText(const QString& text);
    bool EditorKey(int key);
    // A key or a typed text that reached the grid itself, with no editor open.
    bool GridKey(QEvent* event);
    // Leaves the editor for the grid: the cell keeps what was typed.
    void CloseEditor();
    // The grid's current cell moved.
    void CurrentCellMoved();
    void ShowHelpOfCurrentRow();
    void SetCurrentCell(int row, int column);
    // A column as the check and OK read it: an untouched cell counts with its stored value.
    DriversTableColumn Column(int way) const;
    float CellNumber(int way, int row) const;
    bool Untouched(int way, int row) const;
    QString Cell(int row, int column) const;
    void Unload();

    DriversTableServices m_s;
    CaptionDrag m_captionDrag;
    // The texts the cells showed at opening, by way and row.
    std::array<std::array<QString, Rows>, 3> m_shown;
    // Whether each driver passed the check with an Re above 0, for OK to store.
    std::array<bool, 3> m_defined{};
    // Moving the current cell as part of choosing one, which keeps the editor.
    bool m_choosing = false;
    bool m_unloaded = false;
};
