#include "base/FilePieces.h"

#include "base/Windows1252.h"

#include <algorithm>

bool FilePieces::More(QByteArray& appendTo)
{
    if (m_failed || m_pastLimit)
        return false;
    // One byte beyond the limit is asked for, to tell a file that ends there from a longer one:
    // with limit 10 and 10 read, 1 is wanted; getting 0 means the end, getting 1 means past the
    // limit.
    const qint64 wanted = std::min(kPieceBytes, m_limit - m_read + 1);
    const qsizetype before = appendTo.size();
    appendTo.resize(before + wanted);
    const qint64 got = m_device.read(appendTo.data() + before, wanted);
    appendTo.resize(before + std::max<qint64>(got, 0));
    if (got < 0) {
        m_failed = true;
        return false;
    }
    m_read += got;
    if (m_read > m_limit) {
        m_pastLimit = true;
        // Only the surplus byte is cut; those up to the limit stay in appendTo although the result
        // is false.
        appendTo.resize(appendTo.size() - (m_read - m_limit));
        return false;
    }
    return got > 0;
}

TextPieces FilePieces::Text(bool utf8Mark)
{
    m_utf8Mark = utf8Mark;
    return [this](QString& appendTo) { return MoreText(appendTo); };
}

bool FilePieces::MoreText(QString& appendTo)
{
    QByteArray bytes;
    if (!More(bytes))
        return false;
    if (!m_textStarted) {
        static const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
        // The mark is looked for in the file's first bytes, whatever size its first piece.
        while (bytes.size() < kUtf8Mark.size() && More(bytes)) {}
        m_textStarted = true;
        m_utf8 = m_utf8Mark && bytes.startsWith(kUtf8Mark);
        if (m_utf8)
            bytes.remove(0, kUtf8Mark.size());
    }
    // The decoder is a member because it keeps a UTF-8 sequence split between two pieces until the
    // next call.
    appendTo += m_utf8 ? m_utf8Decoder(bytes) : FromWindows1252(bytes);
    return true;
}
