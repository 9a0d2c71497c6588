/*
 * Shows a modal dialog that asks which parts of a just-read project to take over, and leaves the
 * answer in the shared ImportChoice. PreparaImportazione puts the record into ProgettoImportato
 * first, because the dialog reads the names on its toggles from there while it is being built. The
 * constructor builds the controls, then fills in their texts. The outcome travels through the
 * shared DialogCancelled flag, which starts as true and becomes false only in cmdOk_Click. Small
 * helpers at the top draw the toggles' pictures in memory.
 */
#include "files/ui/frmSceltaSezioni.h"

#include "base/LanguageTexts.h"
#include "base/PositionAfter.h"
#include "engine/AppState.h"
#include "engine/Progetto.h"
#include "files/ui/ProjectFlowServices.h"
#include "files/ui/ProjectWindows.h"
#include "platform/ModalPresenter.h"
#include "widgets/CentreWindow.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/DialogLook.h"
#include "widgets/ImageControl.h"
#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

#include <tuple>
#include <utility>

namespace {

constexpr int kSectionsCaptionText = 123;
constexpr int kWholeFileText = 143;
constexpr int kClearHistoryText = 261;
constexpr int kSystemText = 69;
constexpr int kRoomText = 70;
constexpr int kFirstFilterKindText = 81;
// In twips within the panel, one row per way. The rows are 1740 apart and a toggle is 1620 high,
// which leaves a gap of 120; the last row ends at 4320 + 1620 = 5940, inside the panel's 6060.
constexpr int kToggleTops[3] = {840, 2580, 4320};
constexpr int kPictureSize = 64;

// The driver picture of each way's place: tweeter, midrange, woofer.
constexpr int kWayDriverType[3] = {2, 1, 0};

// A new QPixmap holds undefined pixels, so it is made transparent before the picture is drawn over
// it at 30 % opacity.
QPixmap Faded(const QPixmap& picture)
{
    QPixmap faded(picture.size());
    faded.fill(Qt::transparent);
    QPainter p(&faded);
    p.setOpacity(0.3);
    p.drawPixmap(0, 0, picture);
    return faded;
}

// The pictures of the filter, listening and room toggles, drawn on a light ground.
QPixmap Canvas()
{
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    return picture;
}

// Both elements share one canvas; the capacitor is drawn second, so it lies on top where the two
// overlap.
QPixmap FilterPicture(const QPixmap& inductor, const QPixmap& capacitor)
{
    QPixmap picture = Canvas();
    QPainter p(&picture);
    p.drawPixmap(9, 8, inductor);
    p.drawPixmap(23, 26, capacitor);
    return picture;
}

// The pen and smoothing are set here, so each drawing passes only its shapes, in canvas
// coordinates from 0 to 64.
template <class Draw>
QPixmap WhiteLines(Draw draw)
{
    QPixmap picture = Canvas();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    draw(p);
    return picture;
}

QPixmap ListeningPicture()
{
    return WhiteLines([](QPainter& p) {
        p.drawRoundedRect(QRectF(24, 6, 16, 28), 8, 8); // microphone
        p.drawLine(QPointF(32, 34), QPointF(32, 54));
        p.drawLine(QPointF(20, 56), QPointF(44, 56));
    });
}

QPixmap RoomPicture()
{
    return WhiteLines([](QPainter& p) {
        p.drawPolyline(QPolygonF({QPointF(8, 28), QPointF(32, 8), QPointF(56, 28)}));
        p.drawRect(QRectF(14, 28, 36, 28));
    });
}

// The picture shows in full while ticked and faded while not. Both are also given for the disabled
// mode, since Qt would otherwise make its own greyed picture, and the toggles start out in a
// disabled panel.
QToolButton* Toggle(QWidget* parent, const QPixmap& picture, int left, int top, int width)
{
    auto* toggle = new QToolButton(parent);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal, QIcon::On);
    icon.addPixmap(Faded(picture), QIcon::Normal, QIcon::Off);
    icon.addPixmap(picture, QIcon::Disabled, QIcon::On);
    icon.addPixmap(Faded(picture), QIcon::Disabled, QIcon::Off);
    toggle->setIcon(icon);
    toggle->setIconSize(QSize(kPictureSize, kPictureSize));
    toggle->setCursor(Qt::PointingHandCursor);
    PlaceInTwips(toggle, left, top, width, 1620);
    return toggle;
}

} // namespace

