#pragma once

#include "files/filefailure.h"
#include "ini/inidocument.h"

#include <QString>

// A data folder for a new season: it starts with the settings of the
// folder in use (the kind shown, the margins, each kind's text styles and
// 自動縮小) and no pages.
namespace NewSeason {

// A sys.ini at `path` holding `settings`' kind, margins, styles and
// 自動縮小 as they are stored there, and nothing else.
IniDocument carriedSettings(const IniDocument &settings, const QString &path);

// Why `folder` cannot become a new season's folder (it exists and holds
// something); empty when it can.
QString unusable(const QString &folder);

// Makes `folder`, which must not exist or be empty, with a sys.ini of
// `settings` carried over; on failure a folder it made is taken away again.
[[nodiscard]] FileResult create(const QString &folder, const IniDocument &settings);

} // namespace NewSeason
