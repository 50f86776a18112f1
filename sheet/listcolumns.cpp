/*
 * Maps a list's columns to a kind's label fields. chooseColumns first gives each field the column
 * whose header names it, through fieldNamed, which strips blanks and maps synonyms to captions. It
 * then hands the remaining columns, skipping named columns and the page and cell columns, to the
 * unnamed fields in order. Kind 3 has a seat text at SeatField and seat parts after it, and only
 * one of the two forms is filled. valuesOf then drops the unused form, giving values in the
 * dialog's order.
 */
#include "sheet/listcolumns.h"

#include "sheet/labelfields.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace ListColumns {

namespace {

const QString SeatCaption = QStringLiteral("座位");

// Kind 3's seat parts, after the seat text.
constexpr int FirstSeatPart = SeatField + 1;

// Words lists use in their header for a field, each group led by the
// field's caption.
constexpr std::array<std::array<QStringView, 4>, 5> Synonyms{{
    {u"姓名", u"名字", u"信眾"},
    {u"生辰", u"生日", u"出生", u"農曆生日"},
    {u"地址", u"住址", u"通訊地址"},
    {u"座位", u"位置"},
    {u"考試名稱", u"考試", u"科目"},
}};

// "姓 名", "名字　" read as "姓名", "名字".
QString withoutBlanks(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

QStringView captionFor(QStringView word)
{
    // A word that belongs to no group is returned unchanged, so a header spelled exactly as a
    // caption still matches.
    for (const auto &group : Synonyms) {
        if (std::find(group.begin(), group.end(), word) != group.end())
            return group.front();
    }
    return word;
}

bool isSeatForm(int kind, int field)
{
    // From SeatField on, kind 3's fields are the seat text and its parts, two alternative forms of
    // one value.
    return kind == 3 && field >= SeatField;
}

// Kind 3 fills either the seat text or its parts: the form the header
// names (the seat text before the parts), else by the number of columns.
bool usesSeatText(const QList<int> &named, int columns)
{
    // named is indexed by field, and -1 means no header named that field.
    const auto isNamed = [&](int field) { return named[field] >= 0; };
    if (isNamed(SeatField))
        return true;
    for (int field = FirstSeatPart; field < named.size(); ++field) {
        if (isNamed(field))
            return false;
    }
    // With neither form named, a two-column list is read as name plus seat text, and any other
    // width as name plus parts.
    return columns == 2;
}

// The columns the header names, by field; a field named twice takes the first.
QList<int> namedColumns(int kind, const QStringList &header, int fields, int columns)
{
    QList<int> named(fields, -1);
    // Header cells beyond the list's column count are ignored.
    for (int column = 0; column < columns && column < header.size(); ++column) {
        const int field = fieldNamed(kind, header[column]);
        if (field >= 0 && named[field] < 0)
            named[field] = column;
    }
    return named;
}

} // namespace

QStringList fieldCaptions(int kind)
{
    QStringList captions;
    for (const DialogField &field : dialogFields(kind))
        captions.append(field.captionText());
    if (kind == 3)
        captions.insert(SeatField, SeatCaption);
    return captions;
}

int fieldNamed(int kind, const QString &header)
{
    const QString word = withoutBlanks(header);
    return int(fieldCaptions(kind).indexOf(captionFor(word)));
}

bool namesFields(int kind, const QStringList &firstRow)
{
    return std::any_of(firstRow.begin(), firstRow.end(),
                       [kind](const QString &value) { return fieldNamed(kind, value) >= 0; });
}

PlaceColumns placeColumns(const QStringList &header)
{
    PlaceColumns place;
    // Scanning from the right lets the leftmost column win when a caption appears twice.
    for (int column = int(header.size()) - 1; column >= 0; --column) {
        const QString word = withoutBlanks(header[column]);
        if (word == PageCaption)
            place.page = column;
        else if (word == CellCaption)
            place.cell = column;
    }
    // When only one of the two is present, neither is used, so a lone 頁 column stays an ordinary
    // data column.
    return place.found() ? place : PlaceColumns{};
}

QList<int> chooseColumns(int kind, const QStringList &header, int columns)
{
    const int fields = int(fieldCaptions(kind).size());
    QList<int> chosen = namedColumns(kind, header, fields, columns);
    const bool seatText = kind == 3 && usesSeatText(chosen, columns);
    const PlaceColumns place = placeColumns(header);
    int next = 0;
    const auto taken = [&](int column) {
        return chosen.contains(column) || column == place.page || column == place.cell;
    };
    for (int field = 0; field < fields; ++field) {
        // Skips fields already named and, for kind 3, the seat form not in use: the seat text when
        // the parts are used, and the parts when the seat text is.
        if (chosen[field] >= 0 || (isSeatForm(kind, field) && (field == SeatField) != seatText))
            continue;
        while (next < columns && taken(next))
            ++next;
        // Once the columns run out, the remaining fields stay at -1.
        if (next == columns)
            break;
        chosen[field] = next++;
    }
    return chosen;
}

QStringList valuesOf(int kind, const QList<int> &chosen, const QStringList &fields)
{
    QList<int> columns = chosen;
    if (kind == 3)
        columns = chosen.value(SeatField, -1) >= 0
            ? QList<int>{chosen[0], chosen[SeatField]}
            : chosen.mid(0, SeatField) + chosen.mid(FirstSeatPart);
    QStringList values;
    for (const int column : std::as_const(columns))
        values.append(column >= 0 ? fields.value(column) : QString());
    return values;
}

} // namespace ListColumns
