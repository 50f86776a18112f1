// Entry by keyboard on the grid's current cell, clearing it or the page,
// the clipboard, filling rows from a paste or a list, and the undo history.
#include "mainwindow/mainwindow.h"

#include "document/pagedocument.h"
#include "editing/labeldialog.h"
#include "frontend/filedialogs.h"
#include "frontend/runprogress.h"
#include "frontend/usermessages.h"
#include "lists/delimitedtext.h"
#include "lists/listfile.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/labelediting.h"
#include "mainwindow/listimportdialog.h"
#include "sheet/importedrows.h"
#include "sheet/sheetpage.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace {

// At most this many skipped rows are listed one by one. With 25 skipped, the header says 25, rows
// 1 to 20 of the list get a line each, and one "……" line stands for the other 5.
constexpr int ReportedRows = 20;

// The header counts every skipped row and names the action, for example 貼上. Each following line
// gives a row's source row number and the reason it was left out.
QString skippedReport(const QList<LabelFill::Skipped> &skipped, const QString &action)
{
    QStringList lines{QStringLiteral("下列 %1 列未%2：").arg(skipped.size()).arg(action)};
    for (qsizetype i = 0; i < skipped.size() && i < ReportedRows; ++i)
        lines.append(QStringLiteral("第 %1 列：%2").arg(skipped[i].row).arg(skipped[i].reason));
    if (skipped.size() > ReportedRows)
        lines.append(QStringLiteral("……"));
    return lines.join(u'\n');
}

} // namespace

void MainWindow::setUpEntry()
{
    // The history moves through moveHistory, which writes a fill's pages
    // before it moves over the fill's step.
    auto *undo = new QAction(QStringLiteral("復原"), this);
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] { moveHistory(true); });
    auto *redo = new QAction(QStringLiteral("取消復原"), this);
    // Ctrl+Y everywhere, and the platform's own redo key where it differs.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
    // A platform key already in the list is not added again, so Ctrl+Y stays bound once even where
    // it is also the platform's redo key.
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    }
    redo->setShortcuts(redoKeys);
    connect(redo, &QAction::triggered, this, [this] { moveHistory(false); });
    // The actions sit on the window itself, so with the default window shortcut context their keys
    // work whichever child has the focus.
    addActions({undo, redo});

    connect(m_grid, &CellGrid::cellClicked, this, &MainWindow::cellClicked);
    // A key typed on the grid opens the current cell with that text. It counts as keyboard entry,
    // so confirming cell 70 turns the page.
    connect(m_grid, &CellGrid::openRequested, this,
            [this](const QString &typed) { editCell(m_grid->currentCell(), typed, true); });
    connect(m_grid, &CellGrid::pageTurnRequested, this, &MainWindow::turnPage);
    connect(m_grid, &CellGrid::clearRequested, this, &MainWindow::clearCurrentCell);
    connect(m_grid, &CellGrid::copyRequested, this, &MainWindow::copyCurrentCell);
    connect(m_grid, &CellGrid::cutRequested, this, &MainWindow::cutCurrentCell);
    connect(m_grid, &CellGrid::pasteRequested, this, &MainWindow::pasteClipboard);
    connect(m_grid, &CellGrid::clearPageRequested, this, &MainWindow::clearPage);
    connect(m_grid, &CellGrid::insertRequested, this,
            [this] { shiftLabels(LabelShift::Direction::Insert); });
    connect(m_grid, &CellGrid::removeRequested, this,
            [this] { shiftLabels(LabelShift::Direction::Delete); });
}

// Only the sign of the step counts: any positive step goes one page on, and zero or a negative
// step goes one page back.
void MainWindow::turnPage(int step)
{
    if (step > 0)
        nextPage();
    else
        previousPage();
}

void MainWindow::setEditor(LabelDialog *editor)
{
    m_labelDialog = editor;
    // Until this runs, m_labelEditing is null and editCell returns without opening anything.
    m_labelEditing = std::make_unique<LabelEditing>(*m_document, *editor, this);
}

