// Compares the INI module with the Windows profile functions, which it must
// read and write like: generated files (Big5 or UTF-16LE with BOM, every
// line end, blanks, quotes, duplicates, keys before any section, lines
// without "=", comments, long values) are read by GetPrivateProfileStringW and
// by IniDocument, then written by WritePrivateProfileStringW into one copy and
// by IniUtil::writeString into another and read back by both. Windows only;
// run under Wine by scripts/check-windows.sh.
//
// Usage: profileoracle <count> [seed] [first file]. File i of a seed is the
// same whatever the count, so a difference can be looked at again on its own.
#include "ini/big5codepage.h"
#include "ini/inidocument.h"
#include "ini/iniparse.h"
#include "ini/iniutil.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <random>

#include <windows.h>

namespace {

// What both readers return for a key they do not find: no file holds it.
const QString notFound = QStringLiteral("\x01");
constexpr DWORD bufferSize = 2048;
constexpr int maxShown = 50;
constexpr int maxShownPerReason = 10;

// What a generated (section, key) pair met in the file, for the reasons.
enum Trait : unsigned {
    DuplicateSection = 1 << 0,
    DuplicateKey = 1 << 1,
    BareLine = 1 << 2, // a line without "=" holds the key's name
    Quoted = 1 << 3,
    LongValue = 1 << 4,
    BeforeSection = 1 << 5,
};

struct Query {
    QString section;
    QString key;
    unsigned traits = 0;
};

struct Write {
    QString section;
    QString key;
    QString value;
};

struct GeneratedFile {
    QByteArray bytes;
    bool big5 = false;
    bool loneCr = false;
    bool misread = false; // Big5 that our module reads, or wrote, as another encoding
    QList<Query> queries;
};

QString folded(const QString &section, const QString &key)
{
    return IniParse::foldName(section) + QLatin1Char('\n') + IniParse::foldName(key);
}

// Each pair is asked for once, with all its traits.
void addQuery(QList<Query> &queries, const Query &query)
{
    const QString name = folded(query.section, query.key);
    for (Query &known : queries) {
        if (folded(known.section, known.key) == name) {
            known.traits |= query.traits;
            return;
        }
    }
    queries.append(query);
}

// Windows reads UTF-16 only after a byte-order mark.
QByteArray utf16WithBom(const QString &text)
{
    return QByteArray("\xFF\xFE")
        + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The names and values files are made of, "|" between them. Big5 holds every
// character here; 許功蓋's second bytes are backslashes and 聽's bytes are
// also UTF-8. Values have quotes of their own, matched and not, and blanks.
QStringList listOf(const QString &items)
{
    return items.split(u'|');
}
const QStringList sectionNames =
    listOf(QStringLiteral("info|標籤|1|70|王大明|許功蓋|姓名|M1font1"));
const QStringList keyNames =
    listOf(QStringLiteral("0|3|Mode|TOPMARGIN|王大明|許功蓋|Top Margin|name"));
const QStringList values = listOf(QStringLiteral(
    "2|abc def|王大明|許功蓋|台北市 中正區|聽||x  y|a=b|C:\\x\\n|\"half|'|\" padded \"|''"));
// Only UTF-16 files hold these: a character Big5 lacks, Latin, a surrogate pair.
const QStringList wideValues = listOf(QStringLiteral("王堃|café|\U00020000"));
// What the program writes, and values with blanks at their ends.
const QStringList writtenValues =
    listOf(QStringLiteral("plain 1|王大明|許功蓋||新|\t陳 |trail  | lead"));

// Makes the files and the queries and writes to try on them, deterministically.
class Generator
{
public:
    Generator(unsigned seed, int index)
    {
        std::seed_seq sequence{seed, unsigned(index)};
        m_random.seed(sequence);
    }

    GeneratedFile generate()
    {
        GeneratedFile file;
        file.big5 = chance(50);
        m_endMode = below(4);
        for (int keys = chance(30) ? 1 + below(3) : 0; keys > 0; --keys) {
            const QString key = pick(keyNames);
            m_text += blanks() + key + u'=' + pick(values) + lineEnd();
            m_entries.append({QString(), key, BeforeSection});
        }
        for (int sections = 1 + below(6); sections > 0; --sections) {
            const bool again = !m_sections.isEmpty() && chance(20);
            addSection(!file.big5, again ? recase(pick(m_sections)) : pick(sectionNames));
        }
        if (chance(20))
            m_text.chop(m_text.endsWith(u"\r\n") ? 2 : 1); // a last line without its end
        file.loneCr = m_loneCr;
        file.bytes = file.big5 ? Big5CodePage::encode(m_text) : utf16WithBom(m_text);
        addQueries(file);
        return file;
    }

    // One to three writes into existing and new sections and keys.
    QList<Write> writes(GeneratedFile &file)
    {
        QList<Write> writes;
        for (int count = 1 + below(3); count > 0; --count) {
            const Query existing = file.queries[below(int(file.queries.size()))];
            const QString section = chance(75)
                ? recase(IniParse::trimBlanks(existing.section).toString())
                : QStringLiteral("新%1").arg(below(3));
            const QString key = chance(60) ? recase(IniParse::trimBlanks(existing.key).toString())
                                           : QStringLiteral("k%1").arg(below(3));
            writes.append(
                {section, key, !file.big5 && chance(10) ? pick(wideValues) : pick(writtenValues)});
            addQuery(file.queries, {section, key});
        }
        return writes;
    }

private:
    int below(int n) { return int(m_random() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }
    QString pick(const QStringList &list) { return list[below(int(list.size()))]; }
    QString blanks() { return pick(listOf(QStringLiteral("|| |\t| \t "))); }

    QString recase(const QString &name)
    {
        const int how = below(3);
        return how == 0 ? name.toUpper() : how == 1 ? name.toLower() : name;
    }

    QString lineEnd()
    {
        static const QStringList ends = listOf(QStringLiteral("\r\n|\n|\r"));
        const QString end = m_endMode < 3 ? ends[m_endMode] : pick(ends);
        m_loneCr = m_loneCr || end == u"\r";
        return end;
    }

    QString value(bool wide, unsigned &traits)
    {
        if (chance(5)) {
            traits |= LongValue;
            const QString unit = pick(listOf(QStringLiteral("長|x|許功蓋 ")));
            return unit.repeated((200 + below(800)) / unit.size());
        }
        QString text = wide && chance(20) ? pick(wideValues) : pick(values);
        if (chance(25)) {
            traits |= Quoted;
            const QChar quote = chance(60) ? u'"' : u'\'';
            text = quote + text + quote;
        }
        return text;
    }

    // A header, then entries, lines without "=", comments and blank lines.
    void addSection(bool wide, const QString &name)
    {
        const auto inside = [this] { return chance(15) ? blanks() : QString(); };
        m_text += blanks() + u'[' + inside() + name + inside() + u']' + blanks() + lineEnd();
        m_sections.append(name);
        QStringList keys;
        for (int lines = below(9); lines > 0; --lines) {
            const int kind = below(10);
            if (kind < 6) {
                const QString key =
                    !keys.isEmpty() && chance(20) ? recase(pick(keys)) : pick(keyNames);
                unsigned traits = 0;
                const QString text = value(wide, traits);
                m_text += blanks() + key + blanks() + u'=' + blanks() + text + blanks();
                m_entries.append({name, key, traits});
                keys.append(key);
            } else if (kind == 6) {
                const QString bare = recase(pick(keyNames));
                m_text += blanks() + bare + blanks();
                m_bareLines.append({name, bare});
            } else {
                m_text += kind == 7 ? u';' + pick(listOf(QStringLiteral(" 註解|comment| a=b")))
                                    : blanks();
            }
            m_text += lineEnd();
        }
    }

    // Every (section, key) once with all it met, some again in other case
    // and with blanks, then a missing key and a missing section.
    void addQueries(GeneratedFile &file)
    {
        QHash<QString, int> headers;
        for (const QString &section : std::as_const(m_sections))
            ++headers[IniParse::foldName(section)];
        QHash<QString, int> lines;
        for (Query &entry : m_entries) {
            // A key before any section is asked for in the first section.
            if (entry.section.isNull())
                entry.section = m_sections.value(0);
            ++lines[folded(entry.section, entry.key)];
        }
        const auto add = [&](Query query) {
            const QString name = folded(query.section, query.key);
            if (headers.value(IniParse::foldName(query.section)) > 1)
                query.traits |= DuplicateSection;
            if (lines.value(name) > 1)
                query.traits |= DuplicateKey;
            for (const Query &bare : std::as_const(m_bareLines)) {
                if (folded(bare.section, bare.key) == name)
                    query.traits |= BareLine;
            }
            addQuery(file.queries, query);
        };
        for (const Query &entry : std::as_const(m_entries) + m_bareLines) {
            add(entry);
            if (chance(30))
                add({blanks() + recase(entry.section) + blanks(), recase(entry.key), entry.traits});
        }
        add({m_sections.value(0), QStringLiteral("absent")});
        add({QStringLiteral("nosuch"), pick(keyNames)});
    }

    std::mt19937 m_random;
    int m_endMode = 0; // CRLF, LF, CR, or each line its own
    bool m_loneCr = false;
    QString m_text;
    QStringList m_sections; // as written, in order
    QList<Query> m_entries; // every line of a key, its section as written
    QList<Query> m_bareLines; // lines without "=", as (section, text)
};

// A null pointer would delete the key: empty text is passed as "".
const wchar_t *wide(const QString &text)
{
    return text.isEmpty() ? L"" : reinterpret_cast<const wchar_t *>(text.utf16());
}

QString windowsRead(const QString &path, const Query &query)
{
    wchar_t buffer[bufferSize];
    const DWORD length = GetPrivateProfileStringW(wide(query.section), wide(query.key), L"\x01",
                                                  buffer, bufferSize, wide(path));
    return QString::fromWCharArray(buffer, int(length));
}

bool windowsWrite(const QString &path, const Write &write)
{
    return WritePrivateProfileStringW(wide(write.section), wide(write.key), wide(write.value),
                                      wide(path));
}

QString escaped(const QString &text)
{
    if (text == notFound)
        return QStringLiteral("(not found)");
    QString out = QStringLiteral("\"");
    for (const QChar c : text.left(60)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    out += u'"';
    return text.size() > 60 ? out + QStringLiteral("…(%1 characters)").arg(text.size()) : out;
}

// Where a comparison was made; every stage but Read follows the writes.
enum class Stage { Read, WriteCall, AfterWrites, OursReadsWindows, WindowsReadsOurs };

const char *const stageNames[] = {"read", "write call", "after writes", "ours reads Windows' file",
                                  "Windows reads our file"};

struct Difference {
    int file;
    Stage stage;
    Query query;
    QString windows;
    QString ours;
};

// A first guess at why the two differ, from the values and what the
// generator put around the key. Where only one found the key, its value
// cannot be the reason; otherwise the value's form comes first.
QString reasonFor(const Difference &difference, const GeneratedFile &file)
{
    const QString &windows = difference.windows;
    const QString &ours = difference.ours;
    const unsigned traits = difference.query.traits;
    // Big5 writes what it lacks as "?"; a decoder, what it cannot read as U+FFFD.
    const auto damaged = [](const QString &text) {
        return text.contains(QChar::ReplacementCharacter) || text.contains(u'?');
    };
    const auto quoteEnd = [](const QString &text) {
        return text.startsWith(u'"') || text.startsWith(u'\'') || text.endsWith(u'"')
            || text.endsWith(u'\'');
    };
    const QString all = windows + ours + difference.query.section + difference.query.key;
    const bool chinese =
        std::any_of(all.cbegin(), all.cend(), [](QChar c) { return c.unicode() > 0x7F; });
    const bool bothFound = windows != notFound && ours != notFound;
    if (difference.stage == Stage::WriteCall)
        return QStringLiteral("write refused");
    if (bothFound && IniParse::trimBlanks(windows) == IniParse::trimBlanks(ours))
        return QStringLiteral("blanks");
    // Our file in an encoding Windows reads otherwise (UTF-8 where it expects
    // Big5) can lose whole lines to it, Chinese or not.
    const bool readOtherwise =
        file.misread && (chinese || difference.stage == Stage::WindowsReadsOurs);
    if (damaged(windows) != damaged(ours) || readOtherwise)
        return QStringLiteral("encoding");
    if (bothFound && ((traits & Quoted) || quoteEnd(windows) || quoteEnd(ours)))
        return QStringLiteral("quotes");
    if (bothFound && (traits & LongValue))
        return QStringLiteral("long value");
    if (traits & BareLine)
        return QStringLiteral("line without =");
    if (traits & (DuplicateSection | DuplicateKey))
        return QStringLiteral("duplicate");
    if (traits & BeforeSection)
        return QStringLiteral("key before section");
    if (file.loneCr)
        return QStringLiteral("line end CR");
    return QStringLiteral("other");
}

// Counts the comparisons and prints the differences.
struct Tally {
    explicit Tally(QTextStream &stream)
        : out(stream)
    { }

    QTextStream &out;
    qint64 reads = 0;
    qint64 writes = 0; // values compared after the writes, and the writes' own results
    qint64 differences = 0;
    int shown = 0;
    QMap<QString, int> reasons;

    void compare(const Difference &difference, const GeneratedFile &file)
    {
        ++(difference.stage == Stage::Read ? reads : writes);
        if (difference.windows == difference.ours)
            return;
        const QString reason = reasonFor(difference, file);
        ++differences;
        // A few of each reason, so that a common one hides no other.
        if (++reasons[reason] > maxShownPerReason || ++shown > maxShown)
            return;
        out << "file " << difference.file << ", " << stageNames[int(difference.stage)] << " ["
            << difference.query.section << "] " << difference.query.key << ": Windows "
            << escaped(difference.windows) << ", ours " << escaped(difference.ours) << " ("
            << reason << ")\n";
    }

    int finish(int files)
    {
        out << "files " << files << ", reads compared " << reads << ", writes " << writes
            << ", differences " << differences << '\n';
        for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
            out << "  " << it.key() << ": " << it.value() << '\n';
        // Differences of a known reason are the module's documented choices;
        // only one no rule explains fails the run.
        return reasons.contains(QStringLiteral("other")) ? 1 : 0;
    }
};

QString saved(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::toNativeSeparators(dir.filePath(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void compareWrites(int index, const QList<Write> &writes, const QString &windowsCopy,
                   const QString &oursCopy, const GeneratedFile &file, Tally &tally)
{
    const auto result = [](bool ok) {
        return ok ? QStringLiteral("ok") : QStringLiteral("refused");
    };
    for (const Write &write : writes) {
        const QString windows = result(windowsWrite(windowsCopy, write));
        const QString ours =
            result(!IniUtil::writeString(oursCopy, write.section, write.key, write.value));
        tally.compare({index, Stage::WriteCall, {write.section, write.key}, windows, ours}, file);
    }
}

void checkFile(int index, unsigned seed, const QTemporaryDir &dir, Tally &tally)
{
    Generator generator(seed, index);
    GeneratedFile file = generator.generate();
    const QString original = saved(dir, QStringLiteral("%1.ini").arg(index), file.bytes);
    const IniDocument doc = IniDocument::load(original);
    file.misread = file.big5 && doc.encoding() != IniEncoding::LegacyBig5;
    for (const Query &query : std::as_const(file.queries)) {
        tally.compare({index, Stage::Read, query, windowsRead(original, query),
                       doc.value(query.section, query.key, notFound)},
                      file);
    }

    const QString windowsCopy = saved(dir, QStringLiteral("%1-windows.ini").arg(index), file.bytes);
    const QString oursCopy = saved(dir, QStringLiteral("%1-ours.ini").arg(index), file.bytes);
    const QList<Write> writes = generator.writes(file);
    compareWrites(index, writes, windowsCopy, oursCopy, file, tally);
    // Each writer's file read by its own reader, then each reader on the
    // other's file: a writer's and a reader's differences tell apart.
    const IniDocument windowsDoc = IniDocument::load(windowsCopy);
    const IniDocument oursDoc = IniDocument::load(oursCopy);
    file.misread = file.misread || (file.big5 && oursDoc.encoding() != IniEncoding::LegacyBig5);
    for (const Query &query : std::as_const(file.queries)) {
        const QString byWindows = windowsRead(windowsCopy, query);
        const QString byUs = oursDoc.value(query.section, query.key, notFound);
        tally.compare({index, Stage::AfterWrites, query, byWindows, byUs}, file);
        tally.compare({index, Stage::OursReadsWindows, query, byWindows,
                       windowsDoc.value(query.section, query.key, notFound)},
                      file);
        tally.compare({index, Stage::WindowsReadsOurs, query, windowsRead(oursCopy, query), byUs},
                      file);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream out(stdout);
    bool countOk = true;
    bool seedOk = true;
    const int count = argc > 1 ? QByteArray(argv[1]).toInt(&countOk) : 10000;
    const unsigned seed = argc > 2 ? QByteArray(argv[2]).toUInt(&seedOk) : 1;
    // A listed file again on its own: its number as the first.
    bool firstOk = true;
    const int first = argc > 3 ? QByteArray(argv[3]).toInt(&firstOk) : 0;
    if (!countOk || !seedOk || !firstOk || count < 0 || first < 0) {
        out << "usage: profileoracle <count> [seed] [first file]\n";
        return 2;
    }
    // Windows reads a file without BOM through the ANSI code page: Big5
    // files read as Big5 only under the Traditional Chinese one.
    if (GetACP() != 950) {
        out << "profileoracle must run with the Traditional Chinese code page (950); under Wine "
               "set LANG=zh_TW.UTF-8\n";
        return 2;
    }
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/profileoracle-XXXXXX"));
    if (!dir.isValid()) {
        out << "cannot make a temporary folder: " << dir.errorString() << '\n';
        return 2;
    }
    Tally tally(out);
    for (int index = first; index < first + count; ++index)
        checkFile(index, seed, dir, tally);
    return tally.finish(count);
}
