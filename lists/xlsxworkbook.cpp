/*
 * Builds an in-memory .xlsx package from rows of text. sheetParts walks the rows once: it writes
 * each non-empty value as a cell and gathers the distinct non-numeric texts into a shared-string
 * table. bytes then adds fixed content-type, relationship, workbook and style parts, and zips all
 * of them through a QBuffer into the result's byte array. The parts are linked by relationship
 * ids: the package's rId1 points to xl/workbook.xml, whose sheet names rId1 in workbook.xml.rels,
 * which points to worksheets/sheet1.xml beside sharedStrings.xml and styles.xml. Any zip failure,
 * on open, on a part or on close, gives empty bytes and a message naming the part and the zip
 * code.
 */
#include "lists/xlsxworkbook.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace XlsxWorkbook {

namespace {

// The element namespace of the sheet and shared-strings parts; the writers bind it as the default
// namespace, so elements are written without a prefix.
const QString MainNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
// The stem of every Relationship Type; relationships() appends a slash and the short type kept in
// Relationship::type.
const QString RelationshipTypes =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString PackageRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

// A value that the sheet keeps as a number reads back the same.
bool isWholeNumber(const QString &value)
{
    // Plain digits only: no sign, no point, and no leading zero unless the value is just "0", with
    // at most 15 digits. "123" becomes a number, while "007", "-3" and "1.5" stay text. A double
    // holds every integer of 15 digits exactly, so such a number reads back as written.
    static const QRegularExpression number(QStringLiteral("^(0|[1-9][0-9]{0,14})$"));
    return number.match(value).hasMatch();
}

// The characters XML 1.0 allows in text are tab, newline and these ranges. Carriage return, the
// other control characters, U+FFFE and U+FFFF fall outside them and are escaped instead.
bool xmlCarries(char32_t c)
{
    return c == u'\t' || c == u'\n' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The code point in upper-case hex, padded to four digits: U+000D gives "_x000D_" and U+0001 gives
// "_x0001_".
QString escapeOf(char32_t c)
{
    return QStringLiteral("_x%1_").arg(
        QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
}

// Text as a cell keeps it: a character XML cannot carry as _xHHHH_, and
// text that reads as such an escape with its underscore escaped (_x005F_).
// A lone half of a surrogate pair is no character: U+FFFD stands for it.
QString cellText(const QString &value)
{
    // The lookahead matches only the underscore. Text a user typed in the form _xHHHH_ therefore
    // gets "_x005F_" before it and reads back as itself rather than as the character it names.
    static const QRegularExpression looksEscaped(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    QString text = value;
    // Replacing first matters: the escapes the loop adds below must not have their own underscores
    // escaped again.
    text.replace(looksEscaped, QStringLiteral("_x005F_"));
    QString out;
    // toUcs4 joins each valid surrogate pair into one code point, so only unpaired halves reach
    // the surrogate branch.
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0xD800 && c <= 0xDFFF)
            out += QChar::ReplacementCharacter;
        else if (xmlCarries(c))
            out += QString::fromUcs4(&c, 1);
        else
            out += escapeOf(c);
    }
    return out;
}

// Declares each part's type by extension or by part name; the override paths must match the names
// bytes() gives the parts.
QByteArray contentTypes()
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
           R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
           R"(<Default Extension="xml" ContentType="application/xml"/>)"
           R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
           R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
           R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
           R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
           R"(</Types>)";
}

// One entry of a .rels part: id is what the owning part refers to, as the workbook's r:id does,
// and target is a path relative to that owning part.
struct Relationship {
    QString id;
    QString type; // after officeDocument/2006/relationships/
    QString target;
};

// Writes one .rels part. Each Type is RelationshipTypes, a slash and the short type, for example
// ".../relationships/worksheet".
QByteArray relationships(const QList<Relationship> &all)
{
    QByteArray xml;
    QXmlStreamWriter out(&xml);
    out.writeStartDocument(QStringLiteral("1.0"), true);
    out.writeDefaultNamespace(PackageRelationships);
    out.writeStartElement(PackageRelationships, QStringLiteral("Relationships"));
    for (const Relationship &one : all) {
        out.writeStartElement(PackageRelationships, QStringLiteral("Relationship"));
        out.writeAttribute(QStringLiteral("Id"), one.id);
        out.writeAttribute(QStringLiteral("Type"), RelationshipTypes + u'/' + one.type);
        out.writeAttribute(QStringLiteral("Target"), one.target);
        out.writeEndElement();
    }
    out.writeEndDocument();
    return xml;
}

// The single sheet, whose r:id rId1 must match the worksheet entry that bytes() writes into
// xl/_rels/workbook.xml.rels.
QByteArray workbook()
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
           R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
           R"(<sheets><sheet name="名單" sheetId="1" r:id="rId1"/></sheets></workbook>)";
}

