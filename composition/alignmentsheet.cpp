#include "composition/alignmentsheet.h"

#include "composition/alignmentscale.h"
#include "composition/pagemarks.h"
#include "composition/recordfeed.h"
#include "composition/reportunits.h"
#include "sheet/sheetpage.h"

#include <algorithm>

namespace {

constexpr double CrossGapMm = 4; // the number stands in the gap
constexpr double CrossArmEndMm = 6.5;
constexpr double InstructionPointSize = 6.5;
constexpr double FigureClearanceMm = 0.3; // outlines stop this short of a figure

// As many records as a sheet page holds, each without a value.
class BlankRecords : public RecordFeed
{
public:
    void first() override { m_record = 1; }
    void next() override { ++m_record; }
    bool atEnd() const override { return m_record > SheetPage::CellCount; }
    std::optional<QString> value(const QString &) const override { return std::nullopt; }

private:
    int m_record = 1;
};

double mm(double millimetres)
{
    return ReportUnits::fromMm(millimetres);
}

// The row and column whose edges carry the scales: the middle ones.
struct ScaledLines {
    int row;
    int column;
};

int columnCount(const ComposedPage &sheet)
{
    return std::max_element(
               sheet.labels.cbegin(), sheet.labels.cend(),
               [](const PlacedLabel &a, const PlacedLabel &b) { return a.column < b.column; })
        ->column;
}

int rowOf(const PlacedLabel &label, int columns)
{
    return (label.record - 1) / columns + 1;
}

ScaledLines scaledLines(const ComposedPage &sheet, int columns)
{
    return {rowOf(sheet.labels.last(), columns) / 2 + 1, columns / 2 + 1};
}

// Four arms pointing at `centre`, leaving its middle free for the number.
void addCross(PageMarks &marks, const QPointF &centre)
{
    for (const QPointF direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        marks.lines.append(
            QLineF(centre + direction * mm(CrossGapMm), centre + direction * mm(CrossArmEndMm)));
}

// What to do with a reading, in the words of the margin dialog, centred
// across the paper between the first row's crosses and the second row.
CentredFigure instruction(const ComposedPage &sheet, const ScaledLines &scaled)
{
    const QRectF first = labelBox(sheet, sheet.labels.first());
    const double below = first.bottom() - (first.height() / 2 - mm(CrossArmEndMm)) / 2;
    const QString text =
        QStringLiteral("貼紙邊緣落在刻度上的數字：第%1列上緣的加到「上邊界」，"
                       "第%2欄左緣的加到「左邊界」（負數即減少），在「調整邊界」改好後再印一次。")
            .arg(scaled.row)
            .arg(scaled.column);
    const double middle = mm(sheet.paper.paperWidthMm / 2 - sheet.paper.leftMarginMm);
    return {text, QPointF(middle, below), InstructionPointSize};
}

// Where ink may go, in report units from the page origin.
QRectF inkArea(const ReportPage &paper)
{
    const QPointF paperCorner(mm(-paper.leftMarginMm), mm(-paper.topMarginMm));
    const QRectF whole(paperCorner, QSizeF(mm(paper.paperWidthMm), mm(paper.paperHeightMm)));
    const double inset = mm(AlignmentSheet::InkInsetMm);
    return whole.adjusted(inset, inset, -inset, -inset);
}

PageMarks checkMarks(const ComposedPage &sheet)
{
    const int columns = columnCount(sheet);
    const ScaledLines scaled = scaledLines(sheet, columns);
    PageMarks marks;
    for (const PlacedLabel &label : sheet.labels) {
        const QRectF box = labelBox(sheet, label);
        marks.lines.append(edgesOf(box));
        addCross(marks, box.center());
        marks.figures.append(
            {QString::number(label.record), box.center(), AlignmentSheet::NumberPointSize});
        // Off the cross, which lies on the label's middle.
        if (rowOf(label, columns) == scaled.row)
            AlignmentScale::add(marks, QPointF(box.left() + box.width() / 4, box.top()),
                                AlignmentScale::Reading::Downward);
        if (label.column == scaled.column)
            AlignmentScale::add(marks, QPointF(box.left(), box.center().y()),
                                AlignmentScale::Reading::Rightward);
    }
    marks.figures.append(instruction(sheet, scaled));
    clearFigures(marks, mm(FigureClearanceMm));
    keepInside(marks, inkArea(sheet.paper));
    return marks;
}

} // namespace

Composition composeAlignmentSheet(const LabelTemplate &prepared)
{
    LabelTemplate grid = prepared;
    grid.boxes.clear();
    BlankRecords feed;
    Composition composition = composeLabelPages(grid, feed);
    if (composition.status != CompositionStatus::Composed)
        return composition;
    composition.pages.resize(1);
    ComposedPage &sheet = composition.pages.first();
    sheet.marks = checkMarks(sheet);
    return composition;
}

PageMarks labelOutlines(const ComposedPage &page, const QColor &colour)
{
    PageMarks marks;
    marks.colour = colour;
    for (const PlacedLabel &label : page.labels)
        marks.outlines.append(labelBox(page, label));
    return marks;
}
