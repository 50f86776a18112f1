/*
 * Builds the help text from fixed usage, purpose, folder and exit-code lines around one line per
 * option not hidden from help. Each option line is padded so that its description starts three
 * columns past the widest call, where width counts East Asian wide characters as two terminal
 * columns.
 */
#include "commandline/commandhelp.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace CommandHelp {

namespace {

// East Asian wide and full-width characters take two terminal columns.
bool isWide(uint c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

qsizetype columnsOf(const QString &text)
{
    // Decoded to UCS-4 so a character outside the Basic Multilingual Plane, such as one from
    // U+20000 up, counts once, as two columns, rather than once per UTF-16 unit.
    const QList<uint> characters = text.toUcs4();
    return std::accumulate(characters.cbegin(), characters.cend(), qsizetype(0),
                           [](qsizetype sum, uint c) { return sum + (isWide(c) ? 2 : 1); });
}

// "-h, --help" or "--pdf 輸出檔.pdf".
QString callOf(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    const QString call = names.join(QStringLiteral(", "));
    return option.valueName().isEmpty() ? call : call + u' ' + option.valueName();
}

QStringList optionLines(const QList<QCommandLineOption> &options)
{
    QList<QCommandLineOption> shown;
    std::copy_if(options.cbegin(), options.cend(), std::back_inserter(shown),
                 [](const QCommandLineOption &option) {
                     return !option.flags().testFlag(QCommandLineOption::HiddenFromHelp);
                 });
    qsizetype width = 0;
    for (const QCommandLineOption &option : shown)
        width = std::max(width, columnsOf(callOf(option)));
    QStringList lines;
    for (const QCommandLineOption &option : shown) {
        const QString call = callOf(option);
        // Padding is width - columns + 3: with the widest call at 16 columns, a 10-column call
        // gets 9 spaces and a 16-column one gets 3, so the descriptions line up.
        lines.append(QStringLiteral("  ") + call + QString(width - columnsOf(call) + 3, u' ')
                     + option.description());
    }
    return lines;
}

} // namespace

QString text(const QList<QCommandLineOption> &options)
{
    QStringList lines{
        QStringLiteral("用法：cenhe --pdf 輸出檔.pdf [選項] [資料夾]"),
        QStringLiteral("      cenhe --print [--printer 印表機] [選項] [資料夾]"),
        QStringLiteral(
            "      cenhe --export-list 輸出檔.csv|.xlsx [--kind 1-4] [--pages 起-迄] [資料夾]"),
        QString(),
        QStringLiteral("不開視窗，把一種標籤的頁面排成 PDF 或送到印表機，與預覽列印所見相同；"),
        QStringLiteral("或把它的名單寫成 CSV（UTF-8）或 Excel 活頁簿，可用匯入名單讀回。"),
        QStringLiteral("資料夾裡的檔案只讀不寫：不上鎖，什麼也不寫入。"),
        QString(),
        QStringLiteral("選項："),
    };
    lines += optionLines(options);
    lines += {
        QString(),
        QStringLiteral("資料夾：頁面檔與 sys.ini 所在的資料夾，預設為目前的資料夾。"),
        QString(),
        QStringLiteral("結束碼：0 完成；1 無法輸出（找不到資料夾、沒有資料、不能寫的檔案、"),
        QStringLiteral("        找不到印表機）；2 參數有誤。"),
    };
    // Joined with bare newlines and no trailing one.
    return lines.join(u'\n');
}

} // namespace CommandHelp
