/*
 * Reads a settings or page file into lines that remember their original bytes, answers lookups by
 * section and key, and writes back with as little byte change as it can. load checks the path and
 * size, fromBytes decodes, and adopt sorts the lines into a preamble and sections with case-folded
 * indexes. setValue edits or inserts lines and marks them to be encoded from text. encode reuses
 * the original bytes when nothing changed, re-encodes otherwise, and falls back to UTF-16LE when
 * the file's own encoding would not read back the same. saveTo checks refusals, copies a damaged
 * original away, replaces the file and adopts what it wrote.
 */
#include "ini/inidocument.h"

#include "files/regularfile.h"
#include "ini/iniparse.h"
#include "ini/inistore.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

// Either character would split one stored line into two on the next read.
bool holdsLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

QString readFailure(const QString &reason)
{
    return QStringLiteral("無法讀取原有檔案：%1").arg(reason);
}

// The line end most lines of the file have; CRLF for a file without any.
QString dominantEnd(const std::vector<DecodedIniLine> &lines)
{
    static const std::array<QString, 3> ends = {QStringLiteral("\r\n"), QStringLiteral("\n"),
                                                QStringLiteral("\r")};
    std::array<qsizetype, 3> counts{};
    for (const DecodedIniLine &line : lines) {
        for (std::size_t i = 0; i < ends.size(); ++i)
            counts[i] += line.eol == ends[i];
    }
    // max_element returns the first of equal counts, so ties go to CRLF, then LF. For example,
    // three CRLF lines and three LF lines give CRLF.
    return ends[std::max_element(counts.begin(), counts.end()) - counts.begin()];
}

} // namespace

// A missing file gives an empty document with no refusal. A folder, a special file, or an open or
// read error gives a document whose refusal is reported by unreadable and blocks every save.
IniDocument IniDocument::load(const QString &path)
{
    IniDocument doc(path);
    QFile file(path);
    const RegularFile::Opening opening = RegularFile::openForReading(file);
    switch (opening.kind) {
    case RegularFile::Kind::Missing:
        return doc;
    case RegularFile::Kind::Folder:
        doc.m_refusal = QStringLiteral("這是資料夾，不是檔案");
        return doc;
    case RegularFile::Kind::Special:
        doc.m_refusal = QStringLiteral("這不是一般檔案，不是頁面檔或設定檔");
        return doc;
    case RegularFile::Kind::File:
        break;
    }
    if (!opening.error.isEmpty()) {
        doc.m_refusal = readFailure(opening.error);
        return doc;
    }
    // One byte more than allowed tells a file that is too large, whatever
    // its size said a moment ago.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        doc.m_refusal = readFailure(file.errorString());
        return doc;
    }
    if (bytes.size() > MaxFileSize) {
        // MaxFileSize >> 20 turns the byte limit into whole megabytes for the message.
        doc.m_refusal = QStringLiteral("檔案大於 %1 MB，不是頁面檔或設定檔").arg(MaxFileSize >> 20);
        return doc;
    }
    return fromBytes(path, bytes);
}

// An undecodable file still has its lines adopted, so it can be looked at. Its refusal then keeps
// it from being saved over.
IniDocument IniDocument::fromBytes(const QString &path, const QByteArray &bytes)
{
    IniDocument doc(path);
    DecodedIniText decoded = decodeIniBytes(bytes);
    if (decoded.undecodable)
        doc.m_refusal = QStringLiteral("無法辨識檔案的文字編碼");
    doc.adopt(bytes, std::move(decoded));
    return doc;
}

// Clears every parsed structure first, so adopt can run again on bytes just saved. With no lines
// at all, m_eol keeps its previous value.
void IniDocument::adopt(const QByteArray &bytes, DecodedIniText decoded)
{
    m_original = bytes;
    m_edited = false;
    m_encoding = decoded.encoding;
    m_damaged = decoded.damaged;
    m_preamble.clear();
    m_sections.clear();
    m_sectionIndex.clear();
    if (!decoded.lines.empty())
        m_eol = dominantEnd(decoded.lines);
    for (DecodedIniLine &line : decoded.lines) {
        // A damaged line is written anew from its text; all others keep their bytes.
        addLine(Line{std::move(line.text), std::move(line.eol), line.damaged ? -1 : line.byteBegin,
                     line.byteSize});
    }
}

