#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// A list as a spreadsheet opens it without asking: UTF-8 with a BOM (or
// Excel takes it for the system's code page), lines ending in CRLF, and a
// field that holds a comma, a quote or a line break in double quotes with
// its quotes doubled (RFC 4180), which DelimitedText reads back.
namespace CsvText {

QByteArray bytes(const QList<QStringList> &rows);

// One field as it stands in a line.
QString field(const QString &value);

} // namespace CsvText
