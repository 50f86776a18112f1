/*
 * Creates a new season's data folder holding only a sys.ini, whose mode, margins and per-kind
 * style keys are copied from the current settings. create checks the folder with unusable, makes
 * it if missing, builds the file with carriedSettings and saves it. If saving fails, it tries to
 * remove a folder it made.
 */
#include "sheet/newseason.h"

#include "sheet/labelkinds.h"
#include "sheet/sysini.h"

#include <QDir>
#include <QFileInfo>

namespace NewSeason {

namespace {

void carry(const IniDocument &from, IniDocument &to, const QString &section, const QString &key)
{
    // Only keys present in the source are copied, so an absent key stays absent instead of
    // becoming an empty value.
    if (from.contains(section, key))
        to.setValue(section, key, from.value(section, key));
}

} // namespace

IniDocument carriedSettings(const IniDocument &settings, const QString &path)
{
    // Loading from the target path ties the document to that path, so the later save() writes the
    // new folder's sys.ini.
    IniDocument carried = IniDocument::load(path);
    carry(settings, carried, SysIni::infoSection(), SysIni::modeKey());
    carry(settings, carried, SysIni::marginSection(), SysIni::topMarginKey());
    carry(settings, carried, SysIni::marginSection(), SysIni::leftMarginKey());
    // Stored as they are: 自動縮小 without its key reads from whether styles
    // are stored, and both come over alike.
    for (int number = FirstKind; number <= LastKind; ++number) {
        for (const StyleSection &style : labelKind(number)->sections()) {
            const QString section = QString::fromUtf16(style.name);
            for (const QString &key : {SysIni::fontKey(), SysIni::colorKey(), SysIni::sizeKey(),
                                       SysIni::autoShrinkKey()})
                carry(settings, carried, section, key);
        }
    }
    return carried;
}

QString unusable(const QString &folder)
{
    const QFileInfo info(folder);
    // A missing path or an empty directory is usable, which is signalled by an empty reason.
    if (!info.exists() || (info.isDir() && QDir(folder).isEmpty()))
        return {};
    return info.isDir() ? QStringLiteral("這個資料夾已經存在，而且不是空的")
                        : QStringLiteral("已有同名的檔案");
}

FileResult create(const QString &folder, const IniDocument &settings)
{
    if (const QString why = unusable(folder); !why.isEmpty())
        return FileFailure{folder, why};
    // Noted before mkpath so that only a folder created here is removed on failure, and an
    // existing empty one is left alone.
    const bool made = !QFileInfo::exists(folder);
    if (made && !QDir().mkpath(folder))
        return FileFailure{folder, QStringLiteral("無法建立資料夾")};
    IniDocument carried = carriedSettings(settings, QDir(folder).filePath(SysIni::fileName()));
    const FileResult failure = carried.save();
    // The save failure is returned whether or not a folder was removed.
    if (failure && made)
        QDir().rmdir(folder);
    return failure;
}

} // namespace NewSeason
