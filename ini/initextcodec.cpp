/*
 * Turns the bytes of an INI or list file into text and back. A leading byte order mark fixes the
 * encoding; without one, the bytes are tried as UTF-8 and, when that finds damage and the Big5
 * code page is available, as Big5, which is kept only when it leaves strictly fewer damaged
 * characters. decodeIniBytes splits the bytes into lines first and decodes each line alone,
 * recording each line's byte range and ending so that unchanged lines can be written back as they
 * were; decodeWholeText decodes everything in one piece. IniLineEncoder and textAsStored go the
 * other way, and for Big5 a replacement character is written as a question mark.
 */
#include "ini/initextcodec.h"

#include "ini/big5codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> prefix)
{
    // A prefix longer than the data never matches; bytes are compared as unsigned because a char
    // may be signed.
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : prefix) {
        if (static_cast<unsigned char>(bytes[i++]) != c)
            return false;
    }
    return true;
}

struct ByteOrderMark {
    IniEncoding encoding;
    qsizetype size;
    int width; // of a code unit
    bool bigEndian;
};

std::optional<ByteOrderMark> byteOrderMarkOf(const QByteArray &bytes)
{
    // The mark's size is later skipped before splitting, so the mark never reaches the first
    // line's text.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return ByteOrderMark{IniEncoding::Utf8Bom, 3, 1, false};
    if (startsWith(bytes, {0xFF, 0xFE}))
        return ByteOrderMark{IniEncoding::Utf16LE, 2, 2, false};
    if (startsWith(bytes, {0xFE, 0xFF}))
        return ByteOrderMark{IniEncoding::Utf16BE, 2, 2, true};
    return std::nullopt;
}

struct ByteLine {
    qsizetype begin;
    qsizetype size;
    QString eol;
};

// Code units of `width` bytes (1, or 2 for UTF-16): a CR, an LF or a CRLF
// ends a line. CR and LF never occur inside a multi-byte character of
// UTF-8 or Big5, so the split needs no decoding.
std::vector<ByteLine> splitLines(const QByteArray &bytes, qsizetype start, int width,
                                 bool bigEndian)
{
    static const QString crlf = QStringLiteral("\r\n");
    static const QString lf = QStringLiteral("\n");
    static const QString cr = QStringLiteral("\r");
    const auto unitAt = [&](qsizetype at) -> char16_t {
        if (width == 1)
            return static_cast<unsigned char>(bytes[at]);
        const auto b0 = static_cast<unsigned char>(bytes[at]);
        const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? char16_t(b0 << 8 | b1) : char16_t(b1 << 8 | b0);
    };
    std::vector<ByteLine> lines;
    // A trailing odd byte of UTF-16 is left out of the scan. With 7 bytes and start 2, 5 bytes
    // remain, so whole is 6 and byte 6 only joins the last line.
    const qsizetype whole = bytes.size() - (bytes.size() - start) % width;
    qsizetype lineStart = start;
    for (qsizetype at = start; at < whole; at += width) {
        const char16_t unit = unitAt(at);
        if (unit != u'\n' && unit != u'\r')
            continue;
        // A CR followed by an LF in the next unit ends one line with the pair, and the LF is then
        // skipped so that it does not also end an empty line.
        const bool pair = unit == u'\r' && at + width < whole && unitAt(at + width) == u'\n';
        lines.push_back({lineStart, at - lineStart, pair ? crlf : unit == u'\n' ? lf : cr});
        if (pair)
            at += width;
        lineStart = at + width;
    }
    // Text after the last line end becomes a line with an empty eol; a file that ends in a line
    // end adds no empty line.
    if (lineStart < bytes.size())
        lines.push_back({lineStart, bytes.size() - lineStart, QString()});
    return lines;
}

