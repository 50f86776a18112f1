#pragma once

#include <QMenu>

// The drop-down of the 資料夾 button: 開啟資料夾…, 新資料夾… and the folders
// opened lately that still exist, newest first, the one open now checked.
// The list is read afresh each time the menu opens.
class FolderMenu : public QMenu
{
    Q_OBJECT

public:
    explicit FolderMenu(QWidget *parent = nullptr);

Q_SIGNALS:
    void openRequested();
    void newRequested();
    void folderChosen(const QString &folder);

private:
    void listRecent();

    QList<QAction *> m_recent; // the section heading and one action a folder
};