// A section header always starts a new section, even when its name repeats, so a duplicate's lines
// stay in place in the text; lookups reach only the first. Lines before any header form the
// preamble. Within a section the first key of each name is indexed, and lastEntry follows the last
// key line. For example, header, a=1, a comment, b=2 gives a at 1, b at 3 and lastEntry 3.
void IniDocument::addLine(Line line)
{
    if (const auto name = IniParse::sectionName(line.text)) {
        const QString folded = IniParse::foldName(*name);
        if (!m_sectionIndex.contains(folded)) // the first of duplicates wins
            m_sectionIndex.insert(folded, m_sections.size());
        m_sections.push_back(Section{});
        m_sections.back().lines.push_back(std::move(line));
        return;
    }
    if (m_sections.empty()) {
        m_preamble.push_back(std::move(line));
        return;
    }
    Section &section = m_sections.back();
    const qsizetype index = section.lines.size();
    if (const auto key = IniParse::keyName(line.text)) {
        const QString folded = IniParse::foldName(*key);
        if (!section.keys.contains(folded))
            section.keys.insert(folded, index);
        section.lastEntry = index;
    }
    section.lines.push_back(std::move(line));
}

// Names are looked up folded by foldName, so any spelling that folds the same finds the section.
const IniDocument::Section *IniDocument::findSection(QStringView name) const
{
    const auto it = m_sectionIndex.constFind(IniParse::foldName(name));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

// The non-const overload reuses the const lookup and casts the result back. The object is
// non-const here, so the cast result may be written through.
IniDocument::Section *IniDocument::findSection(QStringView name)
{
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const IniDocument::Line *IniDocument::findLine(QStringView section, QStringView key) const
{
    const Section *found = findSection(section);
    if (!found)
        return nullptr;
    const auto it = found->keys.constFind(IniParse::foldName(key));
    return it == found->keys.cend() ? nullptr : &found->lines[*it];
}

// A key line whose text no longer parses as an entry reads as absent. Values go through readValue
// with MaxValueLength, the same reading setValue compares against.
QString IniDocument::value(QStringView section, QStringView key, const QString &defaultValue) const
{
    const Line *line = findLine(section, key);
    const auto entry = line ? IniParse::entry(line->text) : std::nullopt;
    if (!entry)
        return defaultValue;
    return IniParse::readValue(entry->value, MaxValueLength);
}

bool IniDocument::contains(QStringView section, QStringView key) const
{
    const Line *line = findLine(section, key);
    return line && IniParse::entry(line->text);
}

// Walks the folded index, so each name appears once, spelled as in its first header, in the
// index's own order. The header line is always its section's first line, so sectionName succeeds
// on it.
QStringList IniDocument::sectionNames() const
{
    QStringList names;
    for (qsizetype index : m_sectionIndex)
        names.append(IniParse::sectionName(m_sections[index].lines.front().text)->toString());
    return names;
}

// Walks the section's key index, so each key appears once, in its first line's spelling, and lines
// that no longer parse are skipped.
QStringList IniDocument::keyNames(QStringView section) const
{
    QStringList names;
    if (const Section *found = findSection(section)) {
        for (qsizetype index : found->keys) {
            if (const auto entry = IniParse::entry(found->lines[index].text))
                names.append(entry->key.toString());
        }
    }
    return names;
}

// New lines take the file's dominant line end, so edits match the lines around them.
IniDocument::Line IniDocument::newLine(QString text) const
{
    return Line{std::move(text), m_eol};
}

// A last line with no end would otherwise run straight into the next line added. Giving it the
// dominant end first keeps the two apart.
void IniDocument::endLastLine()
{
    std::vector<Line> &lines = m_sections.empty() ? m_preamble : m_sections.back().lines;
    if (!lines.empty() && lines.back().eol.isEmpty())
        lines.back().eol = m_eol;
}

// The new section is appended at the end of the file and indexed under its folded name, and its
// header is written as [name].
IniDocument::Section &IniDocument::appendSection(const QString &name)
{
    endLastLine();
    m_sectionIndex.insert(IniParse::foldName(name), m_sections.size());
    m_sections.push_back(Section{});
    m_sections.back().lines.push_back(newLine(QLatin1Char('[') + name + QLatin1Char(']')));
    return m_sections.back();
}

// Rejects any text that would not read back as the same section, key and value: a line break
// anywhere, a ] in the section name, = in the key, or a blank key. The reason stays in m_invalid,
// and refusalIn then refuses every later save of this document.
bool IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value)
        || section.contains(u']') || key.contains(u'=') || IniParse::trimBlanks(key).isEmpty()) {
        m_invalid = QStringLiteral("名稱或內容含有不能存入設定檔的字元");
        return false;
    }
    Section *target = findSection(section);
    if (!target)
        target = &appendSection(section);
    const QString folded = IniParse::foldName(key);
    if (const auto it = target->keys.constFind(folded); it != target->keys.cend()) {
        Line &line = target->lines[*it];
        const auto entry = IniParse::entry(line.text);
        if (entry && IniParse::readValue(entry->value, MaxValueLength) == value)
            return true; // reads the same: the line keeps its bytes
        m_edited = true;
        // Keeps the key spelled as the file has it, replaces only the value, and marks the line to
        // be encoded from its text.
        line.text = IniParse::keyName(line.text)->toString() + QLatin1Char('=')
            + IniParse::storedValue(value);
        line.rawBegin = -1;
        return true;
    }
    m_edited = true;
    // A new key goes right after the section's last entry, so comments or blank lines ending the
    // section stay after it. For example, with lastEntry 3 the key lands at index 4. The line
    // before it gets the dominant end if it had none.
    const qsizetype at = target->lastEntry + 1;
    Line &before = target->lines[at - 1];
    if (before.eol.isEmpty())
        before.eol = m_eol;
    target->lines.insert(target->lines.begin() + at,
                         newLine(key + QLatin1Char('=') + IniParse::storedValue(value)));
    target->keys.insert(folded, at);
    target->lastEntry = at;
    return true;
}

