/*
 * Turns rows of field values into placements in cells. fieldsFromValues cleans a row's values and
 * maps them to fields, parsing the seat for kind 3, and rowLines turns those fields into a cell's
 * lines or a reason to skip. plan fills consecutive cells from a start point, while planAtPlaces
 * uses the page and cell that each row names. Both give placements in page and cell order, which
 * byPage groups and placeInto writes one page at a time.
 */
#include "sheet/labelfill.h"

#include "ini/inidocument.h"
#include "sheet/seattext.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

#include <span>

namespace LabelFill {

namespace {

bool hasText(const QStringList &lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString &line) { return !line.isEmpty(); });
}

QString halfWidthDigits(QString text)
{
    for (QChar &c : text) {
        // Full-width digits U+FF10 to U+FF19 map to ASCII by offset, so '３' becomes '3'.
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            c = QChar(u'0' + (c.unicode() - 0xFF10));
    }
    return text;
}

// A row or number as the dialog would store it: empty or 0..100, with a
// unit the spreadsheet may have added ("3排") taken off.
bool readSeatNumber(QString &text, QChar unit)
{
    text = halfWidthDigits(text);
    // Only one trailing unit is removed: "3排" gives "3", while "3排排" fails the digit check.
    if (text.endsWith(unit))
        text.chop(1);
    if (text.isEmpty())
        return true;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    // One to three ASCII digits keep toInt in range; the value is then held to
    // SeatText::MaxFieldValue, and "007" passes as 7.
    return digits.match(text).hasMatch() && text.toInt() <= SeatText::MaxFieldValue;
}

// "A區3排12號" or any part of it.
bool readSeatText(const QString &seat, LabelFields &fields)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:([^區排號]*)區)?(?:([0-9]+)排)?(?:([0-9]+)號)?$"));
    const QRegularExpressionMatch match = form.match(halfWidthDigits(seat));
    if (!match.hasMatch())
        return false;
    fields.zone = match.captured(1);
    fields.row = match.captured(2);
    fields.number = match.captured(3);
    return readSeatNumber(fields.row, u'排') && readSeatNumber(fields.number, u'號');
}

std::variant<LabelFields, QString> seatFields(LabelFields fields, const QStringList &values)
{
    // Two values mean a name plus one seat text; otherwise zone, row and number came as separate
    // columns, already set by fieldsFromValues.
    if (values.size() == 2) {
        if (!readSeatText(values[1], fields))
            return QStringLiteral("無法辨識座位「%1」").arg(values[1]);
        return fields;
    }
    if (fields.zone.endsWith(u'區'))
        fields.zone.chop(1);
    if (!readSeatNumber(fields.row, u'排'))
        return QStringLiteral("排「%1」不是 0 到 %2 的整數")
            .arg(values[2])
            .arg(SeatText::MaxFieldValue);
    if (!readSeatNumber(fields.number, u'號'))
        return QStringLiteral("號「%1」不是 0 到 %2 的整數")
            .arg(values.value(3))
            .arg(SeatText::MaxFieldValue);
    return fields;
}

// A page or cell as a list gives it: digits only, within 1..`highest`.
std::optional<int> placeNumber(const QString &text, int highest)
{
    // Leading zeros fail, so "0" and "012" are rejected, and nine digits at most keep toInt within
    // int before the comparison with highest.
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,8}$"));
    const QString number = halfWidthDigits(text.trimmed());
    if (!digits.match(number).hasMatch() || number.toInt() > highest)
        return std::nullopt;
    return number.toInt();
}

// The lines a row writes, or why it cannot be stored; no lines for a row
// without a value.
std::variant<QStringList, QString> rowLines(int kind, const Row &row)
{
    const std::variant<LabelFields, QString> read = fieldsFromValues(kind, row.values);
    if (const QString *reason = std::get_if<QString>(&read))
        return *reason;
    const LabelFields &fields = std::get<LabelFields>(read);
    // A row whose cleaned values are all empty gives no lines and is passed over, not reported.
    if (fields == LabelFields{})
        return QStringList{};
    const QStringList lines = cellFromFields(kind, fields);
    // Any line longer than IniDocument::MaxValueLength makes the whole row a skip with this
    // reason.
    if (std::any_of(lines.begin(), lines.end(),
                    [](const QString &line) { return line.size() > IniDocument::MaxValueLength; }))
        return QStringLiteral("內容超過 %1 字").arg(IniDocument::MaxValueLength);
    return lines;
}

} // namespace

QList<Placed> Plan::onPage(int page) const
{
    QList<Placed> result;
    for (const Placed &one : placed) {
        if (one.page == page)
            result.append(one);
    }
    return result;
}

QList<QList<Placed>> Plan::byPage() const
{
    QList<QList<Placed>> result;
    for (const Placed &one : placed) {
        // Only adjacent placements are grouped, so this depends on placed being in page order.
        if (result.isEmpty() || result.last().first().page != one.page)
            result.append(QList<Placed>{});
        result.last().append(one);
    }
    return result;
}

