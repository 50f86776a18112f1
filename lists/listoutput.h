#pragma once

#include "files/filefailure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A list written to a file: CSV or an .xlsx workbook, as the name's suffix
// says, replacing the file in one step (DurableWrite) or leaving it as it was.
namespace ListOutput {

enum class Format { Csv, Xlsx };

// By the suffix, letter case aside; none for any other name.
std::optional<Format> formatOf(const QString &path);

// Why a list must not be written to `path`; empty when it may. Only a .csv
// or .xlsx name is taken, so a page file or sys.ini named by mistake is
// never replaced; an existing .xlsx must be a workbook already (a zip) or
// empty, and a folder, pipe or device is refused.
QString refusal(const QString &path);

// Writes `rows` to `path` in its format, refused first as above.
FileResult write(const QString &path, const QList<QStringList> &rows);

} // namespace ListOutput
