#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A list as an .xlsx workbook of one sheet, "名單": each value a cell of
// text in the shared strings, except whole numbers without a leading zero
// (a page, a cell), which are numbers a spreadsheet sorts as such. What XML
// cannot carry (a carriage return, control characters) is written in the
// workbook's own escapes (_x000D_), which Excel and XlsxSheet read back.
namespace XlsxWorkbook {

struct Written {
    QByteArray bytes;
    QString error; // why the zip could not be made; empty when it was
};

Written bytes(const QList<QStringList> &rows);

// "A1", "B12", "AA3": the reference of a cell, both counted from 0.
QString cellReference(int row, int column);

} // namespace XlsxWorkbook