SheetPage::Cells placeInto(SheetPage::Cells cells, const QList<Placed> &placed)
{
    for (const Placed &one : placed)
        cells[one.cell - 1] = one.lines;
    return cells;
}

QString cleanValue(const QString &value)
{
    QString text = value;
    // The pair is replaced before the single characters, so CR LF gives one space, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); // one line break, one space
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    }
    return text.trimmed();
}

std::variant<LabelFields, QString> fieldsFromValues(int kind, QStringList values)
{
    for (QString &value : values)
        value = cleanValue(value);
    LabelFields fields;
    const std::span<const DialogField> order = dialogFields(kind);
    // Values past the kind's fields are dropped and missing ones stay empty.
    for (size_t i = 0; i < order.size() && i < size_t(values.size()); ++i)
        fields.*order[i].member = values[qsizetype(i)];
    // Seat parsing runs only when some value was given, so an empty kind 3 row stays empty.
    if (kind == 3 && fields != LabelFields{})
        return seatFields(fields, values);
    return fields;
}

Plan plan(int kind, const QList<Row> &rows, int startPage, int startCell, const PageSource &pages)
{
    Plan result;
    int page = startPage;
    int cell = startCell;
    // cells always holds the page that page names; it is reloaded only when the loop moves on to
    // the next page.
    SheetPage::Cells cells = pages(page);
    for (const Row &row : rows) {
        const std::variant<QStringList, QString> read = rowLines(kind, row);
        if (const QString *reason = std::get_if<QString>(&read)) {
            result.skipped.append({row.number, *reason});
            continue;
        }
        const QStringList &lines = std::get<QStringList>(read);
        if (lines.isEmpty())
            continue;
        // Past the start page only empty cells are taken.
        while (cell > SheetPage::CellCount || (page != startPage && hasText(cells[cell - 1]))) {
            // A start cell past the last also moves on. On the start page a filled cell is still
            // taken and counted: start cell 69 with three rows fills 69 and 70, then the first
            // empty cell of the next page.
            if (cell > SheetPage::CellCount) {
                cells = pages(++page);
                cell = 1;
            } else {
                ++cell;
            }
        }
        if (page == startPage && hasText(cells[cell - 1]))
            ++result.overwritten;
        result.placed.append({page, cell, lines, row.number});
        ++cell;
    }
    return result;
}

Plan planAtPlaces(int kind, const QList<Row> &rows, const PageSource &pages)
{
    Plan result;
    // Keyed by page and cell, so a second row naming the same place is skipped with the earlier
    // row's number.
    QMap<std::pair<int, int>, int> taken; // place, its row
    for (const Row &row : rows) {
        const std::variant<QStringList, QString> read = rowLines(kind, row);
        const std::optional<int> page = placeNumber(row.page, MaxPlacePage);
        const std::optional<int> cell = placeNumber(row.cell, SheetPage::CellCount);
        // A reason from the values is reported ahead of a bad place, and a row with no value is
        // passed over even when its place is invalid.
        if (const QString *reason = std::get_if<QString>(&read))
            result.skipped.append({row.number, *reason});
        else if (std::get<QStringList>(read).isEmpty())
            continue;
        else if (!page || !cell)
            result.skipped.append(
                {row.number,
                 QStringLiteral("頁「%1」、格「%2」不是標籤的位置").arg(row.page, row.cell)});
        else if (const auto earlier = taken.constFind({*page, *cell}); earlier != taken.cend())
            result.skipped.append({row.number, QStringLiteral("與第 %1 列在同一格").arg(*earlier)});
        else {
            taken.insert({*page, *cell}, row.number);
            result.placed.append({*page, *cell, std::get<QStringList>(read), row.number});
        }
    }
    // Rows arrive in list order, not place order; sorting lets byPage read each page once.
    std::sort(result.placed.begin(), result.placed.end(), [](const Placed &a, const Placed &b) {
        return std::pair{a.page, a.cell} < std::pair{b.page, b.cell};
    });
    for (const QList<Placed> &part : result.byPage()) {
        const SheetPage::Cells cells = pages(part.first().page);
        for (const Placed &one : part)
            result.overwritten += hasText(cells[one.cell - 1])
                && !SheetPage::sameStoredLines(cells[one.cell - 1], one.lines);
    }
    return result;
}

QString tabLine(int kind, const QStringList &cellLines)
{
    return fieldValues(kind, cellLines).join(u'\t');
}

LabelFields followingSeat(const LabelFields &previous)
{
    LabelFields next;
    next.zone = previous.zone;
    next.row = previous.row;
    const int number = SeatText::fieldValue(previous.number);
    // At SeatText::MaxFieldValue the number is left empty rather than going past it.
    if (number < SeatText::MaxFieldValue)
        next.number = QString::number(number + 1);
    return next;
}

} // namespace LabelFill
