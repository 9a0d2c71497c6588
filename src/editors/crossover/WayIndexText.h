#pragma once
#include <QObject>
#include <QString>

// A filter window's hidden way index (txtIndex): the way as text, "0", "1" or "2", or "" for none.
// Other windows load or clear the window by assigning it; the window reacts to a change only, so
// assigning the text it holds does nothing.
class WayIndexText : public QObject
{
    Q_OBJECT
public:
    const QString& text() const { return m_text; }
    void setText(const QString& text);

signals:
    void textChanged(const QString& text);

private:
    QString m_text;
};
