// A paste, an import or a shift of labels that runs over several pages:
// the document's passes of page writes under the run's progress, what came
// of them told, and the fill a crash cut short told at the next start.
#include "mainwindow/mainwindow.h"

#include "document/pagedocument.h"
#include "frontend/damagedfilenotice.h"
#include "frontend/runprogress.h"
#include "frontend/usermessages.h"
#include "mainwindow/cellgrid.h"
#include "sheet/fillmarker.h"

// The run's progress dialog, which can cancel between pages and is gone
// when a pass returns, before any message.
PageDocument::PagesWritten MainWindow::underProgress(const PageDocument::Pass &pass)
{
    const PageDocument::PagesWritten written =
        RunProgress::during(this, [&](RunProgress &progress) {
            return pass(progress.stage(QStringLiteral("正在寫入標籤頁…")));
        });
    tellPagesWritten(written);
    return written;
}

void MainWindow::tellPagesWritten(const PageDocument::PagesWritten &written)
{
    for (const auto &[path, copy] : written.keptCopies)
        tellDamagedFileKept(this, path, copy);
    if (written.markerLeft)
        showFailure(*written.markerLeft,
                    QStringLiteral("標籤頁都已寫好；下次開啟時的填入中斷提醒可不必理會。"));
}

bool MainWindow::applyFill(const PageDocument::FillPlan &fill, const QString &action)
{
    const PageDocument::FillResult result =
        m_document->fill(fill, action, m_grid->currentCell(),
                         [this](const PageDocument::Pass &pass) { return underProgress(pass); });
    if (result.whole)
        return true;
    if (result.failure)
        showFailure(*result.failure, result.notStored + u'；' + result.done + u'。');
    else
        UserMessages::inform(
            this, QStringLiteral("已停止：") + result.done + u'\n' + result.notStored + u'。');
    return false;
}

void MainWindow::moveHistory(bool back)
{
    tellHistoryMove(m_document->moveHistory(
        back, [this](const PageDocument::Pass &pass) { return underProgress(pass); }));
}

void MainWindow::shiftLabels(LabelShift::Direction direction)
{
    tellHistoryMove(
        m_document->shift(direction, m_grid->currentCell(),
                          [this](const PageDocument::Pass &pass) { return underProgress(pass); }));
}

void MainWindow::tellHistoryMove(const PageDocument::HistoryMove &move)
{
    if (move.failure)
        showFailure(*move.failure, move.failureNote);
    if (!move.partly)
        return;
    if (move.partlyFailure)
        showFailure(*move.partlyFailure, *move.partly);
    else
        UserMessages::inform(this, QStringLiteral("已停止：") + *move.partly);
}

void MainWindow::tellInterruptedFill()
{
    // A folder opened read-only may be open in a copy of the program that
    // is filling right now; the next start that may remove the marker tells.
    if (m_folder.readOnly())
        return;
    const std::optional<FillMarker::Record> left = FillMarker::leftBehind(FillMarker::fileName());
    if (!left)
        return;
    UserMessages::inform(this, FillMarker::report(*left));
    if (const FileResult kept = FillMarker(FillMarker::fileName()).finish())
        showFailure(*kept, QStringLiteral("下次開啟時會再提醒一次。"));
}