void MainWindow::editCell(int number, const QString &typed, bool fromKeyboard)
{
    // A request while the dialog is already open is dropped, so two edits never overlap.
    if (!m_labelEditing || m_labelEditing->isOpen())
        return;
    // The cell becomes current before the dialog opens, so the grid marks the cell being edited.
    m_grid->setCurrentCell(number);
    // When the dialog is not confirmed, nothing moves and the edited cell stays current.
    if (!m_labelEditing->edit(number, typed))
        return;
    focusCellTop(QString::number(number));
    // Confirming cell 12 makes cell 13 current. Confirming cell 70 from the keyboard turns the
    // page, while a click on cell 70 leaves it current.
    if (number < SheetPage::CellCount) {
        m_grid->setCurrentCell(number + 1);
    } else if (fromKeyboard) {
        // The page turn may not happen, for example when leaving the page fails. Cell 1 is chosen
        // only when the page number really changed.
        const int left = page();
        nextPage();
        if (page() != left)
            m_grid->setCurrentCell(1);
    }
}

// The page of each placed entry is dropped and only its cell and lines reach the document, so
// every entry must belong to the shown page. Empty lines clear the cell.
void MainWindow::pushCellEdit(const QList<LabelFill::Placed> &placed, const QString &action)
{
    QList<PageDocument::Change> changes;
    for (const LabelFill::Placed &one : placed)
        changes.append({one.cell, one.lines});
    m_document->edit(changes, action);
}

void MainWindow::clearCurrentCell()
{
    const int number = m_grid->currentCell();
    // An empty cell is left alone, so clearing it puts no empty step into the undo history.
    if (m_document->hasText(number))
        pushCellEdit({{page(), number, {}}}, QStringLiteral("清除標籤"));
}

void MainWindow::clearPage()
{
    QList<LabelFill::Placed> cleared;
    for (int number = 1; number <= SheetPage::CellCount; ++number) {
        if (m_document->hasText(number))
            cleared.append({page(), number, {}});
    }
    // A page with no text asks nothing. Otherwise the question gives the page and the count, for
    // example 5 labels on page 3.
    if (cleared.isEmpty()
        || UserMessages::askYesNo(this,
                                  QStringLiteral("將清除第 %1 頁的 %2 個標籤，是否繼續?")
                                      .arg(page())
                                      .arg(cleared.size()))
            != UserMessages::Answer::Yes)
        return;
    pushCellEdit(cleared, QStringLiteral("清除本頁"));
}

void MainWindow::copyCurrentCell()
{
    // The current cell goes out as the single line tabLine makes for the kind, which pasting reads
    // back with tabs as separators.
    QGuiApplication::clipboard()->setText(
        LabelFill::tabLine(kind(), m_document->cell(m_grid->currentCell())));
}

void MainWindow::cutCurrentCell()
{
    // Even an empty cell's line is copied, but only a cell with text is cleared and recorded as a
    // 剪下標籤 step.
    copyCurrentCell();
    const int number = m_grid->currentCell();
    if (m_document->hasText(number))
        pushCellEdit({{page(), number, {}}}, QStringLiteral("剪下標籤"));
}

void MainWindow::pasteClipboard()
{
    // Spreadsheets copy tab-separated lines, quoting a cell that holds a
    // line break or a quote.
    const ListRead read = DelimitedText::parse(QGuiApplication::clipboard()->text(), u'\t');
    // Clipboard text that cannot be parsed shows its reason and fills nothing.
    if (!read.ok()) {
        UserMessages::showError(this, read.reason());
        return;
    }
    QList<LabelFill::Row> rows;
    // Each row keeps its source row number, which the skipped rows report shows. The last two
    // members stay empty.
    for (const ListRow &row : read.rows)
        rows.append({row.sourceRow, row.fields, {}, {}});
    fillRows(rows, QStringLiteral("貼上"));
}

std::optional<LabelFill::Plan> MainWindow::fillRows(const QList<LabelFill::Row> &rows,
                                                    const QString &action)
{
    // The fill is planned from the grid's current cell on the shown page.
    return carryOutFill(m_document->planFill(rows, m_grid->currentCell()), action);
}

