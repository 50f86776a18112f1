/*
 * Caches whether a cell's text is cut, composing its label with a LabelComposer made for the
 * current sheet. setSheet makes a new composer, and empties the cache, only when the sheet's key
 * changes. isCut looks a judgement up by cell and box values before composing.
 */
#include "document/cellfit.h"

#include "composition/labelcomposer.h"
#include "sheet/sheetpage.h"

namespace {

// Judgements kept at most: some hundred pages' worth.
constexpr qsizetype MaxJudged = 20000;

// What a judgement depends on besides the text.
QString sheetKey(const LabelTemplate &sheet)
{
    // The key holds the first page's margins, the shrink setting and each box's font family and
    // size; any other change of the sheet keeps the old composer and its judgements.
    QStringList parts{QString::number(sheet.page1.topMarginMm),
                      QString::number(sheet.page1.leftMarginMm),
                      QString::number(sheet.shrinkToFit)};
    for (const TextBoxTemplate &box : sheet.boxes)
        parts << box.font.family << QString::number(box.font.pointSize);
    return parts.join(QChar(u'\n'));
}

} // namespace

CellFit::CellFit() = default;
CellFit::~CellFit() = default;

bool CellFit::setSheet(const std::optional<LabelTemplate> &sheet)
{
    if (!sheet) {
        const bool had = m_judge != nullptr;
        m_judge.reset();
        m_judged.clear();
        return had;
    }
    if (m_judge && sheetKey(m_judge->layout()) == sheetKey(*sheet))
        return false;
    m_judge = std::make_unique<LabelComposer>(*sheet);
    m_judged.clear();
    return true;
}

bool CellFit::isCut(int cell, const QStringList &lines) const
{
    if (!m_judge)
        return false;
    QStringList values;
    // Only the lines that boxes show go into the key, so an edit of a line that no box shows finds
    // the earlier judgement.
    for (const TextBoxTemplate &box : m_judge->layout().boxes)
        values.append(SheetPage::lineOf(lines, box.line));
    const QString key = QString::number(cell) + u'\n' + values.join(u'\n');
    if (const auto known = m_judged.constFind(key); known != m_judged.cend())
        return *known;
    // A full cache is emptied at once rather than oldest first; later cells are composed afresh.
    if (m_judged.size() >= MaxJudged)
        m_judged.clear();
    const bool cut = m_judge->label(cell, values).isCut();
    m_judged.insert(key, cut);
    return cut;
}
