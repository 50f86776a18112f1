/*
 * Reads a list from a file or from bytes already in memory. A file is checked for size, content
 * with a ZIP signature goes to the XLSX reader, old compound workbooks and .xlsx names without a
 * ZIP signature are refused, and anything else is decoded as text and split into rows. A .csv name
 * gets a guessed separator, and any other name uses tabs. readListFile puts the path on any
 * failure.
 */
#include "lists/listfile.h"

#include "ini/initextcodec.h"
#include "lists/delimitedtext.h"
#include "lists/listlimits.h"
#include "lists/xlsxsheet.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray ZipMagic("PK\x03\x04", 4);
// The compound file of .xls workbooks and of password-protected .xlsx ones.
const QByteArray CompoundFileMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

bool isCsv(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(u"csv", Qt::CaseInsensitive) == 0;
}

ListRead readOpened(QFile &file, const ListProgress &progress)
{
    // The size is checked before anything is read, so a file that is too large is refused on its
    // size alone.
    if (file.size() > ListLimits::MaxFileBytes)
        return ListRead::refused(ListLimits::fileTooLarge(file.size()));
    // peek reads the first eight bytes without moving the position, so both readXlsxFirstSheet and
    // readAll still start at the first byte.
    const QByteArray head = file.peek(CompoundFileMagic.size());
    if (head.startsWith(ZipMagic))
        return readXlsxFirstSheet(&file, progress);
    if (head.startsWith(CompoundFileMagic))
        return ListRead::refused(QStringLiteral(
            "這是舊版 Excel 活頁簿（.xls）或加密的活頁簿，無法讀取。請在 Excel 另存為 .xlsx 或 CSV 檔。"));
    // An .xlsx name without a ZIP signature is refused instead of being read as text.
    if (QFileInfo(file.fileName()).suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0)
        return ListRead::refused(
            QStringLiteral("這個檔案不是完整的 Excel 活頁簿（.xlsx），可能已損壞。"));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ListRead::refused(file.errorString());
    return readListText(std::move(bytes), file.fileName(), progress);
}

ListRead readFile(const QString &path, const ListProgress &progress)
{
    // A pipe would be waited on for ever, a device read without end.
    const QFileInfo info(path);
    // Only a path that exists and is not a regular file is refused here; a missing path goes on to
    // open() and fails there.
    if (info.exists() && !info.isFile())
        return ListRead::refused(QStringLiteral("這不是一般的檔案，無法匯入。"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ListRead::refused(file.errorString());
    return readOpened(file, progress);
}

} // namespace

ListRead readListText(QByteArray bytes, const QString &fileName, const ListProgress &progress)
{
    // The size is checked here as well, because this entry point also takes bytes directly.
    if (bytes.size() > ListLimits::MaxFileBytes)
        return ListRead::refused(ListLimits::fileTooLarge(bytes.size()));
    // std::exchange hands the bytes to the decoder and leaves the parameter empty.
    const DecodedWholeText decoded = decodeWholeText(std::exchange(bytes, {}));
    // UTF-16 without a BOM passes as UTF-8 full of NUL characters.
    if (decoded.damaged || decoded.undecodable || decoded.text.contains(QChar(0)))
        return ListRead::refused(
            QStringLiteral("無法辨識檔案的文字編碼。請把檔案另存為 UTF-8 或 Big5 的 CSV 檔。"));
    // Any name other than .csv, such as .txt or .tsv, is split at tabs.
    const QChar separator =
        isCsv(fileName) ? DelimitedText::guessSeparator(decoded.text) : QChar(u'\t');
    return ListLimits::requireValue(DelimitedText::parse(decoded.text, separator, progress));
}

ListRead readListFile(const QString &path, const ListProgress &progress)
{
    ListRead read = readFile(path, progress);
    // The path is set here, on the way out, so every refusal from readFile and readOpened carries
    // it.
    if (read.failure)
        read.failure->path = path;
    return read;
}
