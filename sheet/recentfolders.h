#pragma once

#include "files/filefailure.h"

#include <QString>
#include <QStringList>

// The data folders opened lately, newest first: the program's own record,
// kept apart from every data folder in "cenhe.ini" of the user's settings
// folder (~/.config/cenhe on Linux, AppData\Local\cenhe on Windows). The
// newest is the folder the next start opens when none is named.
//
//   [最近的資料夾]
//   1=D:\點燈\2027年
//   2=D:\點燈\2026年      (up to 8)
//
// Nothing is read or written until the program names the settings folder
// (useLocation), so a test that does not name one never touches the user's.
namespace RecentFolders {

constexpr int Kept = 8;

// Keeps the record in `folder` from now on; an empty text keeps none.
void useLocation(const QString &folder);
// The record's file; empty while none is kept.
QString fileName();

// The folders of the record that still exist, newest first.
QStringList existing();
// The folder opened last while it still exists; else empty.
QString last();
// Puts `folder` first in the record (once: an older mention goes).
[[nodiscard]] FileResult remember(const QString &folder);

} // namespace RecentFolders