// A minimal style sheet: one font, the two fills the format reserves (none and gray125), one
// border and one cell format. Cells written here carry no s attribute, so they all use format 0.
QByteArray styles()
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
           R"(<fonts count="1"><font><sz val="12"/><name val="新細明體"/></font></fonts>)"
           R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
           R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
           R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
           R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
           R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
           R"(</styleSheet>)";
}

// The sheet and its shared strings, each text once.
struct SheetParts {
    QByteArray sheet;
    QByteArray sharedStrings;
};

// Writes one c element at its A1 reference. A whole number goes straight into v; any other value
// is marked t="s" and v holds its index in strings. indexes maps each text to the index it got
// first, so a text seen twice reuses that index; indexes and strings must therefore belong to the
// same sheet.
void writeCell(QXmlStreamWriter &out, int row, int column, const QString &value,
               QHash<QString, int> &indexes, QStringList &strings)
{
    out.writeStartElement(MainNamespace, QStringLiteral("c"));
    out.writeAttribute(QStringLiteral("r"), cellReference(row, column));
    if (isWholeNumber(value)) {
        out.writeTextElement(MainNamespace, QStringLiteral("v"), value);
    } else {
        out.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
        auto found = indexes.constFind(value);
        if (found == indexes.cend()) {
            found = indexes.insert(value, int(strings.size()));
            strings.append(value);
        }
        out.writeTextElement(MainNamespace, QStringLiteral("v"), QString::number(*found));
    }
    out.writeEndElement();
}

// count is every string cell, repeats included, and uniqueCount is the number of distinct texts:
// cells "a", "b", "a" give count 3 and uniqueCount 2.
QByteArray sharedStrings(const QStringList &strings, qsizetype uses)
{
    QByteArray xml;
    QXmlStreamWriter out(&xml);
    out.writeStartDocument(QStringLiteral("1.0"), true);
    out.writeDefaultNamespace(MainNamespace);
    out.writeStartElement(MainNamespace, QStringLiteral("sst"));
    out.writeAttribute(QStringLiteral("count"), QString::number(uses));
    out.writeAttribute(QStringLiteral("uniqueCount"), QString::number(strings.size()));
    for (const QString &text : strings) {
        out.writeStartElement(MainNamespace, QStringLiteral("si"));
        out.writeStartElement(MainNamespace, QStringLiteral("t"));
        // Blanks at either end are kept only when said so.
        if (text != text.trimmed())
            out.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        // writeCharacters still escapes &, < and >; cellText only handles characters XML cannot
        // hold at all.
        out.writeCharacters(cellText(text));
        out.writeEndElement();
        out.writeEndElement();
    }
    out.writeEndDocument();
    return xml;
}