// Decodes one line at a time, so that damage never reaches past its line.
class LineDecoder
{
public:
    // Stateless, together with resetState after each line, keeps a broken character at the end of
    // one line from spoiling the start of the next.
    explicit LineDecoder(IniEncoding encoding)
        : m_encoding(encoding)
        , m_decoder(converterFor(encoding), QStringConverter::Flag::Stateless)
    { }

    // The text, and how many characters replace damaged bytes.
    QString decode(QByteArrayView bytes, qsizetype &damage)
    {
        QString text;
        if (m_encoding == IniEncoding::LegacyBig5) {
            text = Big5CodePage::decode(bytes);
        } else if (isUtf16() && bytes.size() % 2) {
            // A file cut inside its last character.
            text = m_decoder.decode(bytes.chopped(1)) + QChar::ReplacementCharacter;
        } else {
            text = m_decoder.decode(bytes);
        }
        m_decoder.resetState();
        // Replacement characters that were stored in the file as real U+FFFD are subtracted, so
        // that only bytes that failed to decode count: a line that decodes to two U+FFFD, one of
        // them stored, counts 1.
        damage = text.count(QChar::ReplacementCharacter) - storedReplacements(bytes);
        return text;
    }

private:
    bool isUtf16() const
    {
        return m_encoding == IniEncoding::Utf16LE || m_encoding == IniEncoding::Utf16BE;
    }

    static QStringConverter::Encoding converterFor(IniEncoding encoding)
    {
        switch (encoding) {
        case IniEncoding::Utf16LE:
            return QStringConverter::Utf16LE;
        case IniEncoding::Utf16BE:
            return QStringConverter::Utf16BE;
        default:
            return QStringConverter::Utf8;
        }
    }

    // U+FFFD written into the file as a character of its own.
    qsizetype storedReplacements(QByteArrayView bytes) const
    {
        switch (m_encoding) {
        case IniEncoding::Utf8:
        case IniEncoding::Utf8Bom:
            return bytes.count("\xEF\xBF\xBD");
        case IniEncoding::Utf16LE:
        case IniEncoding::Utf16BE: {
            // These are the two bytes of U+FFFD in the file's byte order; the loop steps by whole
            // code units, so a match that straddles two units is not counted.
            const char high = m_encoding == IniEncoding::Utf16LE ? '\xFD' : '\xFF';
            const char low = m_encoding == IniEncoding::Utf16LE ? '\xFF' : '\xFD';
            qsizetype count = 0;
            for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
                count += bytes[at] == high && bytes[at + 1] == low;
            return count;
        }
        case IniEncoding::LegacyBig5:
            // Nothing is subtracted for Big5, so every U+FFFD its decoder yields counts as damage.
            return 0;
        }
        Q_UNREACHABLE();
    }

    IniEncoding m_encoding;
    QStringDecoder m_decoder;
};

// Decodes every line; returns the number of damaged characters.
qsizetype decodeLines(const QByteArray &bytes, const std::vector<ByteLine> &split,
                      IniEncoding encoding, std::vector<DecodedIniLine> &lines)
{
    LineDecoder decoder(encoding);
    qsizetype damage = 0;
    lines.clear();
    lines.reserve(split.size());
    for (const ByteLine &line : split) {
        qsizetype lineDamage = 0;
        QString text =
            decoder.decode(QByteArrayView(bytes).sliced(line.begin, line.size), lineDamage);
        // Each line keeps its byte offset and size in the input, its ending, and whether it held
        // damage.
        lines.push_back({std::move(text), line.eol, line.begin, line.size, lineDamage > 0});
        damage += lineDamage;
    }
    return damage;
}

} // namespace

