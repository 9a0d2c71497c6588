#include "online/NewsPage.h"

#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/ReadAtMost.h"
#include "files/UserFolders.h"
#include "online/DownloadFile.h"
#include "online/PrivateTemporaryFolder.h"
#include "platform/CurlTransfer.h"
#include "platform/DocumentOpener.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

QString NewsListName(const QString& languageFile)
{
    if (languageFile == QLatin1String("italiano.lng"))
        return QStringLiteral("lastnews-it.tmp");
    if (languageFile == QLatin1String("english.lng"))
        return QStringLiteral("lastnews-en.tmp");
    return {};
}

std::optional<QString> FirstNewsAddress(const QByteArray& list, const TabellaPercorsi& installed)
{
    WrittenFormReader reader = WrittenFormReader::FromBytes(list);
    const WrittenField count = reader.Next();
    // The range is checked on the double: converting a count such as 1E30 first is undefined.
    if (count.kind != WrittenField::Kind::Number || !(count.number >= 0 && count.number <= 32767)
        || count.number != std::floor(count.number))
        return std::nullopt;
    struct Record
    {
        QString name;
        QString address;
    };
    std::vector<Record> records;
    for (int i = 0; i < int(count.number); ++i) {
        const WrittenField number = reader.Next();
        const WrittenField name = reader.Next();
        const WrittenField address = reader.Next();
        if (reader.PastEnd() || reader.Malformed() || number.kind != WrittenField::Kind::Number)
            return std::nullopt;
        records.push_back({name.text, address.text});
    }
    for (const Record& record : records) {
        const bool isInstalled = std::any_of(
            installed.Entries.begin(), installed.Entries.end(), [&](const ProgramEntry& entry) {
                return entry.NomeProgramma.compare(record.name, Qt::CaseInsensitive) == 0;
            });
        if (!isInstalled)
            return record.address;
    }
    return QString();
}

bool WebPageAddress(const QString& address)
{
    if (address.size() > kMaxNewsAddressLength)
        return false;
    const QUrl url(address, QUrl::StrictMode);
    // A user name or password in the address can dress a foreign host up as a familiar one.
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty() && url.userInfo().isEmpty() && !url.authority().contains(u'@');
}

NewsPage::NewsPage(AppState& state, std::function<QString()> currentLanguage, const TabellaPercorsi& installed,
                   DocumentOpener& opener, QString newsAddress, OnlineSettings settings)
    : m_state(state),
      m_currentLanguage(std::move(currentLanguage)),
      m_installed(installed),
      m_opener(opener),
      m_address(std::move(newsAddress)),
      m_settings(std::move(settings))
{}

NewsPage::~NewsPage() = default;

bool NewsPage::Busy() const { return m_transfer && m_transfer->Running(); }

void NewsPage::ShowNews()
{
    if (Busy())
        return;
    m_state.RoutineCorrente = QStringLiteral("ShowNews");
    const QString listName = NewsListName(m_currentLanguage());
    if (listName.isEmpty())
        return;
    m_folder = PrivateTemporaryFolder(m_settings.temporaryBase);
    if (!m_folder)
        return;
    m_state.FileCorrente = m_folder->path();
    m_file = std::make_unique<QFile>(m_folder->filePath(listName));
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Truncate))
        return;
    TransferRequest request;
    request.address = AddressWithTime(m_address + QLatin1Char('/') + listName);
    request.limits = m_settings.SmallFile(OnlineSettings::NewsListCap);
    request.trust = m_settings.trust;
    m_transfer = std::make_unique<CurlTransfer>(request, *m_file);
    connect(m_transfer.get(), &CurlTransfer::Finished, this,
            [this](TransferResult result) { ListArrived(result == TransferResult::Done); });
    m_transfer->Start();
}

void NewsPage::ListArrived(bool done)
{
    std::optional<QByteArray> list;
    if (done && m_file->seek(0))
        list = ReadAtMost(*m_file, OnlineSettings::NewsListCap);
    m_file.reset();
    m_folder.reset(); // nothing of the list stays behind
    const auto address = list ? FirstNewsAddress(*list, m_installed) : std::nullopt;
    // Only a web page: the list must not make the program run or open anything else. A page that
    // nothing on the system would show is not opened, and nothing is said: the user did not ask
    // for it, and a box at every start would only be in the way.
    if (address && WebPageAddress(*address))
        m_opener.Open(*address, {});
}
