/*
 * Writes rows as CSV bytes: a field is quoted only when it holds a comma, a quote or a line break,
 * each row ends in CRLF, and the UTF-8 text gets a BOM in front.
 */
#include "lists/csvtext.h"

namespace CsvText {

QString field(const QString &value)
{
    const bool quoted = value.contains(u',') || value.contains(u'"') || value.contains(u'\n')
        || value.contains(u'\r');
    if (!quoted)
        return value;
    QString doubled = value;
    // For example, a"b is written as "a""b".
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QByteArray bytes(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList fields;
        for (const QString &value : row)
            fields.append(field(value));
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace CsvText
