// A paste or an import that runs over several pages: its pages written
// pass by pass under the caller's progress, with a marker of the fill in
// the folder, and its one step of the undo history.
#include "document/pagedocument.h"

#include "sheet/datafolder.h"
#include "sheet/fillmarker.h"

#include <QUndoStack>

#include <algorithm>

namespace {

QString rowsText(int first, int last)
{
    return first == last ? QStringLiteral("第 %1 列").arg(first)
                         : QStringLiteral("第 %1–%2 列").arg(first).arg(last);
}

QString pagesText(int first, int last)
{
    return first == last ? QStringLiteral("第 %1 頁已寫入").arg(first)
                         : QStringLiteral("第 %1 頁到第 %2 頁已寫入").arg(first).arg(last);
}

bool whole(const PageDocument::PagesWritten &written)
{
    return !written.failure && !written.cancelled;
}

} // namespace

PageDocument::FillPlan PageDocument::planFill(const QList<LabelFill::Row> &rows,
                                              int startCell) const
{
    FillPlan fill;
    fill.plan = LabelFill::plan(m_kind, rows, m_page, startCell, pagesReadFor(fill));
    return fill;
}

PageDocument::FillPlan PageDocument::planFillAtPlaces(const QList<LabelFill::Row> &rows) const
{
    FillPlan fill;
    fill.plan = LabelFill::planAtPlaces(m_kind, rows, pagesReadFor(fill));
    return fill;
}

// The pages a plan reads: the shown one as edited, the others from their
// files, kept in `fill` for its undo.
LabelFill::PageSource PageDocument::pagesReadFor(FillPlan &fill) const
{
    return [this, &fill](int page) {
        if (page == m_page)
            return m_cells;
        return fill.read[page] = cellsOfPage(page);
    };
}

// Each page is synced to disk, so a long list takes a while: the progress
// can stop it between pages. The marker says how far it got should the
// program die meanwhile.
PageDocument::PagesWritten PageDocument::writeFillPages(const QList<FillStep::Page> &pages,
                                                        bool undone, const QString &action,
                                                        const Progress &progress)
{
    PagesWritten written;
    FillMarker marker(FillMarker::fileName());
    const FillMarker::Record record{m_stem, action, pages.first().page, pages.last().page};
    written.failure = m_folder.refusal(FillMarker::fileName());
    if (!written.failure)
        written.failure = marker.begin(record);
    if (written.failure)
        return written;
    for (const FillStep::Page &page : pages) {
        if (progress && !progress(int(written.count), int(pages.size()))) {
            written.cancelled = true;
            break;
        }
        QString damagedCopy;
        written.failure = writePage(page.page, undone ? page.before : page.after, &damagedCopy);
        if (!damagedCopy.isEmpty())
            written.keptCopies.append({SheetPage::pageFileName(m_stem, page.page), damagedCopy});
        if (written.failure)
            break;
        ++written.count;
        if ((written.failure = marker.pageWritten(page.page, undone ? 0 : page.lastRow)))
            break;
    }
    written.markerLeft = marker.finish();
    return written;
}

