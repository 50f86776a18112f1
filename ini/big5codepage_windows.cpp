#include "ini/big5codepage.h"

#include <qt_windows.h>

namespace {

constexpr UINT traditionalChinese = 950;

bool isLeadByte(unsigned char byte)
{
    return IsDBCSLeadByteEx(traditionalChinese, byte);
}

bool isTrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

// How many bytes the character at `at` takes: a lead byte pairs with a
// following trail byte; anything else stands alone, as ICU reads it too.
int widthAt(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    return isLeadByte(byte(at)) && at + 1 < bytes.size() && isTrailByte(byte(at + 1)) ? 2 : 1;
}

// Converts bytes that must be one character; false when they are none.
bool decodeStrictly(const char *bytes, int size, QString &out)
{
    const int length =
        MultiByteToWideChar(traditionalChinese, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
    if (length <= 0)
        return false;
    const qsizetype at = out.size();
    out.resize(at + length);
    MultiByteToWideChar(traditionalChinese, MB_ERR_INVALID_CHARS, bytes, size,
                        reinterpret_cast<wchar_t *>(out.data() + at), length);
    return true;
}

} // namespace

bool Big5CodePage::available()
{
    return IsValidCodePage(traditionalChinese);
}

QString Big5CodePage::decode(QByteArrayView bytes)
{
    QString text;
    if (bytes.isEmpty() || decodeStrictly(bytes.data(), int(bytes.size()), text))
        return text;
    // Damaged somewhere: character by character, so that only the bytes
    // that are no character become U+FFFD and the rest reads as written.
    text.clear();
    for (qsizetype at = 0; at < bytes.size();) {
        const int width = widthAt(bytes, at);
        if (!decodeStrictly(bytes.data() + at, width, text))
            text += QChar::ReplacementCharacter;
        at += width;
    }
    return text;
}

QByteArray Big5CodePage::encode(QStringView text)
{
    if (text.isEmpty())
        return {};
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int size = int(text.size());
    const int length = WideCharToMultiByte(traditionalChinese, WC_NO_BEST_FIT_CHARS, wide, size,
                                           nullptr, 0, "?", nullptr);
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(traditionalChinese, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), length,
                        "?", nullptr);
    return bytes;
}
