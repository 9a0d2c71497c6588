#include "journeys/MenuChecks.h"

#include "base/LanguageTexts.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"

#include <QAction>
#include <QMenu>

#include <cstddef>
#include <vector>

namespace {

// When a line of a menu is enabled.
enum class EnabledWhen { Always, ProjectOpen, ProjectOpenWithAPrinter, HelpAtStart, NotInEnglish, NotInItalian };

// One line of a menu: an item, a separator (no name) or a submenu of the three graphs. Its caption
// is text `text` (followed by a blank and text `secondText` when there is one, then "..." when
// `dots`), then a tab and the key text when the item shows a key.
struct MenuLine
{
    const char* name = nullptr;
    int text = 0;
    int secondText = 0;
    bool dots = false;
    const char* key = "";
    EnabledWhen enabled = EnabledWhen::Always;
    bool checkable = false;
    bool graphSubmenu = false;
};

struct StripMenu
{
    const char* name;
    int text; // the caption is "&" and this text
    std::vector<MenuLine> lines;
};

constexpr auto kOpen = EnabledWhen::ProjectOpen;

// The menu table: the menus, their items in order, captions, key texts and when each is enabled.
// The File menu's two language items (the flags' tooltips as captions, each enabled as its flag
// is) and the Help menu's web page item are the keyboard's roads to the strip's flags and globe.
const std::vector<StripMenu>& MenuTable()
{
    static const std::vector<StripMenu> table{
        {"File",
         1,
         {{"mnuFileNuovoProgetto", 4, 0, true, "Ctrl+N"},
          {},
          {"mnuFileCaricaProgetto", 2, 0, true, "Ctrl+O"},
          {"mnuFileSalvaProgetto", 3, 0, true, "Ctrl+S", kOpen},
          {"mnuFileProprietà", 205, 0, true, "F7", kOpen},
          {},
          {"mnuFileStampaProgetto", 130, 0, true, "Ctrl+P", EnabledWhen::ProjectOpenWithAPrinter},
          {},
          {"mnuFilePreferenze", 42, 0, true},
          {"mnuFileLanguage0", 161, 0, false, "", EnabledWhen::NotInEnglish},
          {"mnuFileLanguage1", 162, 0, false, "", EnabledWhen::NotInItalian},
          {},
          {"mnuFileEsce", 5}}},
        {"Verify",
         6,
         {{"mnuVerificaAltoparlanti", 96, 0, true, "F2", kOpen},
          {"mnuVerificaCrossover", 80, 0, true, "F3", kOpen},
          {"mnuVerificaSistema", 7, 0, true, "F4", kOpen},
          {"mnuVerificaCompensazione", 39, 0, true, "F6", kOpen}}},
        {"View", 9, {{"mnuVisualizzaFinestre", 118, 0, false, "", EnabledWhen::Always, true}}},
        {"Graph",
         99,
         {{"mnuGraficoCancellaCurve", 261, 0, false, "F9", kOpen},
          {"mnuGraficoCopia", 202, 203, false, "", kOpen, false, true},
          {"mnuGraficoSalva", 3, 0, true, "", kOpen, false, true},
          {"mnuGraficoProprietà", 205, 0, true, "", kOpen, false, true}}},
        {"Help",
         144,
         {{"mnuAiuto", 145, 0, false, "F1", EnabledWhen::HelpAtStart},
          {"mnuHelpWebSite", 329},
          {"mnuAiutoInformazioni", 146}}},
    };
    return table;
}

// The items of each Graph submenu: the response, impedance and polar graphs, by caption text; the
// polar one shows once the polar graph has shown.
struct GraphLine
{
    int text;
    bool polar;
};
constexpr GraphLine kGraphLines[] = {{43, false}, {67, false}, {108, true}};

bool EnabledIn(EnabledWhen when, const MenuExpectation& e)
{
    switch (when) {
    case EnabledWhen::Always:
        return true;
    case EnabledWhen::ProjectOpen:
        return e.projectOpen;
    case EnabledWhen::ProjectOpenWithAPrinter:
        return e.projectOpen && e.printerInstalled;
    case EnabledWhen::HelpAtStart:
        return e.helpAtStart;
    case EnabledWhen::NotInEnglish:
        return e.italian;
    case EnabledWhen::NotInItalian:
        return !e.italian;
    }
    return false;
}

class MenuComparison
{
public:
    MenuComparison(const LanguageTexts& texts, const MenuExpectation& expected) : m_texts(texts), m_expected(expected)
    {}

