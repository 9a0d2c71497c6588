#include "editors/drivers/frmLoudspeakers.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/TextLimits.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/DriverTypeName.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/WayColour.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/CurrentCellFrame.h"
#include "editors/drivers/DriversGridKey.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/DriverCurveSource.h"
#include "engine/GeometryChain.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "graphs/common/TwipsScale.h"
#include "results/MostraDescrizioneRiga.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/ImageControl.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxText.h"
#include "widgets/PanelColour.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/UnitForms.h"
#include "widgets/WidgetTwips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>

#include <limits>

namespace {
const QColor kFixedBack(0xE0, 0xE0, 0xE0);

constexpr int kDialogWidth = 8070;
constexpr int kDialogHeight = 5715;
constexpr int kLabelColumnWidth = 1000;
constexpr int kEditorHeight = 195;
constexpr int kEditorLeftInset = 15;
constexpr int kEditorNarrowing = 60;

// The labels of rows 2 to 11; row 1's is language text 17.
const char* const kRowLabels[] = {
    "Re (ohm):", "Le (mH):", "Fs (Hz):", "Qts:", "Qms:", "Fa (Hz):", "Qa:", "Spl (dB):", "dB/oct:", "D (mm):"};
constexpr int kNameRow = 1;
constexpr int kNameRowHeading = 17;
constexpr int kTitleText = 96;
constexpr int kCaptionText = 34;

// The text a stored parameter shows in its cell.
QString ShownText(const Variant& value, int row)
{
    if (row == kNameRow)
        return value.ToText();
    return value.IsNull() ? QString() : FormatDecimals(value, 2);
}

// The unit a number row's label shows, which its cells take as their own ("8 ohm" in Re).
QString RowUnit(int row) { return row >= 2 ? UnitInCaption(QString::fromLatin1(kRowLabels[row - 2])) : QString(); }

QTableWidgetItem* FixedItem(const QString& text = QString())
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(kFixedBack);
    return item;
}
} // namespace

