/*
 * Builds small .xlsx workbooks in memory for the list-reading tests. Each XML part is written with
 * QXmlStreamWriter and kept as a name and content pair; workbookParts gives the parts of a
 * two-sheet workbook, and replaceInPart and setSheetRows edit them before zipping. writeParts zips
 * the ordinary parts first and then each RepeatedPart: its head, chunk and tail are deflated once,
 * the chunk's compressed bytes are written many times, and the CRC is combined arithmetically, so
 * a part that inflates to gigabytes costs little to build. zipBytes and workbookFromXml end the
 * test program with qFatal when the archive cannot be written.
 */
#include "xlsxfixture.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QBuffer>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <algorithm>
#include <functional>

namespace XlsxFixture {

namespace {

const QString MainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString RelNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// The visible list sheet's part name; setSheetRows, repeatedSheetRows and workbookFromXml find the
// sheet by this name.
const QString ListSheet = QStringLiteral("xl/worksheets/list.xml");
const QString PackageRelNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

// One XML part: `root` in the default namespace `ns`, holding what `body` writes.
QByteArray xmlPart(const QString &ns, const QString &root,
                   const std::function<void(QXmlStreamWriter &)> &body)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    // Declared before the root opens, so the r prefix lands on the root of every part, though only
    // workbook.xml's r:id attributes use it.
    xml.writeNamespace(RelNs, QStringLiteral("r"));
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, root);
    body(xml);
    // Closes the root element, and anything `body` left open, before the bytes are returned.
    xml.writeEndDocument();
    return out;
}

QByteArray relationships(const QList<QStringList> &rels) // id, type, target
{
    return xmlPart(PackageRelNs, QStringLiteral("Relationships"), [&](QXmlStreamWriter &xml) {
        for (const QStringList &rel : rels) {
            xml.writeStartElement(PackageRelNs, QStringLiteral("Relationship"));
            xml.writeAttribute(QStringLiteral("Id"), rel[0]);
            // The type is the short name appended to the relationships namespace, e.g. "worksheet"
            // becomes RelNs + "/worksheet".
            xml.writeAttribute(QStringLiteral("Type"), RelNs + u'/' + rel[1]);
            xml.writeAttribute(QStringLiteral("Target"), rel[2]);
            xml.writeEndElement();
        }
    });
}

QByteArray workbook()
{
    return xmlPart(MainNs, QStringLiteral("workbook"), [](QXmlStreamWriter &xml) {
        xml.writeStartElement(MainNs, QStringLiteral("sheets"));
        // Each entry is name, sheetId and relationship id. 設定 comes first and points through rId3
        // to sheet1.xml; 名單, the list, comes second through rId1 to list.xml, so a reader that
        // takes the first sheet or sheet1.xml gets the wrong one.
        const QList<QStringList> sheets = {
            {QStringLiteral("設定"), QStringLiteral("1"), QStringLiteral("rId3")},
            {QStringLiteral("名單"), QStringLiteral("2"), QStringLiteral("rId1")}};
        for (const QStringList &sheet : sheets) {
            xml.writeStartElement(MainNs, QStringLiteral("sheet"));
            xml.writeAttribute(QStringLiteral("name"), sheet[0]);
            xml.writeAttribute(QStringLiteral("sheetId"), sheet[1]);
            // Only the sheet whose sheetId is "1" is hidden.
            if (sheet[1] == u"1")
                xml.writeAttribute(QStringLiteral("state"), QStringLiteral("hidden"));
            xml.writeAttribute(RelNs, QStringLiteral("id"), sheet[2]);
            xml.writeEndElement();
        }
    });
}

// Bijective base 26 on the 0-based column; the row is written unchanged. Column 26: n = 27 gives
// 'A' and n = 1, then 'A' again and n = 0, so "AA". Column 701: n = 702 gives 'Z', n = 26 gives
// 'Z', so "ZZ".
QString cellReference(int column, int row)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row);
}

// True only for a non-empty field whose every character is a digit, so "007" counts and is written
// with its leading zeros as the cell value.
bool isNumber(const QString &field)
{
    return !field.isEmpty()
        && std::all_of(field.cbegin(), field.cend(), [](QChar c) { return c.isDigit(); });
}

