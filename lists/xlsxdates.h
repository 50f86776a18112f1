#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

class XlsxPart;

// Dates in a workbook: a date is a number of days whose cell style shows it
// as a date (styles.xml: the cell's `s` names a record of `cellXfs`, whose
// numFmtId is a built-in date or time format or a custom one with y, m, d
// or h). Read as text a date-and-time field can take: "1971/3/5",
// "1971/3/5 18:00", "7:30".
namespace XlsxDates {

enum class Shown {
    Number,
    Date,
    Time,
    DateAndTime,
};

// How a number format code ("yyyy/mm/dd", "0.00") shows a number.
Shown shownBy(QStringView formatCode);

// `days` as a cell shown so reads; empty when it is no date a spreadsheet
// shows. The 1900 date system counts a 29 February 1900 that never was; the
// 1904 system counts from 1 January 1904.
QString text(double days, Shown shown, bool from1904);

// An ISO 8601 date cell (t="d"): "1971-03-05T18:00:00" reads as above;
// empty when it is none.
QString isoText(QStringView iso);

} // namespace XlsxDates

// The cell styles of a workbook as far as they show dates, read from its
// styles part within the bounds of a workbook's style records.
class XlsxCellStyles
{
public:
    // Reads styles.xml; what it holds past the bounds shows numbers as numbers.
    void read(XlsxPart &xml);

    XlsxDates::Shown shown(int style) const;

private:
    void readCellFormats(XlsxPart &xml);

    QHash<int, XlsxDates::Shown> m_custom; // by numFmtId
    QList<int> m_formats; // numFmtId of each cell style
};