frmLoudspeakers::frmLoudspeakers(DriversTableServices services, QWidget* parent)
    : QDialog(parent),
      m_s(services),
      m_captionDrag([this] { return this; }, [] { return true; })
{
    m_s.engine.State.DialogoModaleAperto = true;
    setObjectName(QStringLiteral("frmLoudspeakers"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, SharedPictures::BackColour());
    BuildControls();
    rtbDescrizione->show();
    ImpostaCaptions();
    RiempiTabella();
}

frmLoudspeakers::~frmLoudspeakers() { Unload(); }

void frmLoudspeakers::BuildControls()
{
    setFixedSize(kTwips.RoundToPixelsX(kDialogWidth), kTwips.RoundToPixelsY(kDialogHeight));
    linAppColor = new QFrame(this);
    linAppColor->setAutoFillBackground(true);
    SetPaletteColour(linAppColor, QPalette::Window, SharedPictures::AccentColour());
    linAppColor->setGeometry(0, 0, width(), 3);

    picBackGround = new QWidget(this);
    picBackGround->setAutoFillBackground(true);
    SetPaletteColour(picBackGround, QPalette::Window, kPanelBack);
    PlaceInTwips(picBackGround, 120, 120, 7815, 5460);

    imgCaption = new ImageControl(picBackGround);
    imgCaption->setPicture(m_s.pictures.imgCaptionDark());
    PlaceInTwips(imgCaption, 0, 0, 7785, 345);
    lblCaption = new QLabel(picBackGround);
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(9.75);
    lblCaption->setFont(captionFont);
    SetPaletteColour(lblCaption, QPalette::WindowText, Qt::white);
    MoveInTwips(lblCaption, 120, 45);
    for (QWidget* strip : {static_cast<QWidget*>(imgCaption), static_cast<QWidget*>(lblCaption)}) {
        strip->setMouseTracking(true);
        strip->installEventFilter(this);
    }

    MSFlexGrid1 = new QTableWidget(Rows, Cols, picBackGround);
    PlaceInTwips(MSFlexGrid1, 120, 465, 5805, 4815);
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table keeps its outline, whose inside holds the frame the style draws round the table
    // while it holds the keyboard.
    MSFlexGrid1->setItemDelegate(new CurrentCellFrame(
        [this] { return MSFlexGrid1->hasFocus() || txtEditValue->hasFocus() || txtEditName->hasFocus(); },
        MSFlexGrid1));
    connect(MSFlexGrid1, &QTableWidget::cellPressed, this, [this] { ChooseCell(); });
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this] { CurrentCellMoved(); });
    MSFlexGrid1->installEventFilter(this);
    // Tab and Shift+Tab leave the grid for the dialog's other controls; the arrows move the cell.
    MSFlexGrid1->setTabKeyNavigation(false);

    // The rows' own checks hold each number to its range, in their order, when the table is checked.
    txtEditValue = new NumberBox(FileValueLimits::kFiniteSingle, 2, picBackGround);
    // A cell reads its number as the table's OK does: a blank and any text after it are left
    // unread, unless the text names another unit.
    txtEditValue->SetReadsPastBlank(true);
    txtEditName = new QLineEdit(picBackGround);
    txtEditName->setMaxLength(static_cast<int>(kLongestLineText));
    SelectAllOnFocus::Install(txtEditName);
    QFont editorFont = font();
    editorFont.setBold(true);
    editorFont.setPointSizeF(8.25);
    for (QLineEdit* editor : {static_cast<QLineEdit*>(txtEditValue), txtEditName}) {
        editor->setFont(editorFont);
        editor->setFrame(false);
        editor->resize(kTwips.RoundToPixelsX(855), kTwips.RoundToPixelsY(kEditorHeight));
        editor->hide();
        editor->installEventFilter(this);
        connect(editor, &QLineEdit::textChanged, this, [this] { txtEditValue_Change(); });
    }
    // The widest value a cell shows: Fa's "no roll-off" with its two decimals.
    SetWidestText(*txtEditValue, FormatDecimals(TypedValueLimits::kDriverFrequency.highest, 2));

    rtbDescrizione = new QTextBrowser(picBackGround);
    PlaceInTwips(rtbDescrizione, 6045, 460, 1615, 3810);
    rtbDescrizione->hide();

    QFont buttonFont = font();
    buttonFont.setPointSizeF(9.75);
    cmdCancel = new QPushButton(picBackGround);
    cmdOk = new QPushButton(picBackGround);
    PlaceInTwips(cmdCancel, 6465, 4440, 1200, 375);
    PlaceInTwips(cmdOk, 6465, 4920, 1200, 375);
    for (QPushButton* button : {cmdOk, cmdCancel}) {
        button->setFont(buttonFont);
        button->setAutoDefault(false);
    }
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Column 0 and the rows as the design gives them, fitted to the grid's inner size.
    const QSize inner = MSFlexGrid1->contentsRect().size(); // inside the outline: no headers, no scroll bars
    const int labelWidth = kTwips.RoundToPixelsX(kLabelColumnWidth);
    MSFlexGrid1->setColumnWidth(0, labelWidth);
    for (int c = 1; c < Cols; ++c)
        MSFlexGrid1->setColumnWidth(c, (inner.width() - labelWidth) / 3);
    for (int r = 0; r < Rows; ++r)
        MSFlexGrid1->setRowHeight(r, inner.height() / Rows);
}

void frmLoudspeakers::ImpostaCaptions()
{
    const LanguageTexts& t = m_s.engine.Lingua;
    setWindowTitle(t.LanguageString(kTitleText));
    lblCaption->setText(t.LanguageString(kCaptionText));
    lblCaption->adjustSize();
    MSFlexGrid1->setItem(kNameRow, 0, FixedItem(t.LanguageString(kNameRowHeading)));
    for (int row = 2; row < Rows; ++row)
        MSFlexGrid1->setItem(row, 0, FixedItem(QString::fromLatin1(kRowLabels[row - 2])));
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
}

