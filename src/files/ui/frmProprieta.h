#pragma once
#include <QDialog>

class ImageControl;
class LanguageTexts;
class LinkOpener;
class ProjectNamePlate;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class SharedPictures;
struct AcousticEngine;
struct AppState;

// What the project properties dialog works with: the model and its flags, the engine (whose undo
// snapshot the OK takes), the texts, the pictures the main window lends, the name plate it
// updates, and the opener of the notes' links (a box names a link that nothing on the system
// would show).
struct ProjectPropertiesServices
{
    AppState& state;
    AcousticEngine& engine;
    const LanguageTexts& texts;
    const SharedPictures& pictures;
    ProjectNamePlate& plate;
    LinkOpener& links;
};

// The project's title, author, date and notes. The first web address of the notes shows as a
// link, and a click on it opens it. OK refuses a blank title and a text that is not a date (which
// it replaces by today's date, so that a second OK takes that) and stores the four values; Cancel,
// Esc or closing the dialog otherwise changes nothing. DialogCancelled tells the outcome. Nothing
// is recomputed.
class frmProprietà : public QDialog
{
public:
    explicit frmProprietà(ProjectPropertiesServices services, QWidget* parent = nullptr);
    ~frmProprietà() override;

    void cmdOk_Click();
    void cmdCancel_Click();
    void reject() override;

    // The link under the pointer, remembered by the last pointer move over the notes.
    const QString& RememberedLink() const { return m_link; }

    ImageControl* imgCaption = nullptr;
    QWidget* picProprietà = nullptr;
    QLabel* lblNome = nullptr;
    QLineEdit* txtNomeProgetto = nullptr;
    QLabel* lblAutore = nullptr;
    QLineEdit* txtAutore = nullptr;
    QLabel* lblData = nullptr;
    QLineEdit* txtData = nullptr;
    QLabel* lblNote = nullptr;
    QTextEdit* rtbNote = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetTexts();
    void LoadFields();
    void rtbNote_MouseMove(QPoint point);

    ProjectPropertiesServices m_s;
    QString m_link;
};
