// The data folder as the window may use it: opened read-only, or written
// until another copy takes it over; either way, a run that writes nothing
// keeps its settings for itself and says so once. The title names it.
#include "mainwindow/mainwindow.h"

#include "frontend/usermessages.h"
#include "sheet/recentfolders.h"
#include "sheet/sysini.h"

#include <QDir>

#include <utility>

void MainWindow::useFolder(FolderAccess access, std::unique_ptr<FolderLock> lock)
{
    // What the folder used before kept for itself goes with it: settings
    // held in memory, what was told about it, and its lock.
    m_folder = DataFolder();
    m_lock = std::move(lock);
    m_settingsReported = false;
    m_takeoverTold = false;
    m_settingsKeptTold = false;
    if (access == FolderAccess::ReadOnly)
        setReadOnly();
    else
        m_folder.checkWritesAgainst(m_lock.get());
    showTitle();
    rememberFolder();
}

void MainWindow::setReadOnly()
{
    m_folder.setReadOnly();
    // The user was told at the start; sys.ini stays as it is without more.
    m_settingsReported = true;
    showTitle();
}

void MainWindow::showTitle()
{
    const QDir folder = QDir::current();
    const QString name =
        folder.isRoot() ? QDir::toNativeSeparators(folder.absolutePath()) : folder.dirName();
    setWindowTitle(QStringLiteral("岑禾 v3.2 — %1%2")
                       .arg(name, m_folder.readOnly() ? QStringLiteral("（唯讀）") : QString()));
}

void MainWindow::rememberFolder()
{
    const FileResult failure = RecentFolders::remember(QDir::currentPath());
    if (failure && !std::exchange(m_recentReported, true))
        showFailure(*failure,
                    QStringLiteral("下次啟動時不會自動開啟這個資料夾，"
                                   "「最近的資料夾」也不會列出它。"));
}

bool MainWindow::tellTakeover(const FileFailure &refused)
{
    if (!m_folder.takenOver() || refused.action != FileFailure::Action::Write
        || std::exchange(m_takeoverTold, true))
        return false;
    m_settingsReported = true;
    m_settingsKeptTold = true; // said here
    showTitle();
    UserMessages::showFailure(
        this, refused,
        QStringLiteral("現在的鎖定者：%1\n\n"
                       "此視窗從現在起為唯讀：不再存檔，設定的變更只用在這次執行。"
                       "畫面上未存檔的標籤仍在，可以複製後貼到正在使用這個資料夾的岑禾。")
            .arg(m_folder.lockHolder()));
    return true;
}

void MainWindow::tellSettingsKept(bool deliberate)
{
    if (!m_folder.readOnly())
        return;
    if (m_folder.takenOver()) {
        tellTakeover(*m_folder.refusal(SysIni::fileName()));
        return;
    }
    if (!deliberate || std::exchange(m_settingsKeptTold, true))
        return;
    UserMessages::inform(this,
                         QStringLiteral("此資料夾以唯讀方式開啟：邊界、字型、自動縮小等設定的"
                                        "變更只用在這次執行，不會儲存。"));
}