DecodedIniText decodeIniBytes(const QByteArray &bytes)
{
    DecodedIniText result;
    const auto decodeAs = [&](IniEncoding encoding, qsizetype start, int width, bool bigEndian) {
        result.encoding = encoding;
        result.damaged =
            decodeLines(bytes, splitLines(bytes, start, width, bigEndian), encoding, result.lines)
            > 0;
        return result;
    };
    if (const std::optional<ByteOrderMark> mark = byteOrderMarkOf(bytes))
        return decodeAs(mark->encoding, mark->size, mark->width, mark->bigEndian);

    // One split with one-byte units serves both the UTF-8 and the Big5 attempt, since CR and LF
    // are single bytes in both.
    const std::vector<ByteLine> split = splitLines(bytes, 0, 1, false);
    const qsizetype utf8Damage = decodeLines(bytes, split, IniEncoding::Utf8, result.lines);
    result.damaged = utf8Damage > 0;
    if (!result.damaged)
        return result;
    // Without the Big5 table, the damaged UTF-8 lines are kept and the result is marked
    // undecodable.
    if (!Big5CodePage::available()) {
        result.undecodable = true;
        return result;
    }
    std::vector<DecodedIniLine> legacyLines;
    const qsizetype legacyDamage = decodeLines(bytes, split, IniEncoding::LegacyBig5, legacyLines);
    // Strictly fewer: when UTF-8 and Big5 each find 4 damaged characters, UTF-8 stays.
    if (legacyDamage < utf8Damage) {
        result.lines = std::move(legacyLines);
        result.encoding = IniEncoding::LegacyBig5;
        result.damaged = legacyDamage > 0;
    }
    return result;
}

DecodedWholeText decodeWholeText(const QByteArray &bytes)
{
    DecodedWholeText result;
    const auto decodeAs = [&](IniEncoding encoding, qsizetype start) {
        qsizetype damage = 0;
        result.text = LineDecoder(encoding).decode(QByteArrayView(bytes).sliced(start), damage);
        result.encoding = encoding;
        result.damaged = damage > 0;
        return damage;
    };
    if (const std::optional<ByteOrderMark> mark = byteOrderMarkOf(bytes)) {
        decodeAs(mark->encoding, mark->size);
        return result;
    }
    const qsizetype utf8Damage = decodeAs(IniEncoding::Utf8, 0);
    if (utf8Damage == 0)
        return result;
    if (!Big5CodePage::available()) {
        result.undecodable = true;
        return result;
    }
    // utf8 holds the UTF-8 result while decodeAs overwrites result with Big5; the >= keeps UTF-8
    // on a tie, the same rule as decodeIniBytes.
    DecodedWholeText utf8 = std::move(result);
    if (decodeAs(IniEncoding::LegacyBig5, 0) >= utf8Damage)
        result = std::move(utf8);
    return result;
}

QByteArray byteOrderMark(IniEncoding encoding)
{
    // UTF-8 without a mark and Big5 get no leading bytes.
    switch (encoding) {
    case IniEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF");
    case IniEncoding::Utf16LE:
        return QByteArray("\xFF\xFE");
    case IniEncoding::Utf16BE:
        return QByteArray("\xFE\xFF");
    default:
        return {};
    }
}

// Big5 is also given a UTF-8 encoder, which encode() never uses for it.
IniLineEncoder::IniLineEncoder(IniEncoding encoding)
    : m_encoding(encoding)
    , m_encoder(encoding == IniEncoding::Utf16LE       ? QStringEncoder(QStringConverter::Utf16LE)
                    : encoding == IniEncoding::Utf16BE ? QStringEncoder(QStringConverter::Utf16BE)
                                                       : QStringEncoder(QStringConverter::Utf8))
{ }

QByteArray IniLineEncoder::encode(const QString &text)
{
    if (m_encoding != IniEncoding::LegacyBig5)
        return m_encoder.encode(text);
    // Big5 text first goes through textAsStored, so U+FFFD reaches the code page as "?".
    return Big5CodePage::encode(textAsStored(text, m_encoding));
}

QString textAsStored(QString text, IniEncoding encoding)
{
    // The text is taken by value so that the replacement can be made in place.
    if (encoding == IniEncoding::LegacyBig5)
        text.replace(QChar::ReplacementCharacter, u'?');
    return text;
}
