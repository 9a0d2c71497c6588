/*
 * Fills the tooltip array in the order of the ToolboxButton values, because ToolboxTooltip indexes
 * it by button.
 */
#include "graphs/common/painting/GraphToolbox.h"

#include "base/LanguageTexts.h"

void GraphToolbox::RefreshToolboxTooltips(const LanguageTexts& texts, const QString& propertiesSuffix)
{
    m_tooltips = {texts.LanguageString(134), texts.LanguageString(205) + propertiesSuffix, texts.LanguageString(201),
                  texts.LanguageString(52)};
}
