#pragma once
#include "online/settings/OnlineSettings.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class CurlTransfer;
class DocumentOpener;
struct AppState;
struct TabellaPercorsi;

// The news list of the current language: "lastnews-it.tmp" for "italiano.lng", "lastnews-en.tmp"
// for "english.lng", empty text (no list) for any other language file.
QString NewsListName(const QString& languageFile);

// The web address of the first product of the list that is not installed (a table entry of the
// same name, letter case ignored, blanks counted); empty text when there is none or its address is
// empty; nothing when the list cannot be read.
std::optional<QString> FirstNewsAddress(const QByteArray& list, const TabellaPercorsi& installed);

// The longest address the news may open.
constexpr qsizetype kMaxNewsAddressLength = 2000;

// An address the news may open: http or https, with a host, no user information, at most
// kMaxNewsAddressLength characters.
bool WebPageAddress(const QString& address);

// The news page of every start: fetches the news list without waiting for it and, once it came,
// opens in the browser the page of the first product of the maker that is not installed.
class NewsPage : public QObject
{
    Q_OBJECT
public:
    NewsPage(AppState& state, std::function<QString()> currentLanguage, const TabellaPercorsi& installed,
             DocumentOpener& opener, QString newsAddress, OnlineSettings settings = {});
    ~NewsPage() override;

    // Starts fetching the list and returns.
    void ShowNews();
    // The list is still being fetched.
    bool Busy() const;

private:
    void ListArrived(bool done);

    AppState& m_state;
    std::function<QString()> m_currentLanguage;
    const TabellaPercorsi& m_installed;
    DocumentOpener& m_opener;
    QString m_address;
    OnlineSettings m_settings;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<CurlTransfer> m_transfer;
};
