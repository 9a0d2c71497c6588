#pragma once
#include <QString>
#include <QTranslator>

#include <memory>

// Qt's own texts (the buttons of message boxes, the file and colour dialogs) in the program's
// language, from the translations installed with Qt. Qt's own language is English.
class QtOwnTranslations
{
public:
    QtOwnTranslations() = default;
    QtOwnTranslations(const QtOwnTranslations&) = delete;
    QtOwnTranslations& operator=(const QtOwnTranslations&) = delete;
    ~QtOwnTranslations();

    // languageCode: "it", "en", ... Qt's texts of that language when they are installed, its own
    // English otherwise; false when the language's translations were wanted and not found.
    bool Use(const QString& languageCode);

private:
    std::unique_ptr<QTranslator> m_translator;
};