// DialogoModaleAperto stays true for as long as this object lives; the destructor clears it,
// however the dialog ended.
frmSceltaSezioni::frmSceltaSezioni(SectionChoiceServices services, QWidget* parent) : QDialog(parent), m_s(services)
{
    m_s.state.DialogoModaleAperto = true;
    // Only OK goes on: any other way out of the dialog counts as a cancel.
    m_s.state.DialogCancelled = true;
    setObjectName(QStringLiteral("frmSceltaSezioni"));
    BuildControls();
    SetTexts();
}

frmSceltaSezioni::~frmSceltaSezioni() { m_s.state.DialogoModaleAperto = false; }

void frmSceltaSezioni::BuildControls()
{
    PlaceInTwips(this, 0, 0, 7515, 6840);
    DialogLook(*this);
    CentreOverOwner(*this);

    picBackground = new QWidget(this);
    picBackground->setObjectName(QStringLiteral("picBackground"));
    PlaceInTwips(picBackground, 105, 120, 7290, 6060);
    // Matches the whole-file box, which starts ticked. Disabling the panel also disables the
    // toggles created in it later; chkSistemaCompleto_Click enables them.
    picBackground->setEnabled(false);
    QPalette panel = picBackground->palette();
    panel.setColor(QPalette::Button, SharedPictures::BackColour().lighter(150));
    panel.setColor(QPalette::ButtonText, Qt::white);
    panel.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xC0, 0xC0, 0xC0));
    picBackground->setPalette(panel);

    // The caption strip lies along the panel's top, but not in it: it stays a handle while the
    // panel is disabled.
    imgCaption = new ImageControl(this);
    imgCaption->setPicture(m_s.pictures.imgCaptionDark());
    PlaceInTwips(imgCaption, 105, 120, 7290, 345);
    // Mouse events on the strip go to the image control, so the dialog watches them through
    // eventFilter.
    imgCaption->installEventFilter(this);

    for (int i = 0; i < 3; ++i) {
        // Way 0 takes driver picture 2 and way 2 takes picture 0. Keeping the aspect ratio means
        // that a picture that is not square fills 64 pixels in one direction only.
        const QPixmap driver = m_s.pictures.imgSpeakerType(kWayDriverType[i])
                                   .scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        chkAltoparlante[static_cast<std::size_t>(i)] = Toggle(picBackground, driver, 120, kToggleTops[i], 1620);
        chkFiltro[static_cast<std::size_t>(i)] = Toggle(picBackground, FilterPicture(m_s.inductor, m_s.capacitor), 1860,
                                                        kToggleTops[i], 2475);
    }
    // This third column starts where the filters end plus a gap: 1860 + 2475 + 120 = 4455. Its two
    // toggles span 1425 to 5355, centred on the same height as the three rows, 3390.
    chkSistema = Toggle(picBackground, ListeningPicture(), 4455, 1425, 2715);
    chkAmbiente = Toggle(picBackground, RoomPicture(), 4455, 3735, 2715);

    // Lies over the panel's upper part but belongs to the dialog, so its boxes still answer while
    // the panel is disabled. It is created after the panel and so stacks above it.
    picCheckBox = new QWidget(this);
    PlaceInTwips(picCheckBox, 240, 600, 6975, 255);
    SetPaletteColour(picCheckBox, QPalette::WindowText, Qt::white);
    // Makes a ticked box with its label 315 twips to the right. The second pair starts at 3525,
    // past the first label's end at 3315.
    auto option = [this](int left) {
        auto* box = new QCheckBox(picCheckBox);
        box->setChecked(true);
        PlaceInTwips(box, left, 0, 255, 255);
        auto* label = new QLabel(picCheckBox);
        PlaceInTwips(label, left + 315, 0, 3000, 255);
        return std::pair{box, label};
    };
    std::tie(chkSistemaCompleto, lblSistemaCompleto) = option(0);
    std::tie(chkAggiornaGrafici, lblAggiornaGrafici) = option(3525);
    // The clicked signal comes from the user's action and not from setChecked, so ticking the box
    // in code would not update the panel.
    connect(chkSistemaCompleto, &QCheckBox::clicked, this, [this] { chkSistemaCompleto_Click(); });

    cmdOk = new QPushButton(this);
    PlaceInTwips(cmdOk, 1560, 6360, 1200, 375);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(this);
    PlaceInTwips(cmdCancel, 4725, 6360, 1200, 375);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmSceltaSezioni::SetTexts()
{
    const LanguageTexts& t = m_s.texts;
    setWindowTitle(t.LanguageString(kSectionsCaptionText));
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
    lblSistemaCompleto->setText(t.LanguageString(kWholeFileText));
    lblAggiornaGrafici->setText(t.LanguageString(kClearHistoryText));
    chkSistema->setText(t.LanguageString(kSystemText));
    chkAmbiente->setText(t.LanguageString(kRoomText));
    const Progetto& file = m_s.state.ProgettoImportato;
    // Drivers are labelled with their own names from the imported file, filters with a language
    // text chosen by the way's filter kind.
    for (int i = 0; i < 3; ++i) {
        chkAltoparlante[static_cast<std::size_t>(i)]->setText(file.Altoparlante(i).Parametro(ParNome).ToText());
        chkFiltro[static_cast<std::size_t>(i)]->setText(
            t.LanguageString(PositionAfter(kFirstFilterKindText, file.Via(i).Parametro(ViaTipoFiltro))));
    }
}

