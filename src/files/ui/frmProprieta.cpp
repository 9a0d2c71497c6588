/*
 * Shows the project's title, author, date and notes for editing and writes them back to the open
 * project only on OK. The constructor builds the controls, then sets their texts, then loads the
 * fields, since the later steps use the widgets made first. DialogCancelled in the shared state
 * tells how the dialog ended: it is true from the start and is left false only by an accepted OK.
 * A link in the notes is tracked as the mouse moves and opened on a press.
 */
#include "files/ui/frmProprieta.h"

#include "base/LanguageTexts.h"
#include "base/TextLimits.h"
#include "engine/AppState.h"
#include "engine/ProjectOperations.h"
#include "files/FileIO.h"
#include "files/ui/ProjectNamePlate.h"
#include "files/ui/RichWordOver.h"
#include "platform/LinkOpener.h"
#include "widgets/CentreWindow.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/DialogLook.h"
#include "widgets/FindHyperlink.h"
#include "widgets/ImageControl.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/PanelColour.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/SharedPictures.h"
#include "widgets/StoredTextLength.h"
#include "widgets/WidgetTwips.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Numbers of the language texts that SetTexts puts on the window title and the labels.
constexpr int kCaptionText = 205;
constexpr int kTitleText = 17;
constexpr int kAuthorText = 168;
constexpr int kDateText = 217;
constexpr int kNotesText = 244;

// Lengths in twips, 1440 to the inch. A label is 1440 - 180 = 1260 wide from 120, so it ends at
// 1380, 60 short of its box.
constexpr int kRowHeight = 285;
constexpr int kRowPitch = 360;
constexpr int kBoxLeft = 1440;
constexpr int kWideBox = 6425;
constexpr int kDateBox = 3000;

