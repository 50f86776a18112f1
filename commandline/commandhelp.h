#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

// What `cenhe --help` prints: how to call the command, each of `options`
// (except those hidden from help) with its value and what it does, lined up
// in a terminal where a Chinese character takes two columns, the folder and
// the exit codes.
namespace CommandHelp {

QString text(const QList<QCommandLineOption> &options);

} // namespace CommandHelp
