/*
 * Swaps the translator of Qt's own texts, removing the old one first, so that a failed load leaves
 * Qt's English.
 */
#include "platform/QtOwnTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtOwnTranslations::~QtOwnTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

bool QtOwnTranslations::Use(const QString& languageCode)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // English is built into Qt and needs no translator.
    if (languageCode == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    // "qt_<code>" gathers the translations of every Qt module that has them.
    if (!translator->load(QStringLiteral("qt_") + languageCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The application holds only a bare pointer, so this object must own the translator while it
    // is installed.
    m_translator = std::move(translator);
    return true;
}
