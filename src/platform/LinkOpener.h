#pragma once
#include <QString>

#include <memory>

class DocumentOpener;
class LanguageTexts;
class MessageBoxService;

// The program's links opened with the desktop's programs: its web pages, its mail link, the links
// of a project's notes and its help page. Where the opener finds nothing on this system that would
// show a link, a box says so and names what the link leads to, so that a click is never lost. A
// click returns at once: the page, or the box, comes when the system has answered.
class LinkOpener
{
public:
    LinkOpener(DocumentOpener& opener, MessageBoxService& messages, const LanguageTexts& texts);

    // A web page or a mail link ("mailto:"); the box names the page's address or the mail
    // address.
    void Open(const QString& address);
    // A page of the program's folder; the box, language text notShownText, names its full path.
    void OpenLocalPage(const QString& path, int notShownText);

private:
    void OpenOrName(const QString& address, int notShownText, const QString& name);

    DocumentOpener& m_opener;
    MessageBoxService& m_messages;
    const LanguageTexts& m_texts;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // an answer after this one is gone shows nothing
};
