/*
 * Checks a destination path and writes a list of rows there as CSV or as an .xlsx workbook. write
 * first calls refusal, which picks the format from the name's suffix and then has existingRefusal
 * inspect any file already at the path. Only when both pass are the bytes built, by CsvText or
 * XlsxWorkbook, and handed to DurableWrite::replaceFile. Each failure returns a FileFailure with
 * the path and a reason, and success returns an empty result.
 */
#include "lists/listoutput.h"

#include "files/durablewrite.h"
#include "files/regularfile.h"
#include "lists/csvtext.h"
#include "lists/xlsxworkbook.h"

#include <QFile>
#include <QFileInfo>

namespace ListOutput {

namespace {

// The four bytes that start a zip archive, which is what an .xlsx workbook is.
const QByteArray ZipMagic("PK\x03\x04", 4);

QString existingRefusal(const QString &path, Format format)
{
    QFile existing(path);
    const RegularFile::Opening opening = RegularFile::openForReading(existing);
    switch (opening.kind) {
    case RegularFile::Kind::Missing:
        return {};
    case RegularFile::Kind::Folder:
        return QStringLiteral("這是資料夾，不是檔案");
    case RegularFile::Kind::Special:
        return QStringLiteral("這不是一般檔案，不能以名單取代");
    case RegularFile::Kind::File:
        break;
    }
    // A CSV may replace any regular file, even one that could not be opened for reading.
    if (format == Format::Csv)
        return {};
    if (!opening.error.isEmpty())
        return QStringLiteral("無法確認原有檔案是活頁簿：%1").arg(opening.error);
    const QByteArray start = existing.read(ZipMagic.size());
    if (existing.error() != QFileDevice::NoError)
        return QStringLiteral("無法確認原有檔案是活頁簿：%1").arg(existing.errorString());
    // An empty existing file reads no bytes, so it may be replaced; a file of any other content
    // must start with the zip bytes.
    if (!start.isEmpty() && start != ZipMagic)
        return QStringLiteral("已有同名的檔案，而且不是 Excel 活頁簿，不會覆寫它");
    return {};
}

} // namespace

std::optional<Format> formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"csv", Qt::CaseInsensitive) == 0)
        return Format::Csv;
    if (suffix.compare(u"xlsx", Qt::CaseInsensitive) == 0)
        return Format::Xlsx;
    return std::nullopt;
}

QString refusal(const QString &path)
{
    const std::optional<Format> format = formatOf(path);
    if (!format)
        return QStringLiteral("名單只能匯出成 .csv 或 .xlsx 檔");
    return existingRefusal(path, *format);
}

FileResult write(const QString &path, const QList<QStringList> &rows)
{
    if (const QString why = refusal(path); !why.isEmpty())
        return FileFailure{path, why};
    QByteArray bytes;
    // Dereferencing is sound here because refusal returns empty only for a .csv or .xlsx name.
    if (*formatOf(path) == Format::Csv) {
        bytes = CsvText::bytes(rows);
    } else {
        XlsxWorkbook::Written workbook = XlsxWorkbook::bytes(rows);
        if (!workbook.error.isEmpty())
            return FileFailure{path, workbook.error};
        bytes = std::move(workbook.bytes);
    }
    if (const QString why = DurableWrite::replaceFile(path, bytes); !why.isEmpty())
        return FileFailure{path, why};
    // An empty optional means the file was written.
    return std::nullopt;
}

} // namespace ListOutput
