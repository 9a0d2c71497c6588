#pragma once
#include "files/ui/ProjectNamePlate.h"
#include "shell/StartupCollaborators.h"

#include <QLabel>
#include <QWidget>

#include <array>

class CustomMenu;
class LanguageTexts;
class LinkOpener;
class MainMenus;
class ModalPresenter;
class PrinterCount;
class clsLanguageSupport;
struct AppState;

// What the strip along the top of the main window works with.
struct MenuStripServices
{
    AppState& state;
    clsLanguageSupport& language;
    PrinterCount& printers;
    LinkOpener& links;
    ModalPresenter& modal;
};

// A small picture of the strip (a flag, the web link) that looks pressed while the mouse holds it
// and reports a click.
class StripPicture : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { EnglishFlag, ItalianFlag, WebLink };
    StripPicture(Kind kind, bool& pressed, bool& released, QWidget* parent);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Kind m_kind;
    bool& m_pressed;
    bool& m_released;
};

// The strip along the top of the main window (picMenu), in the accent colour: the drawn menu bar
// at its left and, inside the bar, the project-name plate and the two language flags after the
// menu buttons and the web link near the right edge. It owns the main window's menus, sets their
// captions and states, and rebuilds the bar whenever a menu's caption or state changes, placing
// plate and flags after the last button each time.
class MenuStripPanel : public QWidget, public MenuStrip, public ProjectNamePlate
{
    Q_OBJECT
public:
    static constexpr int HeightTwips = 525;

    explicit MenuStripPanel(MenuStripServices services, QWidget* parent = nullptr);

    MainMenus& Menus() { return *m_menus; }
    CustomMenu& CustomMenu1() { return *m_bar; }
    // The web pages of the two languages (the main window's PaginaWebIta and PaginaWebEng).
    void SetWebPages(const QString* italian, const QString* english);
    // Resets the bar's buttons when the mouse moves over the widget (the main window's own
    // surface outside its child windows).
    void WatchHover(QWidget* surface);

    // MenuStrip
    void SetViewMenuEnabled(bool enabled) override;
    void InizializzaCaptions() override;
    void InitializeMenuBar() override;
    void SetMenuBarBackGround(int background) override;
    void SetHelpEnabled(bool enabled) override;
    void PlaceNamePlateAndFlags() override;
    void AggiornaMenu() override;
    void SetLanguageFlags(int shownLanguage) override;
    // ProjectNamePlate
    void SetText(const QString& title) override;

    void imgWebLink_Click();
    QString ProjectName() const;
    QWidget* picFlag(int k) const { return m_flags[static_cast<std::size_t>(k)]; }
    QWidget* imgWebLink() const { return m_webLink; }
    QWidget* imgNomeProgetto() const { return m_plate; }

signals:
    // The flag of language k (0 English, 1 Italian) was clicked while it could be.
    void FlagClicked(int k);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The title, cut short with an ellipsis where the plate's name is too narrow for it.
    void ShowTitleOnPlate();

    MenuStripServices m_s;
    MainMenus* m_menus;
    CustomMenu* m_bar;
    QLabel* m_plate;
    QLabel* m_name;
    QString m_title; // the project's title, which the plate may show cut short
    std::array<StripPicture*, 2> m_flags{};
    StripPicture* m_webLink;
    // The pressed look shared by the flags and the web link.
    bool m_pressed = false;
    bool m_released = false;
    const QString* m_webIta = nullptr;
    const QString* m_webEng = nullptr;
};
