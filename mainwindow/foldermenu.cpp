/*
 * Builds the 資料夾 drop-down: two fixed actions that only emit openRequested or newRequested, and
 * below them a section of recent folders rebuilt from RecentFolders::existing() each time the menu
 * is about to show. Each recent action emits folderChosen with its path. m_recent holds the
 * heading and those actions, so the next rebuild can delete them before listing again.
 */
#include "mainwindow/foldermenu.h"

#include "sheet/recentfolders.h"

#include <QDir>
#include <QFileInfo>

FolderMenu::FolderMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("folderMenu"));
    QAction *open = addAction(QStringLiteral("開啟資料夾(&O)…"), this, &FolderMenu::openRequested);
    open->setObjectName(QStringLiteral("openFolder"));
    open->setToolTip(QStringLiteral("改在另一個資料夾工作，例如去年的標籤"));
    QAction *made = addAction(QStringLiteral("新資料夾(&N)…"), this, &FolderMenu::newRequested);
    made->setObjectName(QStringLiteral("newFolder"));
    made->setToolTip(QStringLiteral("建立新一季的資料夾：沿用目前的字型、邊界與種類，沒有標籤"));
    // Rebuilding on aboutToShow makes the list and its check mark follow the folder open at each
    // opening, not the one open at construction.
    connect(this, &QMenu::aboutToShow, this, &FolderMenu::listRecent);
}

void FolderMenu::listRecent()
{
    // std::exchange empties m_recent before the old actions are deleted, and deleting a QAction
    // takes it off the menu; the early return below then leaves no stale entries behind.
    qDeleteAll(std::exchange(m_recent, {}));
    const QStringList folders = RecentFolders::existing();
    if (folders.isEmpty())
        return;
    m_recent.append(addSection(QStringLiteral("最近的資料夾")));
    // Canonical paths on both sides let the same folder reached by different spellings, such as
    // relative parts or links, still be checked.
    const QString current = QDir::current().canonicalPath();
    for (int i = 0; i < folders.size(); ++i) {
        const QString &folder = folders[i];
        // An "&" of the path is shown, not taken for a mnemonic.
        const QString shown = QDir::toNativeSeparators(folder).replace(u'&', QStringLiteral("&&"));
        // The position gives the mnemonic: the first folder shows as "&1  path", so Alt+1 picks
        // it. The lambda holds its own copy of the path.
        QAction *recent = addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(shown), this,
                                    [this, folder] { Q_EMIT folderChosen(folder); });
        recent->setCheckable(true);
        recent->setChecked(QFileInfo(folder).canonicalFilePath() == current);
        m_recent.append(recent);
    }
}
