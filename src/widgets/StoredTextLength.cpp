#include "widgets/StoredTextLength.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace {

// The text's length as stored: its characters, each paragraph separator one of them, and one more
// for each separator, which is stored as CR LF.
qsizetype StoredLength(const QTextDocument& document)
{
    return document.characterCount() - 1 + document.blockCount() - 1;
}

} // namespace

void HoldStoredTextLength(QTextEdit& box, qsizetype longest)
{
    QTextDocument* document = box.document();
    struct Change
    {
        int end = 0;
        int added = 0;
        qsizetype stored = 0;
    };
    auto last = std::make_shared<Change>();
    last->stored = StoredLength(*document);
    QObject::connect(document, &QTextDocument::contentsChange, &box, [last](int position, int, int added) {
        last->end = position + added;
        last->added = added;
    });
    QObject::connect(&box, &QTextEdit::textChanged, &box, [document, longest, last] {
        const qsizetype stored = StoredLength(*document);
        const qsizetype before = last->stored;
        last->stored = stored;
        if (stored <= longest || stored <= before || last->added <= 0)
            return;
        // Each character left out takes at least one stored character with it.
        const int drop = static_cast<int>(std::min<qsizetype>(stored - std::max(before, longest), last->added));
        QTextCursor cursor(document);
        cursor.setPosition(last->end - drop);
        cursor.setPosition(last->end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}