void frmLoudspeakers::RiempiTabella()
{
    const Progetto& project = m_s.engine.State.ProgettoCorrente;
    const QSize corner(MSFlexGrid1->columnWidth(0), MSFlexGrid1->rowHeight(0));
    QTableWidgetItem* cornerItem = FixedItem();
    cornerItem->setBackground(QBrush(m_s.pictures.imgCaptionDark().scaled(corner)));
    MSFlexGrid1->setItem(0, 0, cornerItem);

    for (int way = 0; way < 3; ++way) {
        const int column = ColumnOf(way);
        const VariantArray& params = project.Altoparlante(way).Parametro;
        for (int row = 1; row < Rows; ++row) {
            m_shown[way][row] = ShownText(params(DriversTableParameter(row)), row);
            auto* item = new QTableWidgetItem(m_shown[way][row]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            MSFlexGrid1->setItem(row, column, item);
        }
        QTableWidgetItem* header = FixedItem(DriverTypeName(m_s.engine.Lingua, params(ParTipo)));
        const QColor colour = WayColour(m_s.windows, m_s.engine, way);
        header->setBackground(colour);
        header->setForeground(ToQColor(TextColourOn(FromQColor(colour))));
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        MSFlexGrid1->setItem(0, column, header);
    }
    if (const frmFiltro* tweeter = m_s.windows.FinestraFiltro(0))
        MSFlexGrid1->setRowHeight(0, tweeter->CaptionHeight());
    // The table opens on its first data cell, the woofer's name, with the keyboard: the arrows
    // and typing work there at once, and the help says what the cell holds.
    SetCurrentCell(1, 1);
    txtEditValue->hide();
    txtEditName->hide();
    ShowHelpOfCurrentRow();
    MSFlexGrid1->setFocus();
}

// ---- The cell editor -----------------------------------------------------------------------

QString frmLoudspeakers::Cell(int row, int column) const
{
    const QTableWidgetItem* item = MSFlexGrid1->item(row, column);
    return item ? item->text() : QString();
}

void frmLoudspeakers::SetCurrentCell(int row, int column)
{
    const bool choosing = m_choosing;
    m_choosing = true;
    MSFlexGrid1->setCurrentCell(row, column);
    m_choosing = choosing;
}

QLineEdit* frmLoudspeakers::Editor() const
{
    if (MSFlexGrid1->currentRow() == kNameRow)
        return txtEditName;
    return txtEditValue;
}

void frmLoudspeakers::PlaceEditor()
{
    const QRect cell = MSFlexGrid1->visualRect(MSFlexGrid1->currentIndex())
                           .translated(MSFlexGrid1->viewport()->pos() + MSFlexGrid1->pos());
    const int inset = kTwips.RoundToPixelsX(kEditorLeftInset);
    QLineEdit* editor = Editor();
    // One editor at a time: the other one goes with the cell it was over.
    (editor == txtEditName ? static_cast<QLineEdit*>(txtEditValue) : txtEditName)->hide();
    editor->setGeometry(cell.left() + inset, cell.top() + (cell.height() - editor->height()) / 2,
                        cell.width() - kTwips.RoundToPixelsX(kEditorNarrowing), editor->height());
    editor->raise();
}

void frmLoudspeakers::SetEditorText(const QString& text)
{
    {
        const QSignalBlocker quiet(Editor());
        Editor()->setText(text);
    }
    txtEditValue_Change();
}

void frmLoudspeakers::ChooseCell()
{
    const int row = MSFlexGrid1->currentRow();
    const int column = MSFlexGrid1->currentColumn();
    if (row <= 0 || column <= 0)
        return;
    PlaceEditor();
    Editor()->show();
    txtEditValue->SetCaptionUnit(RowUnit(row));
    SetEditorText(Cell(row, column));
    ShowHelpOfCurrentRow();
    Editor()->setFocus();
    Editor()->selectAll();
}

void frmLoudspeakers::txtEditValue_Change()
{
    QLineEdit* editor = Editor();
    EvidenziaCampo(editor, false);
    QTableWidgetItem* item = MSFlexGrid1->currentItem();
    if (item && !editor->isHidden() && MSFlexGrid1->currentRow() > 0 && MSFlexGrid1->currentColumn() > 0)
        item->setText(editor->text());
    if (!editor->text().isEmpty())
        MSFlexGrid1->setEnabled(true);
}

// The editor belongs to the cell it was opened on: a move of the current cell by the grid's own
// keys hides it, and a hidden editor writes into no cell, so that typing never lands in a cell
// the user did not choose.
void frmLoudspeakers::CurrentCellMoved()
{
    if (m_choosing)
        return;
    txtEditValue->hide();
    txtEditName->hide();
    ShowHelpOfCurrentRow();
}

// The help box explains the cell that has the focus: the one in the editor, or the grid's current
// cell when the grid's own keys moved it. A header cell leaves the help as it was.
void frmLoudspeakers::ShowHelpOfCurrentRow()
{
    const int row = MSFlexGrid1->currentRow();
    if (row > 0 && MSFlexGrid1->currentColumn() > 0)
        MostraDescrizioneRiga(rtbDescrizione, m_s.engine.Lingua, static_cast<int16_t>(row));
}

// An arrow key moves the editor to the neighbouring data cell; at the table's edge the key stays
// with the editor (Left and Right move the caret). While a refused empty cell keeps the grid
// disabled, the arrow keys do nothing. Enter runs OK, as the dialog's default button does from
// anywhere: the cell keeps what was typed, and a refused cell comes back in the editor. Esc runs
// Cancel from the editor too, as the dialog's cancel button does from anywhere: nothing of the
// table is stored.
bool frmLoudspeakers::EditorKey(int key)
{
    int row = MSFlexGrid1->currentRow();
    int column = MSFlexGrid1->currentColumn();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (MSFlexGrid1->isEnabled())
            CloseEditor();
        cmdOk_Click();
        return true;
    case Qt::Key_Escape:
        cmdCancel_Click();
        return true;
    case Qt::Key_Up:
        row -= row > 1 ? 1 : 0;
        break;
    case Qt::Key_Down:
        row += row < Rows - 1 ? 1 : 0;
        break;
    case Qt::Key_Left:
        column -= column > 1 ? 1 : 0;
        break;
    case Qt::Key_Right:
        column += column < Cols - 1 ? 1 : 0;
        break;
    default:
        return false;
    }
    if (!MSFlexGrid1->isEnabled())
        return true;
    if (row == MSFlexGrid1->currentRow() && column == MSFlexGrid1->currentColumn())
        return false;
    MSFlexGrid1->setFocus();
    m_choosing = true;
    MSFlexGrid1->setCurrentCell(row, column);
    ChooseCell();
    m_choosing = false;
    return true;
}

