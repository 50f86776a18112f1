/*
 * Builds label templates and sample records for the composition tests. prepared copies a kind's
 * stored template and overrides its margins and the point size of every box; firstStartSheet and
 * kind2Sheet start from it and change the sizes further. kind2Records makes the same records on
 * every call.
 */
#include "tests/composition/labelfixtures.h"

#include "sheet/labelkinds.h"

namespace LabelFixtures {

LabelTemplate prepared(int kind, double topMm, double leftMm, int pointSize)
{
    // Dereferences the looked-up template, so the kind must have one.
    LabelTemplate layout = *labelTemplate(kind);
    layout.page1.topMarginMm = topMm;
    layout.page1.leftMarginMm = leftMm;
    for (TextBoxTemplate &box : layout.boxes)
        box.font.pointSize = pointSize;
    return layout;
}

LabelTemplate firstStartSheet(int kind)
{
    LabelTemplate layout = prepared(kind);
    for (const StyleSection &section : labelKind(kind)->sections()) {
        for (TextBoxTemplate &box : layout.boxes) {
            // Boxes whose panel matches no section keep the 20 pt set by prepared.
            if (box.panel == section.panel)
                box.font.pointSize = section.initialSize;
        }
    }
    layout.shrinkToFit = true;
    return layout;
}

LabelTemplate kind2Sheet()
{
    LabelTemplate layout = prepared(2, 2, 5, 20);
    layout.boxes[1].font.pointSize = 8;
    layout.boxes[2].font.pointSize = 8;
    return layout;
}

QList<QStringList> kind2Records(int count)
{
    static const QStringList Surnames =
        QStringLiteral("陳 林 黃 張 李 王 吳 劉 蔡 楊 許 鄭 謝 郭").split(u' ');
    static const QStringList Given = QStringLiteral("淑芬 志明 美玲 家豪 宗翰").split(u' ');
    static const QStringList Districts = QStringLiteral("中正 大同 萬華 信義 士林").split(u' ');
    QList<QStringList> records;
    for (int i = 0; i < count; ++i) {
        // The surname changes every five records and the given name cycles within each five,
        // giving 70 distinct names. For example, i = 13 gives 黃家豪, born 民國63年2月14日.
        records.append(
            {Surnames[i / 5 % Surnames.size()] + Given[i % Given.size()],
             QStringLiteral("民國%1年%2月%3日").arg(50 + i).arg(i % 12 + 1).arg(i % 28 + 1),
             QStringLiteral("台北市%1區重慶南路").arg(Districts[i % Districts.size()])});
    }
    return records;
}

} // namespace LabelFixtures