// Joins every line's text and end in file order, preamble first.
QString IniDocument::text() const
{
    QString out;
    const auto append = [&out](const std::vector<Line> &lines) {
        for (const Line &line : lines) {
            out += line.text;
            out += line.eol;
        }
    };
    append(m_preamble);
    for (const Section &section : m_sections)
        append(section.lines);
    return out;
}

// With keepBytes, each untouched line copies its original bytes, so its spelling survives byte for
// byte. Line ends are always encoded in the target encoding. The byte order mark for the encoding
// comes first.
QByteArray IniDocument::encodeLines(IniEncoding encoding, bool keepBytes) const
{
    IniLineEncoder encoder(encoding);
    QByteArray out = byteOrderMark(encoding);
    out.reserve(m_original.size() + 64);
    const auto append = [&](const std::vector<Line> &lines) {
        for (const Line &line : lines) {
            if (keepBytes && line.rawBegin >= 0)
                out += QByteArrayView(m_original).sliced(line.rawBegin, line.rawSize);
            else
                out += encoder.encode(line.text);
            out += encoder.encode(line.eol);
        }
    };
    append(m_preamble);
    for (const Section &section : m_sections)
        append(section.lines);
    return out;
}

// The document's text as it would read back after storing in that encoding; encode compares the
// decoded result against it.
QString IniDocument::textAsStored(IniEncoding encoding) const
{
    return ::textAsStored(text(), encoding);
}

