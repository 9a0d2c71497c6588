/*
 * Builds the five menus and their items, gives them their texts and enables or hides them on
 * request. The constructor creates all of it once, without captions; InizializzaCaptions then
 * fills in the texts and can run again for another language, because the items made by AddItem
 * keep their key text in their data. The items of the graph submenus keep a graph index there
 * instead, which GraphItem searches for and GraphItemChosen passes on. A change to a top-level
 * menu's own action goes out as MenuChanged, so whoever draws the bar can follow it.
 */
#include "shell/MainMenus.h"

#include "base/LanguageTexts.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// Must be one of GraphIndices: the calls below use GraphItem's result for it without a null check.
constexpr int kPolarGraphIndex = 3;
// The names of the two languages, as the flags' tooltips give them, and the web page's item.
constexpr int kEnglishText = 161;
constexpr int kItalianText = 162;
constexpr int kWebSiteText = 329;

// Names are read as UTF-8 because some hold an accented letter. The key text goes into the item's
// data as well as its text, so that SetCaption can put it back behind each new caption; an item
// without a key stores an empty text there.
QAction* AddItem(QMenu* menu, const char* name, const char* keyText = nullptr)
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromUtf8(name));
    // The key is only shown: the shortcut handler runs the commands, so the item carries no
    // shortcut of its own that Qt would act on twice.
    if (keyText)
        item->setText(QStringLiteral("\t") + QString::fromLatin1(keyText));
    item->setData(QString::fromLatin1(keyText ? keyText : ""));
    return item;
}

// The tab separates the caption from the key column of a menu. An item with the key "F2" gets its
// caption, a tab and "F2"; one without a key gets the caption alone. The key is taken from the
// data, not from the old text, so repeated calls do not pile up keys.
void SetCaption(QAction* item, const QString& caption)
{
    const QString key = item->data().toString();
    item->setText(key.isEmpty() ? caption : caption + QStringLiteral("\t") + key);
}

} // namespace