// Every page of the fill is written, the last one shown as its file now
// holds it; all of it is one step of the history. A page that cannot be
// written stops the fill there: the pages before it stay written (and
// undoable), and the result names the rows not stored. A fill on the shown
// page alone is an edit like any other, saved with the page.
PageDocument::FillResult PageDocument::fill(const FillPlan &fill, const QString &action,
                                            int startCell, const PassRunner &run)
{
    const LabelFill::Plan &plan = fill.plan;
    const QList<QList<LabelFill::Placed>> byPage = plan.byPage();
    if (byPage.isEmpty())
        return {};
    if (byPage.size() == 1) {
        QList<Change> changes;
        for (const LabelFill::Placed &one : plan.placed)
            changes.append({one.cell, one.lines});
        edit(changes, action);
        Q_EMIT stepShown(std::min(plan.placed.last().cell + 1, SheetPage::CellCount));
        return {};
    }
    const SheetPage::Cells shown = m_cells;
    QList<FillStep::Page> pages;
    for (const QList<LabelFill::Placed> &part : byPage) {
        const int page = part.first().page;
        const SheetPage::Cells before =
            page == m_page ? SheetPage::readPage(fileName()) : fill.read.value(page);
        pages.append({page, before, LabelFill::placeInto(page == m_page ? shown : before, part),
                      part.last().row});
    }
    const PagesWritten written = run(
        [&](const Progress &progress) { return writeFillPages(pages, false, action, progress); });
    if (written.count > 0) {
        pages.resize(written.count);
        const int next = byPage[written.count - 1].last().cell + 1;
        m_undo->push(
            new FillStep(*this, pages, shown, startCell, {pages.last().page, next}, action));
    }
    if (whole(written))
        return {};
    FillResult result;
    result.whole = false;
    result.failure = written.failure;
    result.notStored =
        rowsText(byPage[written.count].first().row, plan.placed.last().row) + u'未' + action;
    result.done = written.count > 0 ? pagesText(pages.first().page, pages.last().page)
                                    : QStringLiteral("未寫入任何一頁");
    return result;
}

PageDocument::HistoryMove PageDocument::moveHistory(bool back, const PassRunner &run)
{
    const QUndoCommand *next = m_undo->command(m_undo->index() - (back ? 1 : 0));
    if (!next)
        return {};
    if (next->id() == FillStep::Id) {
        HistoryMove refused = rewriteFill(static_cast<const FillStep &>(*next), back, run);
        if (!refused.moved)
            return refused;
    }
    if (back)
        m_undo->undo();
    else
        m_undo->redo();
    return {};
}

// Writes the pages as undoing (or redoing) `step` leaves them; the history
// stays where it was unless all of them are written.
PageDocument::HistoryMove PageDocument::rewriteFill(const FillStep &step, bool back,
                                                    const PassRunner &run)
{
    const QString undoing = back ? QStringLiteral("復原") : QStringLiteral("取消復原");
    return writeAllOrNone(step.pages(), back, undoing + step.text(),
                          QStringLiteral("未能%1「%2」，各頁維持原狀。").arg(undoing, step.text()),
                          run);
}

// Writes every page of `pages` as `back` leaves them (before, else after).
// When a page cannot be written, or the user stops it, the pages written so
// far get their contents back, so that pages and history agree, and
// `refusedNote` tells so; should even that fail, the history ends.
PageDocument::HistoryMove PageDocument::writeAllOrNone(const QList<FillStep::Page> &pages,
                                                       bool back, const QString &action,
                                                       const QString &refusedNote,
                                                       const PassRunner &run)
{
    const PagesWritten written = run(
        [&](const Progress &progress) { return writeFillPages(pages, back, action, progress); });
    if (whole(written))
        return {};
    const PagesWritten restored = written.count > 0 ? run([&](const Progress &progress) {
        return writeFillPages(pages.first(written.count), !back, action, progress);
    })
                                                    : PagesWritten{};
    HistoryMove refused;
    refused.moved = false;
    refused.failure = written.failure;
    if (whole(restored)) {
        refused.failureNote = refusedNote;
        return refused;
    }
    refused.partly =
        QStringLiteral("「%1」只完成一部分：%2，其餘各頁未變；之前的編輯無法再復原。")
            .arg(action, pagesText(pages[restored.count].page, pages[written.count - 1].page));
    refused.partlyFailure = restored.failure;
    // The shown page's file may hold what the pass wrote and could not take back.
    for (qsizetype i = restored.count; i < written.count; ++i) {
        if (pages[i].page == m_page)
            m_stored = back ? pages[i].before : pages[i].after;
    }
    m_undo->clear(); // the steps no longer match the pages
    updateModified();
    return refused;
}