void writeCell(QXmlStreamWriter &xml, const QString &field, int column, int row,
               QStringList &shared)
{
    xml.writeStartElement(MainNs, QStringLiteral("c"));
    xml.writeAttribute(QStringLiteral("r"), cellReference(column, row));
    // A number cell has no t attribute, only the digits in <v>.
    if (isNumber(field)) {
        xml.writeTextElement(MainNs, QStringLiteral("v"), field);
    } else if (column % 2 == 0) {
        xml.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
        xml.writeTextElement(MainNs, QStringLiteral("v"), QString::number(shared.size()));
        shared.append(field);
    } else {
        xml.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        xml.writeStartElement(MainNs, QStringLiteral("is"));
        xml.writeTextElement(MainNs, QStringLiteral("t"), field);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Row and cell references use the row's sourceRow, so rows may skip numbers. Empty fields get no
// cell at all. `shared` keeps growing across calls.
QByteArray worksheet(const QList<ListRow> &rows, QStringList &shared)
{
    return xmlPart(MainNs, QStringLiteral("worksheet"), [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(MainNs, QStringLiteral("sheetData"));
        for (const ListRow &row : rows) {
            xml.writeStartElement(MainNs, QStringLiteral("row"));
            xml.writeAttribute(QStringLiteral("r"), QString::number(row.sourceRow));
            for (int column = 0; column < row.fields.size(); ++column) {
                if (!row.fields[column].isEmpty())
                    writeCell(xml, row.fields[column], column, row.sourceRow, shared);
            }
            xml.writeEndElement();
        }
    });
}

// Entries are written in list order, which is what the indexes written by writeCell refer to.
QByteArray sharedStrings(const QStringList &strings)
{
    return xmlPart(MainNs, QStringLiteral("sst"), [&](QXmlStreamWriter &xml) {
        for (const QString &text : strings) {
            xml.writeStartElement(MainNs, QStringLiteral("si"));
            xml.writeTextElement(MainNs, QStringLiteral("t"), text);
            xml.writeEndElement();
        }
    });
}

// The cell styles workbookParts gives (see xlsxfixture.h), after two cell
// style records that cells do not use.
QByteArray styleSheet()
{
    // Custom number formats use ids from 164 up. A cell's s attribute is a position in the cellXfs
    // list below, so the order of that list is what the styles in xlsxfixture.h rely on.
    return xmlPart(MainNs, QStringLiteral("styleSheet"), [](QXmlStreamWriter &xml) {
        const QList<QStringList> custom = {{QStringLiteral("164"), QStringLiteral("yyyy/mm/dd")},
                                           {QStringLiteral("165"), QStringLiteral("[$-404]e/m/d")},
                                           {QStringLiteral("166"), QStringLiteral("0.00")},
                                           {QStringLiteral("167"), QStringLiteral("0\" days\"")}};
        xml.writeStartElement(MainNs, QStringLiteral("numFmts"));
        for (const QStringList &format : custom) {
            xml.writeStartElement(MainNs, QStringLiteral("numFmt"));
            xml.writeAttribute(QStringLiteral("numFmtId"), format[0]);
            xml.writeAttribute(QStringLiteral("formatCode"), format[1]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        // Writes the element `name` with one xf record for each format id, each record carrying
        // only numFmtId.
        const auto records = [&](const QString &name, const QStringList &formats) {
            xml.writeStartElement(MainNs, name);
            for (const QString &format : formats) {
                xml.writeStartElement(MainNs, QStringLiteral("xf"));
                xml.writeAttribute(QStringLiteral("numFmtId"), format);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        };
        records(QStringLiteral("cellStyleXfs"), {QStringLiteral("0"), QStringLiteral("0")});
        records(QStringLiteral("cellXfs"),
                {QStringLiteral("0"), QStringLiteral("14"), QStringLiteral("22"),
                 QStringLiteral("164"), QStringLiteral("165"), QStringLiteral("166"),
                 QStringLiteral("167"), QStringLiteral("20"), QStringLiteral("31")});
    });
}

} // namespace

// The list sheet is written before the hidden one, so its shared strings take indexes from 0 and
// the hidden sheet's 隱藏 comes last. rId3 gives an absolute target while the other targets are
// relative to xl/, so a reader must resolve both forms.
Parts workbookParts(const QList<ListRow> &rows)
{
    QStringList shared;
    const QByteArray sheet = worksheet(rows, shared);
    const QByteArray hidden = worksheet({{1, {QStringLiteral("隱藏")}}}, shared);
    return {
        {QStringLiteral("_rels/.rels"),
         relationships({{QStringLiteral("rId1"), QStringLiteral("officeDocument"),
                         QStringLiteral("xl/workbook.xml")}})},
        {QStringLiteral("xl/workbook.xml"), workbook()},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         relationships(
             {{QStringLiteral("rId1"), QStringLiteral("worksheet"),
               QStringLiteral("worksheets/list.xml")},
              {QStringLiteral("rId2"), QStringLiteral("sharedStrings"),
               QStringLiteral("sharedStrings.xml")},
              {QStringLiteral("rId3"), QStringLiteral("worksheet"),
               QStringLiteral("/xl/worksheets/sheet1.xml")},
              {QStringLiteral("rId4"), QStringLiteral("styles"), QStringLiteral("styles.xml")}})},
        {QStringLiteral("xl/sharedStrings.xml"), sharedStrings(shared)},
        {QStringLiteral("xl/styles.xml"), styleSheet()},
        {QStringLiteral("xl/worksheets/sheet1.xml"), hidden},
        {ListSheet, sheet},
    };
}

// Replaces every occurrence in each part of that name; with no such part nothing changes.
void replaceInPart(Parts &parts, const QString &part, const QByteArray &from, const QByteArray &to)
{
    for (auto &[name, content] : parts) {
        if (name == part)
            content.replace(from, to);
    }
}

namespace {

// A bare sheet header, without the r namespace, used wherever the sheet's rows are given as raw
// XML.
const QByteArray SheetHead =
    "<?xml version=\"1.0\"?><worksheet xmlns=\"" + MainNs.toUtf8() + "\"><sheetData>";
const QByteArray SheetTail = "</sheetData></worksheet>";

} // namespace

// Replaces the whole list sheet, not only its sheetData.
void setSheetRows(Parts &parts, const QByteArray &rows)
{
    for (auto &[name, content] : parts) {
        if (name == ListSheet)
            content = SheetHead + rows + SheetTail;
    }
}

// declaredSize stays -1, so the headers give the true inflated size.
RepeatedPart repeatedSheetRows(const QByteArray &rows, qint64 times)
{
    return {ListSheet, SheetHead, rows, SheetTail, times};
}

// One <si> is 25 bytes (7 + 9 for 王小明 + 9), so the chunk holds 41943 of them, 1048575 bytes. times
// rounds down: bytes = 1 << 32 gives 4096 chunks.
RepeatedPart repeatedSharedStrings(qint64 bytes, qint64 declaredSize)
{
    const QByteArray si = "<si><t>" + QStringLiteral("王小明").toUtf8() + "</t></si>";
    const QByteArray chunk = si.repeated((1 << 20) / si.size());
    return {QStringLiteral("xl/sharedStrings.xml"),
            "<?xml version=\"1.0\"?><sst xmlns=\"" + MainNs.toUtf8() + "\">",
            chunk,
            "</sst>",
            bytes / chunk.size(),
            declaredSize};
}

// writeParts skips the ordinary part of the same name, so `repeated` takes its place in the
// archive.
QByteArray workbookBytes(const RepeatedPart &repeated)
{
    const Parts parts = workbookParts({{1, {QStringLiteral("姓名"), QStringLiteral("地址")}},
                                       {2, {QStringLiteral("王小明"), QStringLiteral("台北市")}}});
    return zipBytes(parts, {repeated});
}

namespace {

// Raw deflate blocks of `data`. A full flush ends them byte-aligned with
// the history cleared, so that they may be repeated; Z_FINISH ends the stream.
QByteArray deflated(z_stream &stream, const QByteArray &data, int flush)
{
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    // deflate is called again while the 64 KiB buffer comes back full, since a full buffer may
    // mean more output is pending.
    char buffer[1 << 16];
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        if (deflate(&stream, flush) == Z_STREAM_ERROR)
            qFatal("deflate failed");
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
    return out;
}

quint32 crcOf(const QByteArray &data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(data.data()), uInt(data.size())));
}

bool writeRepeated(QuaZip &zip, const RepeatedPart &part)
{
    // Negative window bits give raw deflate with no zlib header or trailer, which is the form a
    // zip entry stores.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY)
        != Z_OK)
        return false;
    // One stream, in order. The full flush after the head keeps the chunk's blocks from referring
    // back into it; the one after the chunk makes its blocks self-contained, so copies can follow
    // each other. Z_FINISH marks the tail's last block as final.
    const QByteArray head = deflated(stream, part.head, Z_FULL_FLUSH);
    const QByteArray chunk = deflated(stream, part.chunk, Z_FULL_FLUSH);
    const QByteArray tail = deflated(stream, part.tail, Z_FINISH);
    deflateEnd(&stream);

    // The CRC of head, times chunks and tail, found without building the inflated data: each
    // chunk's CRC is folded in with crc32_combine.
    uLong crc = crcOf(part.head);
    for (qint64 i = 0; i < part.times; ++i)
        crc = crc32_combine(crc, crcOf(part.chunk), z_off_t(part.chunk.size()));
    crc = crc32_combine(crc, crcOf(part.tail), z_off_t(part.tail.size()));
    const qint64 size = part.head.size() + part.chunk.size() * part.times + part.tail.size();

    QuaZipNewInfo info(part.name);
    // A declaredSize of 0 or more replaces the true size in the zip headers.
    info.uncompressedSize = ulong(part.declaredSize < 0 ? size : part.declaredSize);
    QuaZipFile file(&zip);
    // The last argument opens the entry raw, so the bytes written are stored as already
    // compressed, with the CRC passed in.
    if (!file.open(QIODevice::WriteOnly, info, nullptr, quint32(crc), Z_DEFLATED,
                   Z_BEST_COMPRESSION, true))
        return false;
    bool written = file.write(head) == head.size();
    // Stops at the first short write; the entry is closed either way.
    for (qint64 i = 0; written && i < part.times; ++i)
        written = file.write(chunk) == chunk.size();
    written = written && file.write(tail) == tail.size();
    file.close();
    return written && file.getZipError() == ZIP_OK;
}

// method 0 stores parts uncompressed. Ordinary parts go in the order given, then each repeated
// part at the end; the zip error is checked after each entry is closed.
bool writeParts(QuaZip &zip, const Parts &parts, const QList<RepeatedPart> &repeated,
                int method = Z_DEFLATED)
{
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const auto isRepeated = [&](const QString &name) {
        return std::any_of(repeated.cbegin(), repeated.cend(),
                           [&](const RepeatedPart &part) { return part.name == name; });
    };
    for (const auto &[name, content] : parts) {
        if (isRepeated(name))
            continue;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, method)
            || file.write(content) != content.size())
            return false;
        file.close();
        if (file.getZipError() != ZIP_OK)
            return false;
    }
    for (const RepeatedPart &part : repeated) {
        if (!writeRepeated(zip, part))
            return false;
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

} // namespace