// Rows are numbered from 1 in r. An empty value writes no cell, so later cells keep their own
// column letters, and a row of empty values becomes an empty row element.
SheetParts sheetParts(const QList<QStringList> &rows)
{
    QByteArray sheet;
    QXmlStreamWriter out(&sheet);
    out.writeStartDocument(QStringLiteral("1.0"), true);
    out.writeDefaultNamespace(MainNamespace);
    out.writeStartElement(MainNamespace, QStringLiteral("worksheet"));
    out.writeStartElement(MainNamespace, QStringLiteral("sheetData"));
    QHash<QString, int> indexes;
    QStringList strings;
    qsizetype uses = 0;
    for (int row = 0; row < rows.size(); ++row) {
        out.writeStartElement(MainNamespace, QStringLiteral("row"));
        out.writeAttribute(QStringLiteral("r"), QString::number(row + 1));
        for (int column = 0; column < rows[row].size(); ++column) {
            const QString &value = rows[row][column];
            if (value.isEmpty())
                continue;
            // Counts exactly the cells writeCell stores as shared strings, since both test with
            // isWholeNumber.
            uses += !isWholeNumber(value);
            writeCell(out, row, column, value, indexes, strings);
        }
        out.writeEndElement();
    }
    out.writeEndDocument();
    // The shared strings come last because their list and count are only known once every row is
    // written.
    return {sheet, sharedStrings(strings, uses)};
}

QString zipError(const QString &part, int code)
{
    return QStringLiteral("無法寫入活頁簿的 %1（zip 錯誤 %2）").arg(part).arg(code);
}

// Opens a new entry, writes the content and closes it. A short write and an error reported after
// close each give a message, and close runs before the check on every path past the open.
QString writePart(QuaZip &zip, const QString &name, const QByteArray &content)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return zipError(name, file.getZipError());
    const bool whole = file.write(content) == content.size();
    file.close();
    if (!whole)
        return zipError(name, file.getZipError());
    return file.getZipError() == ZIP_OK ? QString() : zipError(name, file.getZipError());
}

} // namespace

// Bijective base 26, in which the -1 on each step leaves no zero digit. Column 0 gives rest 1,
// "A", and column 25 gives rest 26, "Z". Column 26 gives rest 27: (27-1)%26 = 0 puts "A", then
// rest = (27-1)/26 = 1 puts another "A" in front, making "AA".
QString cellReference(int row, int column)
{
    QString letters;
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters + QString::number(row + 1);
}

// Every part is built before the zip is opened; they are then written in the order listed, with
// [Content_Types].xml first.
Written bytes(const QList<QStringList> &rows)
{
    const SheetParts sheet = sheetParts(rows);
    const QList<std::pair<QString, QByteArray>> parts{
        {QStringLiteral("[Content_Types].xml"), contentTypes()},
        {QStringLiteral("_rels/.rels"),
         relationships({{QStringLiteral("rId1"), QStringLiteral("officeDocument"),
                         QStringLiteral("xl/workbook.xml")}})},
        {QStringLiteral("xl/workbook.xml"), workbook()},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         relationships(
             {{QStringLiteral("rId1"), QStringLiteral("worksheet"),
               QStringLiteral("worksheets/sheet1.xml")},
              {QStringLiteral("rId2"), QStringLiteral("sharedStrings"),
               QStringLiteral("sharedStrings.xml")},
              {QStringLiteral("rId3"), QStringLiteral("styles"), QStringLiteral("styles.xml")}})},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet.sheet},
        {QStringLiteral("xl/sharedStrings.xml"), sheet.sharedStrings},
        {QStringLiteral("xl/styles.xml"), styles()},
    };
    Written written;
    // The buffer writes into written.bytes itself, so on success the zip's bytes are already in
    // the value returned; every failure returns a fresh result with empty bytes instead.
    QBuffer buffer(&written.bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return {{}, zipError(QStringLiteral("zip"), zip.getZipError())};
    for (const auto &[name, content] : parts) {
        if (const QString error = writePart(zip, name, content); !error.isEmpty())
            return {{}, error};
    }
    // Closing writes the zip's central directory, so its error is checked separately from the
    // errors of the parts.
    zip.close();
    if (zip.getZipError() != ZIP_OK)
        return {{}, zipError(QStringLiteral("zip"), zip.getZipError())};
    return written;
}

} // namespace XlsxWorkbook
