/*
 * Splits single INI lines into section headers, entries and bare keys, and converts values between
 * their stored and read forms. Each function looks at one line or value alone and returns views
 * into the text it was given, so that text must outlive the result; storedValue adds the quotes
 * that readValue takes off.
 */
#include "ini/iniparse.h"

namespace IniParse {

namespace {
// CR also counts as a blank, so a stray carriage return at the end of a name or value is trimmed
// like a space.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}
} // namespace

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString foldName(QStringView name)
{
    // Trimming comes before folding, so " Name " and "NAME" fold to the same lookup key.
    return trimBlanks(name).toString().toCaseFolded();
}

std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView trimmed = trimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    QStringView inside = trimmed.mid(1);
    // Text after the first closing bracket is dropped, and with no bracket the name runs to the
    // line's end, so "[abc" names abc.
    const qsizetype close = inside.indexOf(u']');
    if (close >= 0)
        inside = inside.left(close);
    return trimBlanks(inside);
}

std::optional<Entry> entry(QStringView line)
{
    // Only the first equals sign splits, so "a=b=c" gives key a and value b=c.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return Entry{trimBlanks(line.left(equals)), trimBlanks(line.mid(equals + 1))};
}

std::optional<QStringView> keyName(QStringView line)
{
    if (const auto found = entry(line))
        return found->key;
    const QStringView whole = trimBlanks(line);
    // A line whose trimmed text starts with a semicolon is a comment and names no key.
    if (whole.isEmpty() || whole.startsWith(u';'))
        return std::nullopt;
    return whole;
}

QString readValue(QStringView rawValue, qsizetype maxLength)
{
    QStringView value = rawValue;
    // Only a matching pair is taken off: "'x"" keeps both quotes.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    if (value.size() > maxLength) {
        qsizetype cut = maxLength;
        // If cutting at maxLength would split a pair, the cut moves one back: with 2047, a high
        // surrogate at index 2046 and a low one at 2047 give a cut of 2046.
        if (value[cut - 1].isHighSurrogate() && value[cut].isLowSurrogate())
            --cut;
        value = value.left(cut);
    }
    return value.toString();
}

QString storedValue(const QString &value)
{
    if (value.isEmpty())
        return value;
    // Blanks at either end would be trimmed on reading, and an outer pair of quotes would be taken
    // off, so both cases need wrapping.
    const bool blankEnds = isBlank(value.front()) || isBlank(value.back());
    const bool quotedPair = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front();
    if (!blankEnds && !quotedPair)
        return value;
    return QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace IniParse
