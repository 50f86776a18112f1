/*
 * Keeps a newest-first list of data folders in cenhe.ini, inside a settings folder set by
 * useLocation. A function-local static holds that location, and every reader and writer returns
 * empty while it is unset. remember removes earlier spellings of the same folder, prepends it and
 * writes back at most Kept entries.
 */
#include "sheet/recentfolders.h"

#include "ini/inidocument.h"

#include <QDir>
#include <QFileInfo>

namespace RecentFolders {

namespace {

QString &location()
{
    // Shared by every function here, and empty until useLocation sets it.
    static QString folder;
    return folder;
}

QString section()
{
    return QStringLiteral("最近的資料夾");
}

// The record as stored, missing folders too: a removable disk comes back.
QStringList stored(const IniDocument &record)
{
    QStringList folders;
    // Keys run from 1 to Kept; a missing or empty key is skipped without ending the scan.
    for (int i = 1; i <= Kept; ++i) {
        const QString folder = record.value(section(), QString::number(i));
        if (!folder.isEmpty())
            folders.append(QDir::fromNativeSeparators(folder));
    }
    return folders;
}

// Two spellings of one folder: through links, and without regard to case
// where the file system ignores it.
bool sameFolder(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a path that does not exist, so a folder that is gone falls
    // through to the textual comparison.
    const QString first = QFileInfo(a).canonicalFilePath();
    const QString second = QFileInfo(b).canonicalFilePath();
    if (!first.isEmpty() && !second.isEmpty())
        return first == second;
#ifdef Q_OS_WIN
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
#else
    return QDir::cleanPath(a) == QDir::cleanPath(b);
#endif
}

} // namespace

void useLocation(const QString &folder)
{
    location() = folder;
}

QString fileName()
{
    return location().isEmpty() ? QString()
                                : QDir(location()).filePath(QStringLiteral("cenhe.ini"));
}

QStringList existing()
{
    if (fileName().isEmpty())
        return {};
    QStringList folders = stored(IniDocument::load(fileName()));
    folders.removeIf([](const QString &folder) { return !QFileInfo(folder).isDir(); });
    return folders;
}

QString last()
{
    if (fileName().isEmpty())
        return {};
    const QString newest = stored(IniDocument::load(fileName())).value(0);
    return QFileInfo(newest).isDir() ? newest : QString();
}

FileResult remember(const QString &folder)
{
    if (fileName().isEmpty())
        return std::nullopt;
    // The settings folder may not exist yet the first time a folder is remembered.
    if (!QDir().mkpath(location()))
        return FileFailure{location(), QStringLiteral("無法建立資料夾")};
    IniDocument record = IniDocument::load(fileName());
    QStringList folders = stored(record);
    folders.removeIf([&](const QString &older) { return sameFolder(older, folder); });
    // Stored cleaned and absolute, so the folder reopened at the next start does not depend on the
    // working directory.
    folders.prepend(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    // Only the first Kept entries are written; with 8 stored and a new one prepended, key 8 takes
    // the old seventh and the old eighth drops out.
    for (int i = 0; i < Kept && i < folders.size(); ++i)
        record.setValue(section(), QString::number(i + 1), QDir::toNativeSeparators(folders[i]));
    return record.save();
}

} // namespace RecentFolders