// Ticking the whole file ticks every toggle again before the panel is disabled, so an earlier
// partial choice is lost. Unticking it enables the panel with everything still ticked, and the
// user then removes what is not wanted.
void frmSceltaSezioni::chkSistemaCompleto_Click()
{
    const bool whole = chkSistemaCompleto->isChecked();
    if (whole) {
        for (QToolButton* toggle : picBackground->findChildren<QToolButton*>())
            toggle->setChecked(true);
    }
    picBackground->setEnabled(!whole);
}

void frmSceltaSezioni::cmdOk_Click()
{
    m_s.state.DialogCancelled = false;
    ImportChoice& c = m_s.choice;
    c.ImportaSistemaCompleto = chkSistemaCompleto->isChecked();
    c.AggiornaGraficiImport = chkAggiornaGrafici->isChecked();
    // With the whole file chosen, the flags of the single sections are not written and keep what
    // they held before.
    if (!c.ImportaSistemaCompleto) {
        for (std::size_t i = 0; i < 3; ++i) {
            c.ImportaAltoparlante[i] = chkAltoparlante[i]->isChecked();
            c.ImportaFiltro[i] = chkFiltro[i]->isChecked();
        }
        c.ImportaSistema = chkSistema->isChecked();
        c.ImportaAmbiente = chkAmbiente->isChecked();
    }
    accept();
}

void frmSceltaSezioni::cmdCancel_Click() { reject(); }

// Cancel, Esc and the window's close button all end here, as QDialog turns the last two into a
// reject.
void frmSceltaSezioni::reject()
{
    m_s.state.DialogCancelled = true;
    QDialog::reject();
}

bool frmSceltaSezioni::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgCaption) {
        // A press only changes the cursor; the move starts with the first drag.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            imgCaption->setCursor(Qt::SizeAllCursor);
        } else if (event->type() == QEvent::MouseMove) {
            if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) {
                // The native window handle is null until the window has been created. Once
                // startSystemMove is called, the window system carries the drag.
                if (windowHandle())
                    windowHandle()->startSystemMove();
            } else {
                // The cursor is put back on a later move with the button up, not on the release,
                // which may not reach the strip after a system move.
                imgCaption->unsetCursor();
            }
        }
    }
    // Nothing is swallowed here: the image control still gets its events.
    return QDialog::eventFilter(watched, event);
}

void PreparaImportazione(ProjectFlowServices& s, const Progetto& record)
{
    AppState& state = s.files.state;
    // Must come before the dialog is constructed, since SetTexts reads ProgettoImportato from the
    // constructor.
    state.ProgettoImportato = record;
    // The dialog keeps a reference to s.choice, so OK writes straight into the flow's own choice.
    // Being a local, the dialog is destroyed on return, which clears DialogoModaleAperto but
    // leaves DialogCancelled for the caller to read.
    frmSceltaSezioni dialog({state, s.files.language, s.pictures, s.choice,
                             s.windows.ElementPicture(CellInductor, true),
                             s.windows.ElementPicture(CellCapacitor, false)},
                            s.owner);
    s.modal.RunModal(dialog);
}
