#pragma once
#include <QString>

class DocumentOpener;
class LanguageTexts;
class MessageBoxService;

// The program's links opened with the desktop's programs: its web pages, its mail link, the links
// of a project's notes and its help page. Where the opener finds nothing on this system that would
// show a link, a box says so and names what the link leads to, so that a click is never lost.
class LinkOpener
{
public:
    LinkOpener(DocumentOpener& opener, MessageBoxService& messages, const LanguageTexts& texts);

    // A web page or a mail link ("mailto:"); the box names the page's address or the mail
    // address. False when the link was not opened.
    bool Open(const QString& address);
    // A page of the program's folder; the box, language text notShownText, names its full path.
    bool OpenLocalPage(const QString& path, int notShownText);

private:
    bool OpenOrName(const QString& address, int notShownText, const QString& name);

    DocumentOpener& m_opener;
    MessageBoxService& m_messages;
    const LanguageTexts& m_texts;
};
