/*
 * Keeps the shown page's cells beside what its file holds and takes the modified flag from
 * comparing the two. load, showWritten and showPage replace the whole page and send pageShown and
 * changed for every cell, while apply, which CellEdit calls, changes only some cells. Saves go
 * through writePage, and every change of the stored copy is followed by updateModified.
 */
#include "document/pagedocument.h"

#include "document/celledit.h"
#include "sheet/datafolder.h"
#include "sheet/labelkinds.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <QUndoStack>

#include <algorithm>
#include <numeric>

namespace {

QList<int> allCells()
{
    // The numbers 1 to CellCount, for a changed signal that covers every cell.
    QList<int> numbers(SheetPage::CellCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

} // namespace

PageDocument::PageDocument(DataFolder &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_undo(new QUndoStack(this))
{ }

// The history clears itself as it goes; its steps must not reach a
// half-destroyed document.
PageDocument::~PageDocument()
{
    // Deleted here instead of by QObject's child clean-up, which runs only after this document's
    // members are gone.
    delete m_undo;
}

bool PageDocument::isReadOnly() const
{
    return m_folder.readOnly();
}

bool PageDocument::hasText(int number) const
{
    const QStringList &lines = cell(number);
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString &line) { return !line.isEmpty(); });
}

FileResult PageDocument::load(int kind, int page)
{
    m_kind = kind;
    // An unknown kind keeps the stem of the kind shown before.
    if (const LabelKindInfo *info = labelKind(kind))
        m_stem = info->stemText();
    const SheetPage::PageRead read =
        SheetPage::readPageReporting(SheetPage::pageFileName(m_stem, page));
    // A new page ends the history: what was saved is saved.
    {
        // The blocker keeps the stack's signals quiet while it clears, so listeners hear of the
        // new page only through showPage.
        const QSignalBlocker quiet(m_undo);
        m_undo->clear();
    }
    // What is stored is set before showPage, so its updateModified compares against the file and a
    // freshly loaded page is not modified.
    m_stored = read.cells;
    m_unreadable = read.unreadable.has_value();
    showPage(page, read.cells);
    return read.unreadable;
}

bool PageDocument::hasNothingToSave() const
{
    // A page without a file that holds nothing: turning or changing kind
    // through empty pages leaves no empty page files behind.
    if (QFileInfo::exists(fileName()))
        return false;
    const QList<int> numbers = allCells();
    return std::none_of(numbers.begin(), numbers.end(),
                        [this](int number) { return hasText(number); });
}

FileResult PageDocument::save(QString *damagedCopy)
{
    if (hasNothingToSave())
        return {};
    if (FileResult failure = writePage(m_page, m_cells, damagedCopy))
        return failure;
    // What is stored changes only once the write succeeded, so a failed write leaves the page
    // modified.
    m_stored = m_cells;
    updateModified();
    return {};
}

FileResult PageDocument::writePage(int page, const SheetPage::Cells &cells, QString *damagedCopy)
{
    const QString path = SheetPage::pageFileName(m_stem, page);
    if (FileResult refused = m_folder.refusal(path))
        return refused;
    return SheetPage::writePage(path, cells, damagedCopy);
}

void PageDocument::edit(const QList<Change> &changes, const QString &action)
{
    // push runs CellEdit::redo at once, and that applies the changes.
    if (!changes.isEmpty())
        m_undo->push(new CellEdit(*this, changes, action));
}

PageSource PageDocument::pages() const
{
    return PageSource(QDir(), PageSource::Shown{m_kind, m_page, m_cells});
}

SheetPage::Cells PageDocument::cellsOfPage(int page) const
{
    return pages().read(m_kind, page).cells;
}

void PageDocument::showWritten(int page, const SheetPage::Cells &shown,
                               const SheetPage::Cells &stored, int cell)
{
    m_stored = stored;
    m_unreadable = false; // its file was just written
    showPage(page, shown);
    Q_EMIT stepShown(cell);
}

void PageDocument::apply(const QList<Change> &changes)
{
    QList<int> numbers;
    for (const Change &change : changes) {
        // Cell numbers count from 1 and the list from 0.
        m_cells[change.cell - 1] = change.lines;
        numbers.append(change.cell);
    }
    updateModified();
    // changed names only the cells touched, in the order of the changes.
    Q_EMIT changed(numbers);
    // The first cell the step touched, so the user sees it.
    if (!numbers.isEmpty())
        Q_EMIT stepShown(numbers.first());
}

void PageDocument::showPage(int page, const SheetPage::Cells &cells)
{
    m_page = page;
    m_cells = cells;
    updateModified();
    Q_EMIT pageShown(page);
    Q_EMIT changed(allCells());
}

void PageDocument::updateModified()
{
    // sameStoredLines decides equality, so differences it does not count leave the page
    // unmodified.
    m_modified =
        !std::equal(m_cells.begin(), m_cells.end(), m_stored.begin(), &SheetPage::sameStoredLines);
}
