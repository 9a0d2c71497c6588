#pragma once
#include "base/WrittenForm.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

// A file read a piece at a time as its reader gets to it, so that a reader that stops early (at a
// damaged item) never reads the rest, however large it is. At most `limit` bytes are read.
class FilePieces
{
public:
    static constexpr qint64 kPieceBytes = 16 * 1024;

    FilePieces(QIODevice& device, qint64 limit) : m_device(device), m_limit(limit) {}

    // Appends the next piece of bytes; false when none is left: the end, a read error or the
    // limit reached.
    bool More(QByteArray& appendTo);
    // The text of the file, Windows-1252, or UTF-8 after a UTF-8 byte-order mark (which is left
    // out) when `utf8Mark` allows it, converted a piece at a time. Refers to this object.
    TextPieces Text(bool utf8Mark);

    bool ReadFailed() const { return m_failed; }
    // The file holds more than `limit` bytes.
    bool PastLimit() const { return m_pastLimit; }

private:
    bool MoreText(QString& appendTo);

    QIODevice& m_device;
    qint64 m_limit;
    qint64 m_read = 0;
    bool m_failed = false;
    bool m_pastLimit = false;
    bool m_textStarted = false;
    bool m_utf8Mark = false;
    bool m_utf8 = false;
    QStringDecoder m_utf8Decoder{QStringDecoder::Utf8};
};
