/*
 * Opens links through the document opener and, when the opener reports failure, shows a message
 * box naming what could not be shown. Open and OpenLocalPage differ only in the text and the name
 * they choose; both end in OpenOrName, whose callback gets the result.
 */
#include "platform/LinkOpener.h"

#include "base/LanguageTexts.h"
#include "files/MessageBoxService.h"
#include "platform/DocumentOpener.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr int kWebPageNotShownText = 324;
constexpr int kMailNotWrittenText = 326;

const QLatin1String kMailScheme("mailto:");

// The mail address of a mail link: without "mailto:", the slashes some write after it, and the
// subject.
QString MailAddressOf(const QString& link)
{
    QString address = link.mid(kMailScheme.size());
    while (address.startsWith(u'/'))
        address.remove(0, 1);
    return address.section(u'?', 0, 0);
}

} // namespace

LinkOpener::LinkOpener(DocumentOpener& opener, MessageBoxService& messages, const LanguageTexts& texts)
    : m_opener(opener),
      m_messages(messages),
      m_texts(texts)
{}

void LinkOpener::Open(const QString& address)
{
    if (address.startsWith(kMailScheme, Qt::CaseInsensitive))
        OpenOrName(address, kMailNotWrittenText, MailAddressOf(address));
    else
        OpenOrName(address, kWebPageNotShownText, address);
}

void LinkOpener::OpenLocalPage(const QString& path, int notShownText)
{
    // The opener needs a file URL, while the box names the path with the system's own separators.
    OpenOrName(QUrl::fromLocalFile(path).toString(), notShownText, QDir::toNativeSeparators(path));
}

void LinkOpener::OpenOrName(const QString& address, int notShownText, const QString& name)
{
    // The weak pointer expires with m_alive, so the callback must test it before it touches a
    // member.
    m_opener.Open(address, [this, alive = std::weak_ptr<int>(m_alive), notShownText, name](bool opened) {
        if (opened || alive.expired())
            return;
        m_messages.Show(m_texts.LanguageString(notShownText).arg(name), MessageBoxService::Icon::Information,
                        MessageBoxService::Buttons::Ok);
    });
}
