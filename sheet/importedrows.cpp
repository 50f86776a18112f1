#include "sheet/importedrows.h"

#include "sheet/birthtext.h"
#include "sheet/labelfields.h"

#include <algorithm>
#include <span>

namespace ImportedRows {

namespace {

constexpr int NamedRows = 10;

// The birth field's place among a kind's values, -1 for none.
int birthField(int kind)
{
    const std::span<const DialogField> fields = dialogFields(kind);
    const auto birth = std::find_if(fields.begin(), fields.end(), [](const DialogField &field) {
        return field.member == &LabelFields::birth;
    });
    return birth == fields.end() ? -1 : int(birth - fields.begin());
}

bool hasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// "第 2、3、4 列", and 等 past the first few.
QString rowsText(const QList<int> &rows)
{
    QStringList numbers;
    for (qsizetype i = 0; i < rows.size() && i < NamedRows; ++i)
        numbers.append(QString::number(rows[i]));
    return QStringLiteral("第 %1 列").arg(numbers.join(u'、'))
        + (rows.size() > NamedRows ? QStringLiteral("等") : QString());
}

} // namespace

Prepared prepare(int kind, QList<LabelFill::Row> rows)
{
    Prepared prepared;
    const int birth = birthField(kind);
    for (LabelFill::Row &row : rows) {
        if (birth < 0 || birth >= row.values.size())
            continue;
        QString &value = row.values[birth];
        const BirthText::Conversion conversion = BirthText::convert(value);
        if (conversion.written())
            value = conversion.text;
        else if (hasDigit(value))
            prepared.birthsAsGiven.append(row.number);
    }
    prepared.rows = std::move(rows);
    return prepared;
}

QStringList notes(const Prepared &prepared)
{
    QStringList lines;
    if (!prepared.birthsAsGiven.isEmpty())
        lines.append(
            QStringLiteral("%1 筆生辰無法轉換，照原樣填入：").arg(prepared.birthsAsGiven.size())
            + rowsText(prepared.birthsAsGiven));
    return lines;
}

} // namespace ImportedRows
