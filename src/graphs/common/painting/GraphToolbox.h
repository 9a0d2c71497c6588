#pragma once
#include <QString>

#include <array>

class LanguageTexts;

// The toolbox of a graph: its four buttons and their tooltips in the current language, which
// every redraw refreshes.
class GraphToolbox
{
public:
    enum ToolboxButton { CursorButton, PropertiesButton, RefreshButton, MenuButton };
    QString ToolboxTooltip(ToolboxButton button) const { return m_tooltips[button]; }

protected:
    // The properties button's tooltip is followed by propertiesSuffix.
    void RefreshToolboxTooltips(const LanguageTexts& texts, const QString& propertiesSuffix);

private:
    std::array<QString, 4> m_tooltips;
};