bool writeZip(QIODevice *device, const Parts &parts, const QList<RepeatedPart> &repeated)
{
    QuaZip zip(device);
    return writeParts(zip, parts, repeated);
}

bool writeZip(const QString &path, const Parts &parts, const QList<RepeatedPart> &repeated)
{
    QuaZip zip(path);
    return writeParts(zip, parts, repeated);
}

// The archive is built in a QByteArray through a QBuffer.
QByteArray zipBytes(const Parts &parts, const QList<RepeatedPart> &repeated)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!writeZip(&buffer, parts, repeated))
        qFatal("cannot write the zip fixture");
    return bytes;
}

QByteArray workbookFromXml(const QByteArray &xml)
{
    // Built once and copied on each call.
    static const Parts sample = workbookParts(
        {{1, {QStringLiteral("姓名"), QStringLiteral("地址"), QStringLiteral("1950")}},
         {3, {QStringLiteral("王小明"), QStringLiteral("台北市")}}});
    static const QStringList replaced = {ListSheet,
                                         QStringLiteral("xl/sharedStrings.xml"),
                                         QStringLiteral("xl/workbook.xml"),
                                         QStringLiteral("xl/_rels/workbook.xml.rels"),
                                         QStringLiteral("_rels/.rels"),
                                         QStringLiteral("xl/styles.xml")};
    Parts parts = sample;
    // The i-th piece replaces the i-th name in `replaced`. "A\0B" sets the sheet to A and the
    // shared strings to B and leaves the other parts as in the sample; pieces past the sixth are
    // ignored.
    const QList<QByteArray> given = xml.split('\0');
    for (auto &[name, content] : parts) {
        const qsizetype piece = replaced.indexOf(name);
        if (piece >= 0 && piece < given.size())
            content = given[piece];
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    // Method 0 stores the parts, so the XML bytes appear in the archive as given.
    if (!writeParts(zip, parts, {}, 0))
        qFatal("cannot write the zip fixture");
    return bytes;
}

} // namespace XlsxFixture
