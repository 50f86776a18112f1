// 匯出名單: the labels of the kind shown, from every page or a range, as a
// list file that 匯入名單 reads back.
#include "mainwindow/mainwindow.h"

#include "document/pagedocument.h"
#include "frontend/filedialogs.h"
#include "frontend/runprogress.h"
#include "frontend/usermessages.h"
#include "lists/listoutput.h"
#include "mainwindow/listexportdialog.h"
#include "sheet/labellist.h"

#include <QDir>
#include <QFileInfo>

#include <climits>

namespace {

QString suffixOf(ListOutput::Format format)
{
    // Any format other than Csv gets the xlsx suffix.
    return format == ListOutput::Format::Csv ? QStringLiteral("csv") : QStringLiteral("xlsx");
}

// The chosen format's filter first, so the dialog starts on it.
QString filterFor(ListOutput::Format format)
{
    const QString csv = QStringLiteral("CSV 檔 (*.csv)");
    const QString xlsx = QStringLiteral("Excel 活頁簿 (*.xlsx)");
    return format == ListOutput::Format::Csv ? csv + QStringLiteral(";;") + xlsx
                                             : xlsx + QStringLiteral(";;") + csv;
}

// Page numbers in the order given, for example 2 and 5 become 第 2、5 頁.
QString pagesText(const QList<int> &pages)
{
    QStringList numbers;
    for (const int page : pages)
        numbers.append(QString::number(page));
    return QStringLiteral("第 %1 頁").arg(numbers.join(u'、'));
}

} // namespace

void MainWindow::exportList()
{
    const PageSource pages = m_document->pages();
    const QList<int> stored = pages.pageNumbers(kind());
    // The dialog gets the kind's name and its highest stored page, taken as the last of
    // pageNumbers, or 1 when the kind has no stored pages.
    ListExportDialog dialog(labelKind(kind())->kindName(), stored.isEmpty() ? 1 : stored.last(),
                            this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString suggested =
        QDir::current().filePath(kindStem() + QStringLiteral("名單.") + suffixOf(dialog.format()));
    const QString path =
        FileDialogs::saveFileName(this, QStringLiteral("匯出名單"), suggested,
                                  filterFor(dialog.format()), &ListOutput::refusal);
    if (path.isEmpty())
        return;
    // With no range chosen, every page is taken, from 1 up to INT_MAX.
    const auto [from, to] = dialog.pageRange().value_or(std::pair{1, INT_MAX});
    const LabelList::Collected collected = RunProgress::during(this, [&](RunProgress &progress) {
        return LabelList::collect(pages, kind(), LabelList::pagesBetween(pages, kind(), from, to),
                                  progress.stage(QStringLiteral("正在讀取標籤頁…")));
    });
    // A read stopped from the progress dialog writes no file.
    if (collected.cancelled)
        return;
    writeList(path, collected);
}

void MainWindow::writeList(const QString &path, const LabelList::Collected &collected)
{
    QList<int> unreadable;
    for (const LabelList::PageProblem &problem : collected.unreadable)
        unreadable.append(problem.page);
    // A file is skipped only when there are no labels and every page could be read. Unreadable
    // pages with no labels still give a file and the unreadable-page message.
    if (collected.labels == 0 && unreadable.isEmpty()) {
        UserMessages::inform(this, QStringLiteral("這些頁面沒有任何標籤，沒有匯出檔案。"));
        return;
    }
    // When writing fails, the message says the list was not exported and nothing more is told.
    if (const FileResult failure = ListOutput::write(path, collected.rows)) {
        showFailure(*failure, QStringLiteral("名單沒有匯出。"));
        return;
    }
    const QString done = QStringLiteral("已匯出 %1 個標籤到「%2」。")
                             .arg(collected.labels)
                             .arg(QDir::toNativeSeparators(path));
    if (unreadable.isEmpty()) {
        UserMessages::inform(this, done);
        return;
    }
    // Every unreadable page is listed by number, but only the first one's path and reason are
    // shown, with the success message appended.
    const LabelList::PageProblem &first = collected.unreadable.first();
    showFailure(
        FileFailure{m_document->pages().path(kind(), first.page), first.reason,
                    FileFailure::Action::Read},
        QStringLiteral("%1無法讀取，其中的標籤未匯出；%2").arg(pagesText(unreadable), done));
}
