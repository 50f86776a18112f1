/*
 * Walks every sheet of the run to build a printing warning. It totals the labels whose text is cut
 * and lists the numbers, counted from 1, of the sheets that have any. The result is empty when no
 * label is cut.
 */
#include "frontend/cutlabelsnote.h"

#include <QStringList>

QString cutLabelsNote(const SheetRun &run)
{
    int count = 0;
    int number = 0;
    QStringList sheets;
    run.forEachSheet(1, run.sheetCount(), [&](const ComposedPage &sheet) {
        ++number;
        if (const int cut = sheet.cutLabelCount(); cut > 0) {
            count += cut;
            sheets.append(QString::number(number));
        }
        // Returning true keeps the walk going through the last sheet.
        return true;
    });
    if (count == 0)
        return {};
    return QStringLiteral("%1 個標籤的文字超出標籤，列印時會被截斷（第 %2 頁）")
        .arg(count)
        .arg(sheets.join(QStringLiteral("、")));
}