    void Menu(std::size_t k, const StripMenu& menu, QMenu& shown, const CustomMenu& bar)
    {
        const QString where = QStringLiteral("menu %1").arg(QString::fromLatin1(menu.name));
        const QString title = QStringLiteral("&") + m_texts.LanguageString(menu.text);
        const bool enabled = k != MainMenus::ViewMenu || m_expected.viewMenuEnabled;
        Text(where, "caption", shown.title(), title);
        Flag(where, "enabled", shown.menuAction()->isEnabled(), enabled);
        Flag(where, "shown", shown.menuAction()->isVisible(), true);
        // The drawn bar gives a disabled menu no button.
        const int button = static_cast<int>(k);
        Flag(where, "a button in the bar", bar.ButtonVisible(button), enabled);
        if (enabled && bar.ButtonVisible(button))
            Text(where, "the bar's caption", bar.ButtonCaption(button), title);
        const QList<QAction*> items = shown.actions();
        if (items.size() != static_cast<qsizetype>(menu.lines.size()))
            m_faults << QStringLiteral("%1 holds %2 lines, the table %3")
                            .arg(where)
                            .arg(items.size())
                            .arg(menu.lines.size());
        for (std::size_t i = 0; i < menu.lines.size() && i < static_cast<std::size_t>(items.size()); ++i)
            Line(QStringLiteral("%1, line %2").arg(where).arg(i + 1), menu.lines[i], *items[static_cast<qsizetype>(i)]);
    }

    QStringList Faults() const { return m_faults; }

private:
    void Line(const QString& where, const MenuLine& line, QAction& item)
    {
        if (!line.name) {
            Flag(where, "a separator", item.isSeparator(), true);
            return;
        }
        const QString name = QString::fromUtf8(line.name);
        const QString at = QStringLiteral("%1 (%2)").arg(where, name);
        if (item.isSeparator() || item.objectName() != name) {
            m_faults << QStringLiteral("%1 is %2")
                            .arg(at, item.isSeparator() ? QStringLiteral("a separator") : item.objectName());
            return;
        }
        QString caption = m_texts.LanguageString(line.text);
        if (line.secondText)
            caption += QStringLiteral(" ") + m_texts.LanguageString(line.secondText);
        if (line.dots)
            caption += QStringLiteral("...");
        if (*line.key)
            caption += QStringLiteral("\t") + QString::fromLatin1(line.key);
        Text(at, "caption", item.text(), caption);
        Flag(at, "enabled", item.isEnabled(), EnabledIn(line.enabled, m_expected));
        Flag(at, "shown", item.isVisible(), true);
        Flag(at, "checkable", item.isCheckable(), line.checkable);
        Flag(at, "checked", item.isChecked(), line.checkable && m_expected.separateWindows);
        Flag(at, "a submenu", item.menu() != nullptr, line.graphSubmenu);
        if (line.graphSubmenu && item.menu())
            GraphSubmenu(at, *item.menu());
    }

    void GraphSubmenu(const QString& where, const QMenu& submenu)
    {
        const QList<QAction*> items = submenu.actions();
        if (items.size() != static_cast<qsizetype>(std::size(kGraphLines))) {
            m_faults << QStringLiteral("%1 holds %2 items, the table 3").arg(where).arg(items.size());
            return;
        }
        for (std::size_t i = 0; i < std::size(kGraphLines); ++i) {
            const QAction& item = *items[static_cast<qsizetype>(i)];
            const QString at = QStringLiteral("%1, graph item %2").arg(where).arg(i + 1);
            const bool shown = !kGraphLines[i].polar || m_expected.polarGraphShown;
            Text(at, "caption", item.text(), m_texts.LanguageString(kGraphLines[i].text));
            // A hidden item is a disabled one, so that no key reaches it.
            Flag(at, "enabled", item.isEnabled(), shown);
            Flag(at, "shown", item.isVisible(), shown);
            Flag(at, "checked", item.isChecked(), false);
        }
    }

    void Text(const QString& where, const char* what, const QString& shown, const QString& expected)
    {
        if (shown != expected)
            m_faults << QStringLiteral("%1: %2 \"%3\", the table \"%4\"")
                            .arg(where, QString::fromLatin1(what), shown, expected);
    }

    void Flag(const QString& where, const char* what, bool shown, bool expected)
    {
        if (shown != expected)
            m_faults << QStringLiteral("%1: %2 %3, the table %4")
                            .arg(where, QString::fromLatin1(what), shown ? "yes" : "no", expected ? "yes" : "no");
    }

    const LanguageTexts& m_texts;
    const MenuExpectation& m_expected;
    QStringList m_faults;
};

} // namespace

QStringList MenuFaults(MenuStripPanel& strip, const LanguageTexts& texts, const MenuExpectation& expected)
{
    MenuComparison comparison(texts, expected);
    const std::vector<StripMenu>& table = MenuTable();
    const MainMenus& menus = strip.Menus();
    for (std::size_t k = 0; k < table.size(); ++k)
        comparison.Menu(k, table[k], *menus.mnuMenu[k], strip.CustomMenu1());
    return comparison.Faults();
}