MainMenus::MainMenus(QWidget* owner) : QObject(owner)
{
    // In the order of mnuMenu, which menuTexts in InizializzaCaptions follows as well: a menu
    // moved in one list must move in the other and in the indices used below.
    static constexpr std::array<const char*, MenuCount> names{"mnuFile", "mnuVerifica", "mnuVisualizza", "mnuGrafico",
                                                              "mnuAiutoMenu"};
    for (int k = 0; k < MenuCount; ++k) {
        // The menus belong to the owner widget, not to this object.
        mnuMenu[k] = new QMenu(owner);
        mnuMenu[k]->setObjectName(QString::fromLatin1(names[k]));
        // Connected before any title is set, so the first captions already send MenuChanged. The
        // three graph submenus are not connected and change without it.
        connect(mnuMenu[k]->menuAction(), &QAction::changed, this, &MainMenus::MenuChanged);
    }
    QMenu* file = mnuMenu[0];
    mnuFileNuovoProgetto = AddItem(file, "mnuFileNuovoProgetto", "Ctrl+N");
    file->addSeparator();
    mnuFileCaricaProgetto = AddItem(file, "mnuFileCaricaProgetto", "Ctrl+O");
    mnuFileSalvaProgetto = AddItem(file, "mnuFileSalvaProgetto", "Ctrl+S");
    mnuFileProprietà = AddItem(file, "mnuFileProprietà", "F7");
    file->addSeparator();
    mnuFileStampaProgetto = AddItem(file, "mnuFileStampaProgetto", "Ctrl+P");
    file->addSeparator();
    mnuFilePreferenze = AddItem(file, "mnuFilePreferenze");
    for (std::size_t k = 0; k < mnuFileLanguage.size(); ++k) {
        mnuFileLanguage[k] = AddItem(file, k == 0 ? "mnuFileLanguage0" : "mnuFileLanguage1");
        mnuFileLanguage[k]->setEnabled(false); // until the language is set, as the flags
    }
    file->addSeparator();
    mnuFileEsce = AddItem(file, "mnuFileEsce");

    QMenu* verify = mnuMenu[1];
    mnuVerificaAltoparlanti = AddItem(verify, "mnuVerificaAltoparlanti", "F2");
    mnuVerificaCrossover = AddItem(verify, "mnuVerificaCrossover", "F3");
    mnuVerificaSistema = AddItem(verify, "mnuVerificaSistema", "F4");
    mnuVerificaCompensazione = AddItem(verify, "mnuVerificaCompensazione", "F6");

    mnuVisualizzaFinestre = AddItem(mnuMenu[ViewMenu], "mnuVisualizzaFinestre");
    // Qt toggles a checkable item before it emits triggered, so a handler already reads the new
    // state.
    mnuVisualizzaFinestre->setCheckable(true);

    QMenu* graph = mnuMenu[3];
    mnuGraficoCancellaCurve = AddItem(graph, "mnuGraficoCancellaCurve", "F9");
    const auto submenu = [&](const char* name) {
        QMenu* sub = graph->addMenu(QString());
        sub->setObjectName(QString::fromUtf8(name));
        // Five characters are cut after the conversion from UTF-8, so the accented letter counts
        // as one: "mnuGraficoCopiaIndex" leaves "mnuGraficoCopia" for the action that opens the
        // submenu.
        sub->menuAction()->setObjectName(QString::fromUtf8(name).chopped(5)); // without "Index"
        for (const int index : GraphIndices) {
            QAction* item = sub->addAction(QString());
            // GraphItem finds the item by this number, not by its position: the polar item is
            // third in the list but has index 3.
            item->setData(index);
            item->setVisible(index != kPolarGraphIndex);
            // The submenu and the index are captured by value, as both are locals that are gone
            // when the item is chosen. The submenu's pointer tells the receiver which operation is
            // meant.
            connect(item, &QAction::triggered, this, [this, sub, index] { emit GraphItemChosen(sub, index); });
        }
        return sub;
    };
    mnuGraficoCopiaIndex = submenu("mnuGraficoCopiaIndex");
    mnuGraficoSalvaIndex = submenu("mnuGraficoSalvaIndex");
    mnuGraficoProprietàIndex = submenu("mnuGraficoProprietàIndex");

    mnuAiuto = AddItem(mnuMenu[4], "mnuAiuto", "F1");
    mnuHelpWebSite = AddItem(mnuMenu[4], "mnuHelpWebSite");
    mnuAiutoInformazioni = AddItem(mnuMenu[4], "mnuAiutoInformazioni"); // last, as on every desktop
}

void MainMenus::InizializzaCaptions(const LanguageTexts& texts)
{
    const auto text = [&texts](int n) { return texts.LanguageString(n); };
    const auto dots = [&text](int n) { return text(n) + QStringLiteral("..."); };
    static constexpr std::array<int, MenuCount> menuTexts{1, 6, 9, 99, 144};
    // A title that differs from the former one changes the menu's action and so sends MenuChanged,
    // once for each such menu.
    for (int k = 0; k < MenuCount; ++k)
        mnuMenu[k]->setTitle(QStringLiteral("&") + text(menuTexts[k]));
    SetCaption(mnuFileCaricaProgetto, dots(2));
    SetCaption(mnuFileSalvaProgetto, dots(3));
    SetCaption(mnuFileProprietà, dots(205));
    SetCaption(mnuFileNuovoProgetto, dots(4));
    SetCaption(mnuFileStampaProgetto, dots(130));
    SetCaption(mnuFilePreferenze, dots(42));
    SetCaption(mnuFileLanguage[0], text(kEnglishText));
    SetCaption(mnuFileLanguage[1], text(kItalianText));
    SetCaption(mnuFileEsce, text(5));
    SetCaption(mnuVerificaAltoparlanti, dots(96));
    SetCaption(mnuVerificaCrossover, dots(80));
    SetCaption(mnuVerificaSistema, dots(7));
    SetCaption(mnuVerificaCompensazione, dots(39));
    SetCaption(mnuVisualizzaFinestre, text(118));
    SetCaption(mnuGraficoCancellaCurve, text(261));
    mnuGraficoCopiaIndex->setTitle(text(202) + QStringLiteral(" ") + text(203));
    mnuGraficoSalvaIndex->setTitle(dots(3));
    mnuGraficoProprietàIndex->setTitle(dots(205));
    for (QMenu* sub : {mnuGraficoCopiaIndex, mnuGraficoSalvaIndex, mnuGraficoProprietàIndex}) {
        // Plain setText, not SetCaption: the data here is the graph index, which SetCaption would
        // take for a key and show behind the caption.
        GraphItem(sub, 0)->setText(text(43));
        GraphItem(sub, 1)->setText(text(67));
        GraphItem(sub, kPolarGraphIndex)->setText(text(108));
    }
    SetCaption(mnuAiuto, text(145));
    SetCaption(mnuAiutoInformazioni, text(146));
    SetCaption(mnuHelpWebSite, text(kWebSiteText));
}