// The notes keep the line breaks of the project files.
QString WithCrLf(const QString& text)
{
    QString notes = text;
    // Existing pairs are reduced first; otherwise the second replace would turn "\r\n" into
    // "\r\r\n".
    notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return notes.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

frmProprietà::frmProprietà(ProjectPropertiesServices services, QWidget* parent) : QDialog(parent), m_s(services)
{
    // Stays set for the dialog's whole life; the destructor clears it whichever way the dialog
    // closes.
    m_s.state.DialogoModaleAperto = true;
    // Only OK stores: any other way out counts as a cancel.
    m_s.state.DialogCancelled = true;
    setObjectName(QStringLiteral("frmProprieta"));
    BuildControls();
    SetTexts();
    LoadFields();
    // What the project files read back; a hand-edited file's longer notes are left as they are.
    HoldStoredTextLength(*rtbNote, kLongestNotes);
}

frmProprietà::~frmProprietà() { m_s.state.DialogoModaleAperto = false; }

void frmProprietà::BuildControls()
{
    PlaceInTwips(this, 0, 0, 8205, 4110);
    DialogLook(*this);
    CentreOverOwner(*this);
    QFont bold = font();
    bold.setBold(true);

    imgCaption = new ImageControl(this);
    imgCaption->setPicture(m_s.pictures.imgCaptionDark());
    PlaceInTwips(imgCaption, 0, 45, 8205, 345);

    picProprietà = new QWidget(this);
    picProprietà->setAutoFillBackground(true);
    SetPaletteColour(picProprietà, QPalette::Window, kPanelBack);
    PlaceInTwips(picProprietà, 120, 510, 7965, 2700);

    // Makes a label and its line box, handing the label back through the reference. Row 2 starts
    // at 120 + 2 * 360 = 840.
    auto row = [&](int index, QLabel*& label, int width) {
        label = new QLabel(picProprietà);
        PlaceInTwips(label, 120, 120 + index * kRowPitch, kBoxLeft - 180, kRowHeight);
        auto* box = new QLineEdit(picProprietà);
        box->setMaxLength(static_cast<int>(kLongestLineText));
        box->setFont(bold);
        SelectAllOnFocus::Install(box);
        PlaceInTwips(box, kBoxLeft, 120 + index * kRowPitch, width, kRowHeight);
        return box;
    };
    txtNomeProgetto = row(0, lblNome, kWideBox);
    txtAutore = row(1, lblAutore, kWideBox);
    txtData = row(2, lblData, kDateBox);
    lblNote = new QLabel(picProprietà);
    PlaceInTwips(lblNote, 120, 120 + 3 * kRowPitch, kBoxLeft - 180, kRowHeight);
    rtbNote = new QTextEdit(picProprietà);
    rtbNote->setAcceptRichText(false); // the notes are plain text; only the link is marked
    rtbNote->setFont(bold);
    // Tab and Shift+Tab move on, as from every other box of the dialog; Enter still starts a line.
    rtbNote->setTabChangesFocus(true);
    PlaceInTwips(rtbNote, kBoxLeft, 120 + 3 * kRowPitch, kWideBox, 4 * kRowHeight);
    // Without tracking, moves arrive only while a button is held; the filter sits on the viewport
    // because that is where a text edit receives its mouse events.
    rtbNote->viewport()->setMouseTracking(true);
    rtbNote->viewport()->installEventFilter(this);

    cmdOk = new QPushButton(this);
    PlaceInTwips(cmdOk, 2160, 3390, 1200, 375);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(this);
    PlaceInTwips(cmdCancel, 4845, 3390, 1200, 375);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmProprietà::SetTexts()
{
    const LanguageTexts& t = m_s.texts;
    setWindowTitle(t.LanguageString(kCaptionText));
    lblNome->setText(t.LanguageString(kTitleText) + u':');
    lblAutore->setText(t.LanguageString(kAuthorText) + u':');
    lblData->setText(t.LanguageString(kDateText));
    lblNote->setText(t.LanguageString(kNotesText) + u':');
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
}

void frmProprietà::LoadFields()
{
    const Progetto& project = m_s.state.ProgettoCorrente;
    txtNomeProgetto->setText(project.Generale(GenTitolo).ToText());
    txtAutore->setText(project.Generale(GenAutore).ToText());
    QString date = ShortDateText(project.Generale(GenData));
    // A project without a date shows today's, which is stored only if OK is accepted.
    txtData->setText(date.isEmpty() ? ShortDate(QDate::currentDate()) : date);
    rtbNote->setPlainText(project.Generale(GenNote).ToText());
    FindHyperlink(*rtbNote);
}

// Both checks come before the first write, so a refused entry leaves the project untouched and the
// dialog open.
void frmProprietà::cmdOk_Click()
{
    m_s.state.DialogCancelled = false;
    if (txtNomeProgetto->text().trimmed().isEmpty()) {
        MarkRefusedEntry(txtNomeProgetto);
        m_s.state.DialogCancelled = true;
        return;
    }
    if (!IsDate(txtData->text())) {
        txtData->setText(ShortDate(QDate::currentDate()));
        MarkRefusedEntry(txtData);
        m_s.state.DialogCancelled = true;
        return;
    }
    Progetto& project = m_s.state.ProgettoCorrente;
    project.Generale(GenTitolo) = Variant::Text(txtNomeProgetto->text());
    project.Generale(GenAutore) = Variant::Text(txtAutore->text().trimmed());
    // The short date may write the year with two digits, so a date box left as it opened keeps the
    // project's own date rather than reading it back.
    const QString shown = ShortDateText(project.Generale(GenData));
    // An undated project gives an empty shown text, so today's date in the box counts as entered
    // and is stored.
    const bool dateUntouched = !shown.isEmpty() && txtData->text() == shown;
    Variant date = dateUntouched ? project.Generale(GenData) : Variant::Text(txtData->text());
    project.Generale(GenData) = Variant::Date(ParseDate(date));
    project.Generale(GenNote) = Variant::Text(WithCrLf(rtbNote->toPlainText().trimmed()));
    // Taken after the fields are written, so the snapshot holds the new values.
    TakeUndoSnapshot(m_s.engine);
    m_s.plate.SetText(project.Generale(GenTitolo).ToText());
    accept();
}

void frmProprietà::cmdCancel_Click() { reject(); }

// Escape and the window's close button arrive here too, not only Cancel.
void frmProprietà::reject()
{
    m_s.state.DialogCancelled = true;
    QDialog::reject();
}

void frmProprietà::rtbNote_MouseMove(QPoint point)
{
    const QString word = RichWordOver(*rtbNote, point);
    const QString link = FindHyperlink(*rtbNote);
    // The whole word must equal the link; m_link then holds it for the next press and is emptied
    // once the pointer moves off.
    if (!word.isEmpty() && word == link) {
        rtbNote->viewport()->setCursor(Qt::PointingHandCursor);
        m_link = link;
    } else {
        rtbNote->viewport()->setCursor(Qt::IBeamCursor);
        m_link.clear();
    }
}

bool frmProprietà::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rtbNote->viewport()) {
        if (event->type() == QEvent::MouseMove)
            rtbNote_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonPress && !m_link.isEmpty())
            m_s.links.Open(m_link);
    }
    // The event is passed on, so the notes still get the press for placing the cursor and
    // selecting text.
    return QDialog::eventFilter(watched, event);
}