void frmLoudspeakers::CloseEditor()
{
    MSFlexGrid1->setFocus();
    txtEditValue->hide();
    txtEditName->hide();
}

// The grid's own keys move the current cell and leave the editor closed; a character typed on a
// data cell opens the editor there and goes into it, replacing the cell's text; F2 and Space open
// it on the text as it is. A character on a header cell does nothing: the grid never searches its
// cells for it.
bool frmLoudspeakers::GridKey(QEvent* event)
{
    const bool onData = MSFlexGrid1->currentRow() > 0 && MSFlexGrid1->currentColumn() > 0;
    if (event->type() == QEvent::InputMethod) {
        const QString typed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (typed.isEmpty())
            return false;
        if (onData) {
            ChooseCell();
            Editor()->insert(typed);
        }
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    switch (MeaningOfDriversGridKey(*key)) {
    case DriversGridKey::GridOwn:
        return false;
    case DriversGridKey::OpenEditor:
        ChooseCell();
        return true;
    case DriversGridKey::TypeInCell:
        if (onData) {
            ChooseCell(); // its text selected, so the character replaces it
            QCoreApplication::sendEvent(Editor(), key);
        }
        return true;
    }
    return false;
}

bool frmLoudspeakers::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txtEditValue || watched == txtEditName) && event->type() == QEvent::KeyPress)
        return EditorKey(static_cast<QKeyEvent*>(event)->key());
    // The current cell's frame shows while the keyboard is in the table or the cell's editor, and
    // goes with it.
    if ((watched == txtEditValue || watched == txtEditName || watched == MSFlexGrid1)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        MSFlexGrid1->viewport()->update();
    if (watched == MSFlexGrid1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod))
        return GridKey(event);
    if ((watched == imgCaption || watched == lblCaption)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove))
        m_captionDrag.Mouse(static_cast<QWidget*>(watched), event);
    return QDialog::eventFilter(watched, event);
}

// ---- Check ---------------------------------------------------------------------------------

bool frmLoudspeakers::Untouched(int way, int row) const { return Cell(row, ColumnOf(way)) == m_shown[way][row]; }

// A cell still showing its text from the opening counts with the stored value, whose precision
// the two decimals of the cell would lose.
float frmLoudspeakers::CellNumber(int way, int row) const
{
    if (Untouched(way, row)) {
        const Variant& stored = m_s.engine.State.ProgettoCorrente.Altoparlante(way).Parametro(
            DriversTableParameter(row));
        return TextToNumber(stored.ToText());
    }
    // A typed text is read through the cell editor's check: one it does not take (no whole number,
    // two separators, a thousands group) holds no value, and neither does an empty cell, as in the
    // driver editor: the row's check refuses it rather than storing a 0 nobody typed.
    const QString text = Cell(row, ColumnOf(way));
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (text.trimmed().isEmpty())
        return static_cast<float>(none);
    // Read in the cell's own row: the editor may stand over another one.
    const QStringList editorUnit = txtEditValue->OwnUnitForms();
    txtEditValue->SetCaptionUnit(RowUnit(row));
    const std::optional<double> number = txtEditValue->AcceptedNumber(text);
    txtEditValue->SetOwnUnitForms(editorUnit);
    return static_cast<float>(number.value_or(none));
}

