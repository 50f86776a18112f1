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

// What a spreadsheet writes for a character its encoding lacks, and what
// a decoder makes of bytes it cannot read.
bool holdsLostCharacter(const QStringList &values)
{
    return std::any_of(values.begin(), values.end(), [](const QString &value) {
        return value.contains(u'?') || value.contains(QChar::ReplacementCharacter);
    });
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

void writeOut(QString &birth, int row, Prepared &prepared)
{
    const BirthText::Conversion conversion = BirthText::convert(birth);
    if (conversion.written())
        birth = conversion.text;
    else if (hasDigit(birth))
        prepared.birthsAsGiven.append(row);
}

} // namespace

Prepared prepare(int kind, QList<LabelFill::Row> rows)
{
    Prepared prepared;
    const int birth = birthField(kind);
    for (LabelFill::Row &row : rows) {
        if (birth >= 0 && birth < row.values.size())
            writeOut(row.values[birth], row.number, prepared);
        // After the birth data: its "?" is 吉時.
        if (holdsLostCharacter(row.values))
            prepared.lostCharacters.append(row.number);
    }
    prepared.rows = std::move(rows);
    return prepared;
}

QStringList notes(const Prepared &prepared)
{
    QStringList lines;
    const auto note = [&](const QString &words, const QList<int> &rows) {
        if (!rows.isEmpty())
            lines.append(words.arg(rows.size()) + rowsText(rows));
    };
    note(QStringLiteral("%1 筆生辰無法轉換，照原樣填入："), prepared.birthsAsGiven);
    note(QStringLiteral("%1 筆含有「?」，可能是存檔時遺失的字，請核對："), prepared.lostCharacters);
    return lines;
}

} // namespace ImportedRows