// Checks only section names and keys, not values, for characters that decoding replaced.
bool IniDocument::hasDamagedName() const
{
    const auto damaged = [](QStringView name) {
        return name.contains(QChar::ReplacementCharacter);
    };
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines) {
            if (const auto name = IniParse::sectionName(line.text); name && damaged(*name))
                return true;
            if (const auto entry = IniParse::entry(line.text); entry && damaged(entry->key))
                return true;
        }
    }
    return false;
}

IniDocument::Encoded IniDocument::encode() const
{
    if (!m_edited && !m_damaged)
        return {m_original, {}}; // this document was read from these bytes
    // The file's own encoding when its bytes read back as this document;
    // otherwise (a character Big5 lacks, Big5 bytes that would read as
    // UTF-8) UTF-16LE with BOM, which holds any text.
    const auto joined = [](const DecodedIniText &decoded) {
        QString text;
        for (const DecodedIniLine &line : decoded.lines)
            text += line.text + line.eol;
        return text;
    };
    // Big5 writes a damaged character as "?", which is harmless in a value
    // but could turn a damaged name into another one spelled with a "?".
    if (m_encoding != IniEncoding::LegacyBig5 || !hasDamagedName()) {
        Encoded kept{encodeLines(m_encoding, true), {}};
        kept.decoded = decodeIniBytes(kept.bytes);
        // The kept bytes are used only when they decode without damage and join to exactly the
        // text this encoding can hold.
        if (!kept.decoded.damaged && joined(kept.decoded) == textAsStored(m_encoding))
            return kept;
    }
    // Every line is encoded from its text here, because the original bytes belong to another
    // encoding.
    Encoded wide{encodeLines(IniEncoding::Utf16LE, false), {}};
    wide.decoded = decodeIniBytes(wide.bytes);
    return wide;
}

// Reports only the refusal found while reading, as a failed read of this path.
FileResult IniDocument::unreadable() const
{
    if (m_refusal.isEmpty())
        return std::nullopt;
    return FileFailure{m_path, m_refusal, FileFailure::Action::Read};
}

// Checks in order: a rejected edit, then the refusal from reading, then the store's own refusal
// for the path. The first reason found is returned.
FileResult IniDocument::refusalIn(const IniStore &store) const
{
    const auto failure = [this](const QString &reason) { return FileFailure{m_path, reason}; };
    if (!m_invalid.isEmpty())
        return failure(m_invalid);
    if (!m_refusal.isEmpty())
        return failure(m_refusal);
    if (const QString refusal = store.refusal(m_path); !refusal.isEmpty())
        return failure(refusal);
    return std::nullopt;
}

FileResult IniDocument::saveRefusal() const
{
    return refusalIn(fileStore());
}

FileResult IniDocument::save()
{
    return saveTo(fileStore());
}

// The damaged-copy path is cleared first, so after the call it names only a copy made by this
// save. The size is checked on the encoded bytes before anything is written. A damaged original is
// copied away before replace, and a failed copy stops the save without replacing the file. After a
// write that changed bytes, adopt makes them the new original, so the next unchanged save writes
// them as they are.
FileResult IniDocument::saveTo(IniStore &store)
{
    const auto failure = [this](const QString &reason) { return FileFailure{m_path, reason}; };
    m_damagedCopy.clear();
    if (FileResult refused = refusalIn(store))
        return refused;

    Encoded encoded = encode();
    // What the save would write must still be readable afterwards.
    if (encoded.bytes.size() > MaxFileSize)
        return failure(
            QStringLiteral("存檔後檔案會大於 %1 MB，之後將無法讀取").arg(MaxFileSize >> 20));
    if (m_damaged) {
        QString copy;
        if (const QString reason = store.keepCopy(m_path, m_original, copy); !reason.isEmpty())
            return failure(
                QStringLiteral("檔案有損毀的內容，無法先保留原檔的副本：%1").arg(reason));
        m_damagedCopy = copy;
    }
    if (const QString reason = store.replace(m_path, encoded.bytes); !reason.isEmpty())
        return failure(reason);
    if (m_edited || m_damaged)
        adopt(encoded.bytes, std::move(encoded.decoded));
    return std::nullopt;
}