DriversTableColumn frmLoudspeakers::Column(int way) const
{
    DriversTableColumn column;
    column.nameEmpty = Cell(kNameRow, ColumnOf(way)).isEmpty();
    for (int row = 2; row < Rows; ++row)
        column.numbers[row] = CellNumber(way, row);
    return column;
}

void frmLoudspeakers::VerificaTabella()
{
    AppState& state = m_s.engine.State;
    for (int way = 0; way < 3; ++way) {
        const DriversTableColumn column = Column(way);
        const std::optional<int> refused = FirstRefusedRow(column);
        const int lastTested = refused.value_or(Rows - 1);
        SetCurrentCell(lastTested, ColumnOf(way));
        if (!refused) {
            MSFlexGrid1->setEnabled(true);
            state.DialogCancelled = false;
            m_defined[way] = column.numbers[2] > 0;
            continue;
        }
        MSFlexGrid1->setEnabled(false);
        PlaceEditor();
        Editor()->show();
        txtEditValue->SetCaptionUnit(RowUnit(*refused));
        SetEditorText(Cell(*refused, ColumnOf(way)));
        ShowHelpOfCurrentRow();
        MarkRefusedEntry(Editor());
        state.DialogCancelled = true;
        return;
    }
    state.DialogCancelled = false;
}

// ---- OK and Cancel -------------------------------------------------------------------------

void frmLoudspeakers::SalvaTabella()
{
    Progetto& project = m_s.engine.State.ProgettoCorrente;
    for (int way = 0; way < 3; ++way) {
        DatiAltoparlante& driver = project.Altoparlante(way);
        for (int row = 1; row < Rows; ++row) {
            if (Untouched(way, row))
                continue;
            const QString text = Cell(row, ColumnOf(way));
            driver.Parametro(DriversTableParameter(row)) = row == kNameRow ? Variant::Text(text)
                                                                           : Variant::Single(CellNumber(way, row));
        }
        // The flags the check found go in with the values they were found for.
        driver.Definito = driver.CurveDisponibili = driver.RispostaPresente = driver.ImpedenzaPresente = RecordBoolean(
            m_defined[way]);
    }
}

void frmLoudspeakers::cmdOk_Click()
{
    AcousticEngine& engine = m_s.engine;
    AppState& state = engine.State;
    VerificaTabella();
    if (state.DialogCancelled)
        return;
    hide();
    SalvaTabella();
    // Each driver shows the curves of the parameters it now holds: a driver whose parameters the
    // table left as its file gave them keeps the file's curves.
    MakeDriverCurves(engine);
    for (int16_t way = 0; way < 3; ++way) {
        DatiAltoparlante& driver = state.ProgettoCorrente.Altoparlante(way);
        if (driver.Definito != RecordFalse)
            driver.CurveDisponibili = driver.RispostaPresente = driver.ImpedenzaPresente = RecordTrue;
        engine.Results().AggiornaCurveVia(way);
    }
    GeometryChain(engine);
    for (int16_t way = 0; way < 3; ++way) {
        VerificaAltoparlante(engine, way);
        const bool defined = state.ProgettoCorrente.Altoparlante(way).Definito != RecordFalse;
        if (frmFiltro* window = m_s.windows.FinestraFiltro(way))
            SetWaySwitch(*window, state, defined, defined);
    }
    CalcolaCurve(engine, -1, false);
    TakeUndoSnapshot(engine);
    accept();
}

void frmLoudspeakers::cmdCancel_Click()
{
    m_s.engine.State.DialogCancelled = true;
    QDialog::reject();
}

void frmLoudspeakers::reject() { cmdCancel_Click(); }

void frmLoudspeakers::done(int result)
{
    Unload();
    QDialog::done(result);
}

void frmLoudspeakers::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_s.engine.State.DialogoModaleAperto = false;
}
