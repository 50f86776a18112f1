// Another data folder without restarting (開啟資料夾, the folders opened
// lately, 新資料夾): a temple keeps each season's pages in a folder of its
// own and looks up last year's. The folder is left as a page turn leaves
// its page and taken as the start takes one; the new one shows page 1.
#include "mainwindow/mainwindow.h"

#include "frontend/filedialogs.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/findbox.h"
#include "sheet/newseason.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isCurrentFolder(const QString &folder)
{
    return QFileInfo(folder).canonicalFilePath() == QDir::current().canonicalPath();
}

// Why `folder` cannot be made a new season's; empty when it can.
QString unusableForSeason(const QString &folder)
{
    return isCurrentFolder(folder) ? QStringLiteral("這是正在使用的資料夾")
                                   : NewSeason::unusable(folder);
}

// Where a season's folder sits: beside the folder in use.
QString besideCurrentFolder()
{
    QDir folder = QDir::current();
    return folder.cdUp() ? folder.absolutePath() : QDir::currentPath();
}

} // namespace

void MainWindow::chooseFolder()
{
    const QString folder =
        FileDialogs::openFolderName(this, QStringLiteral("開啟資料夾"), besideCurrentFolder());
    if (!folder.isEmpty())
        openFolder(folder);
    focusGrid();
}

bool MainWindow::openFolder(const QString &folder)
{
    const QFileInfo chosen(folder);
    if (!chosen.isDir()) {
        showFailure(
            FileFailure{folder, QStringLiteral("找不到這個資料夾"), FileFailure::Action::Read});
        return false;
    }
    if (isCurrentFolder(folder))
        return true;
    return leavePage() && switchFolder(chosen.absoluteFilePath());
}

void MainWindow::makeSeasonFolder()
{
    const QString folder =
        FileDialogs::newFolderName(this, QStringLiteral("新資料夾"),
                                   besideCurrentFolder() + QLatin1Char('/'), &unusableForSeason);
    // The page is kept first, and with it the styles the new folder takes.
    if (folder.isEmpty() || !leavePage()) {
        focusGrid();
        return;
    }
    if (const FileResult failure = NewSeason::create(folder, m_folder.settings()))
        showFailure(*failure);
    else
        switchFolder(QFileInfo(folder).absoluteFilePath());
    focusGrid();
}

bool MainWindow::switchFolder(const QString &folder)
{
    auto lock = std::make_unique<FolderLock>(folder);
    const FolderAccess access = openDataFolder(*lock, this);
    if (access == FolderAccess::Refused)
        return false; // the folder in use keeps its lock
    if (!QDir::setCurrent(folder)) {
        showFailure(
            FileFailure{folder, QStringLiteral("無法進入這個資料夾"), FileFailure::Action::Read});
        return false;
    }
    // Its hits are labels of the folder left.
    if (m_findBox) {
        m_findBox->deleteLater();
        m_findBox = nullptr;
    }
    useFolder(access, std::move(lock));
    loadPage(1);
    m_grid->setCurrentCell(1);
    focusGrid();
    tellInterruptedFill();
    return true;
}
