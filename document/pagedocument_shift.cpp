// 插入空白標籤 and 刪除並上移: the labels after the current cell moved on or
// back along the kind's following pages, checked page by page before
// anything moves and written as a fill writes its pages.
#include "document/pagedocument.h"

#include "sheet/datafolder.h"
#include "sheet/labelsearch.h"

#include <QUndoStack>

#include <algorithm>

namespace {

QString actionText(LabelShift::Direction direction)
{
    return direction == LabelShift::Direction::Insert ? QStringLiteral("插入空白標籤")
                                                      : QStringLiteral("刪除並上移");
}

bool samePage(const SheetPage::Cells &one, const SheetPage::Cells &other)
{
    return std::equal(one.begin(), one.end(), other.begin(), &SheetPage::sameStoredLines);
}

} // namespace

// The shown page as edited and every page after it up to the kind's last
// page file (a missing one empty), each shifted; a page file that cannot be
// read may hold labels that would have to move, so it stops the shift.
QList<FillStep::Page> PageDocument::shiftedPages(LabelShift::Direction direction, int cell,
                                                 FileResult &unreadable) const
{
    // Whatever stands under a page file's name is a page the shift reaches.
    const QList<int> files = LabelSearch::pagesOf(QDir(), m_kind, QDir::Files | QDir::Dirs);
    const int last = files.isEmpty() ? m_page : std::max(m_page, files.last());
    QList<SheetPage::Cells> before{m_cells};
    for (int page = m_page + 1; page <= last; ++page) {
        SheetPage::PageRead read = pages().read(m_kind, page);
        if ((unreadable = read.unreadable))
            return {};
        before.append(std::move(read.cells));
    }
    const QList<SheetPage::Cells> after = LabelShift::shifted(before, cell, direction);
    QList<FillStep::Page> changed{{m_page, SheetPage::readPage(fileName()), after.first(), 0}};
    for (qsizetype i = 1; i < after.size(); ++i) {
        const SheetPage::Cells was = i < before.size() ? before[i] : SheetPage::Cells{};
        if (!samePage(was, after[i]))
            changed.append({m_page + int(i), was, after[i], 0});
    }
    return changed;
}

FileResult PageDocument::shiftRefusal(const QList<FillStep::Page> &pages)
{
    for (const FillStep::Page &page : pages) {
        const QString path = SheetPage::pageFileName(m_stem, page.page);
        if (FileResult refused = m_folder.refusal(path))
            return refused;
        if (FileResult refused = SheetPage::writeRefusal(path))
            return refused;
    }
    return {};
}

PageDocument::HistoryMove PageDocument::shift(LabelShift::Direction direction, int cell,
                                              const PassRunner &run)
{
    const QString action = actionText(direction);
    HistoryMove refused;
    refused.moved = false;
    refused.failureNote = QStringLiteral("未能%1，各頁維持原狀。").arg(action);
    const QList<FillStep::Page> pages = shiftedPages(direction, cell, refused.failure);
    if (refused.failure)
        return refused;
    if (pages.size() == 1) {
        QList<Change> changes;
        for (int number = 1; number <= SheetPage::CellCount; ++number) {
            const QStringList &lines = pages.first().after[number - 1];
            if (!SheetPage::sameStoredLines(lines, m_cells[number - 1]))
                changes.append({number, lines});
        }
        edit(changes, action);
        return {};
    }
    if ((refused.failure = shiftRefusal(pages)))
        return refused;
    const SheetPage::Cells shown = m_cells;
    HistoryMove written = writeAllOrNone(pages, false, action, refused.failureNote, run);
    if (written.moved)
        m_undo->push(new FillStep(*this, pages, shown, cell, {m_page, cell}, action));
    return written;
}