void MainMenus::SetViewMenuEnabled(bool enabled)
{
    // The action comes first, and its change sends MenuChanged at once, so a listener runs before
    // the menu widget itself has been switched.
    mnuMenu[ViewMenu]->menuAction()->setEnabled(enabled);
    mnuMenu[ViewMenu]->setEnabled(enabled);
}

void MainMenus::SetHelpEnabled(bool enabled) { mnuAiuto->setEnabled(enabled); }

QAction* MainMenus::Item(ProjectMenuItem item) const
{
    switch (item) {
    case ProjectMenuItem::mnuFileSalvaProgetto:
        return mnuFileSalvaProgetto;
    case ProjectMenuItem::mnuFileProprietà:
        return mnuFileProprietà;
    case ProjectMenuItem::mnuFileStampaProgetto:
        return mnuFileStampaProgetto;
    case ProjectMenuItem::mnuVerificaAltoparlanti:
        return mnuVerificaAltoparlanti;
    case ProjectMenuItem::mnuVerificaCrossover:
        return mnuVerificaCrossover;
    case ProjectMenuItem::mnuVerificaSistema:
        return mnuVerificaSistema;
    case ProjectMenuItem::mnuVerificaCompensazione:
        return mnuVerificaCompensazione;
    case ProjectMenuItem::mnuGraficoCancellaCurve:
        return mnuGraficoCancellaCurve;
    case ProjectMenuItem::mnuGraficoCopia:
        // For the three submenus the action that opens them is returned, so disabling it shuts off
        // the whole submenu with its graph items.
        return mnuGraficoCopiaIndex->menuAction();
    case ProjectMenuItem::mnuGraficoSalva:
        return mnuGraficoSalvaIndex->menuAction();
    case ProjectMenuItem::mnuGraficoProprietà:
        return mnuGraficoProprietàIndex->menuAction();
    }
    return nullptr;
}

// Item returns null for a value without a case, and the result is used directly: a new
// ProjectMenuItem needs its case in Item before it is passed here.
void MainMenus::SetItemEnabled(ProjectMenuItem item, bool enabled) { Item(item)->setEnabled(enabled); }

void MainMenus::ShowPolarGraphEntries()
{
    // Nothing in this class hides the polar items again, so further calls change nothing.
    for (QMenu* sub : {mnuGraficoCopiaIndex, mnuGraficoSalvaIndex, mnuGraficoProprietàIndex})
        GraphItem(sub, kPolarGraphIndex)->setVisible(true);
}

QAction* MainMenus::GraphItem(const QMenu* submenu, int graphIndex)
{
    for (QAction* item : submenu->actions())
        if (item->data().toInt() == graphIndex)
            return item;
    return nullptr;
}