std::optional<LabelFill::Plan> MainWindow::fillAtPlaces(const QList<LabelFill::Row> &rows,
                                                        const QString &action)
{
    // A fill writes the shown page with the others: the first page it
    // puts labels on is shown first.
    PageDocument::FillPlan fill = m_document->planFillAtPlaces(rows);
    // When the plan starts on another page, that page is shown first, the shown page being left as
    // a page turn leaves it. The plan is then made again against the document as it now stands.
    if (!fill.plan.placed.isEmpty() && fill.plan.firstPage() != page()) {
        const LabelFill::Placed &first = fill.plan.placed.first();
        // When the shown page cannot be left, nothing is filled.
        if (!showCell({first.page, first.cell}))
            return std::nullopt;
        fill = m_document->planFillAtPlaces(rows);
    }
    return carryOutFill(fill, action);
}

std::optional<LabelFill::Plan> MainWindow::carryOutFill(const PageDocument::FillPlan &fill,
                                                        const QString &action)
{
    const LabelFill::Plan &plan = fill.plan;
    // The question comes only when labels with text would be overwritten. Answering no stops the
    // fill before anything is written.
    if (plan.overwritten > 0
        && UserMessages::askYesNo(
               this, QStringLiteral("將覆蓋 %1 個已有資料的標籤，是否繼續?").arg(plan.overwritten))
            != UserMessages::Answer::Yes)
        return std::nullopt;
    // A plan that places nothing counts as whole without writing. Skipped rows are reported in
    // either case, even after a fill that stopped partway.
    const bool whole = plan.placed.isEmpty() || applyFill(fill, action);
    if (!plan.skipped.isEmpty())
        UserMessages::showError(this, skippedReport(plan.skipped, action));
    // The plan is returned only for a fill carried out whole. A refused, failed or stopped fill
    // gives nullopt.
    return whole ? std::optional(plan) : std::nullopt;
}

bool MainWindow::showCell(const FillStart::Place &place)
{
    // On the same page, only the current cell moves. Another page means leaving the shown one, a
    // save among it, and then loading the target.
    if (place.page != page()) {
        if (!leavePage())
            return false;
        loadPage(place.page);
    }
    m_grid->setCurrentCell(place.cell);
    return true;
}

void MainWindow::importList()
{
    const QString path =
        FileDialogs::openFileName(this, QStringLiteral("匯入名單"), QDir::currentPath(),
                                  QStringLiteral("名單 (*.csv *.tsv *.txt *.xlsx);;所有檔案 (*)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // A long read shows its progress and can be stopped, which changes nothing.
    const ListRead read = RunProgress::during(this, [&](RunProgress &progress) {
        return readListFile(path, progress.stage(QStringLiteral("正在讀取名單…")));
    });
    // A read stopped from the progress dialog ends quietly and changes nothing.
    if (read.cancelled)
        return;
    if (!read.ok()) {
        showFailure(*read.failure);
        return;
    }
    // The dialog is offered two starts: the place after the kind's last filled label across the
    // pages, and the shown page at the current cell.
    ListImportDialog dialog(kind(), read.rows,
                            FillStart::afterLastFilled(m_document->pages(), kind()),
                            {page(), m_grid->currentCell()}, this);
    dialog.showNotice(read.notice);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The chosen rows are prepared for the kind, and the notes from this step are added to the
    // closing message.
    const ImportedRows::Prepared prepared = ImportedRows::prepare(kind(), dialog.chosenRows());
    const QString action = QStringLiteral("匯入");
    std::optional<LabelFill::Plan> plan;
    // With places chosen, each row goes to its own page and cell. Otherwise the chosen start is
    // shown first, and the fill goes ahead only if the page could be left.
    if (dialog.placesChosen())
        plan = fillAtPlaces(prepared.rows, action);
    else if (showCell(dialog.chosenStart()))
        plan = fillRows(prepared.rows, action);
    // The summary is shown only for a fill carried out whole that placed at least one label.
    if (plan && !plan->placed.isEmpty()) {
        const QString done = QStringLiteral("已匯入 %1 筆，第 %2 頁到第 %3 頁")
                                 .arg(plan->placed.size())
                                 .arg(plan->firstPage())
                                 .arg(plan->lastPage());
        UserMessages::inform(this, (QStringList{done} + ImportedRows::notes(prepared)).join(u'\n'));
    }
}
