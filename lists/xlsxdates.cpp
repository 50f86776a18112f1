#include "lists/xlsxdates.h"

#include "lists/xlsxpart.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace XlsxDates {

namespace {

// Far more than a spreadsheet holds: 64,000 cell styles and some hundreds
// of custom number formats.
constexpr qsizetype MaxStyles = 65536;
constexpr qsizetype MaxCustomFormats = 65536;
constexpr int SecondsPerDay = 86400;
// 31 December 9999, the last day a spreadsheet shows.
constexpr double DaysPastLast = 2958466;
// The day the 1900 system counts as 29 February 1900.
constexpr int MissingLeapDay = 60;

// Built-in number formats that show dates or times: the international ones
// (14-22, 45-47) and the East Asian ones of a Chinese, Japanese or Korean
// Excel (27-36, 50-58), by numFmtId.
Shown builtIn(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 || id == 50 || id == 51
        || id == 54 || id == 57 || id == 58)
        return Shown::Date;
    if (id == 22)
        return Shown::DateAndTime;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 52
        || id == 53 || id == 55 || id == 56)
        return Shown::Time;
    return Shown::Number;
}

// [h], [mm], [ss]: time counted past a day.
bool isElapsedTime(QStringView inside)
{
    return !inside.isEmpty() && std::all_of(inside.begin(), inside.end(), [](QChar c) {
        return QStringView(u"hHmMsS").contains(c);
    });
}

// The letters of a format's first section that stand for parts of a
// number, lower case: text in quotes, escaped characters, fill and space
// characters and bracketed colours and locales left out.
QString formatLetters(QStringView code)
{
    QString letters;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            if (end < 0)
                break;
            const QStringView inside = code.sliced(i + 1, end - i - 1);
            if (isElapsedTime(inside))
                letters += inside.toString().toLower();
            i = end;
        } else {
            letters += c.toLower();
        }
    }
    letters.remove(QStringLiteral("general"));
    letters.remove(QStringLiteral("e+"));
    letters.remove(QStringLiteral("e-"));
    return letters;
}

QString clockText(int seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString dateText(QDate date)
{
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

// The date of day `days` of a date system.
QDate dateOf(qint64 days, bool from1904)
{
    if (from1904)
        return QDate(1904, 1, 1).addDays(days);
    if (days < 1 || days == MissingLeapDay)
        return {};
    return days < MissingLeapDay ? QDate(1899, 12, 31).addDays(days)
                                 : QDate(1899, 12, 30).addDays(days);
}

QString joined(QDate date, int seconds, Shown shown)
{
    switch (shown) {
    case Shown::Date:
        return dateText(date);
    case Shown::Time:
        return clockText(seconds);
    case Shown::DateAndTime:
        // Midnight is a date without a time of day, not the hour 0.
        return seconds == 0 ? dateText(date) : dateText(date) + u' ' + clockText(seconds);
    case Shown::Number:
        break;
    }
    return {};
}

} // namespace

Shown shownBy(QStringView formatCode)
{
    const QString letters = formatLetters(formatCode);
    const auto has = [&](QStringView any) {
        return std::any_of(any.begin(), any.end(), [&](QChar c) { return letters.contains(c); });
    };
    const bool time = has(u"hs");
    // m alone is a month; beside h or s it is minutes. e is the 民國 year.
    const bool date = has(u"yde") || (!time && has(u"m"));
    if (date)
        return time ? Shown::DateAndTime : Shown::Date;
    return time ? Shown::Time : Shown::Number;
}

QString text(double days, Shown shown, bool from1904)
{
    if (shown == Shown::Number || !(days >= 0 && days < DaysPastLast))
        return {};
    qint64 whole = qint64(std::floor(days));
    int seconds = int(std::lround((days - double(whole)) * SecondsPerDay));
    if (seconds == SecondsPerDay) {
        ++whole;
        seconds = 0;
    }
    if (shown == Shown::Time)
        return clockText(seconds);
    const QDate date = dateOf(whole, from1904);
    return date.isValid() ? joined(date, seconds, shown) : QString();
}

QString isoText(QStringView iso)
{
    const QDateTime moment = QDateTime::fromString(iso.toString(), Qt::ISODate);
    if (moment.isValid())
        return joined(moment.date(), moment.time().msecsSinceStartOfDay() / 1000,
                      Shown::DateAndTime);
    const QDate date = QDate::fromString(iso.toString(), Qt::ISODate);
    return date.isValid() ? dateText(date) : QString();
}

} // namespace XlsxDates

using XlsxDates::Shown;

void XlsxCellStyles::read(XlsxPart &xml)
{
    while (!xml.atEnd()) {
        if (xml.next() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"numFmt" && m_custom.size() < XlsxDates::MaxCustomFormats) {
            const QXmlStreamAttributes attributes = xml.attributes();
            bool ok = false;
            const int id = attributes.value(QLatin1String("numFmtId")).toInt(&ok);
            if (ok)
                m_custom.insert(id,
                                XlsxDates::shownBy(attributes.value(QLatin1String("formatCode"))));
        } else if (xml.name() == u"cellXfs") {
            readCellFormats(xml);
        }
    }
}

// The records of cellXfs, which cells name; those of cellStyleXfs they do not.
void XlsxCellStyles::readCellFormats(XlsxPart &xml)
{
    while (xml.nextStartElement()) {
        if (xml.name() == u"xf" && m_formats.size() < XlsxDates::MaxStyles)
            m_formats.append(xml.attributes().value(QLatin1String("numFmtId")).toInt());
        xml.skipElement();
    }
}

Shown XlsxCellStyles::shown(int style) const
{
    if (style < 0 || style >= m_formats.size())
        return Shown::Number;
    const int id = m_formats[style];
    return m_custom.contains(id) ? m_custom.value(id) : XlsxDates::builtIn(id);
}
