#include "ini/big5codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char *findCodec()
{
    // Microsoft's own table first: it is what the predecessor wrote.
    for (const char *name : {"windows-950", "CP950", "Big5"}) {
        if (QStringDecoder(name).isValid())
            return name;
    }
    return nullptr;
}

const char *codecName()
{
    static const char *const name = findCodec();
    return name;
}

} // namespace

bool Big5CodePage::available()
{
    return codecName() != nullptr;
}

QString Big5CodePage::decode(QByteArrayView bytes)
{
    // One converter per thread: files are decoded line by line, and opening
    // an ICU converter for every line would cost a page turn.
    thread_local QStringDecoder decoder(codecName(), QStringConverter::Flag::Stateless);
    // ICU drops a lead byte at the very end of its input; a line end after
    // it makes it a replacement character like any other.
    QString text = decoder.decode(bytes.toByteArray() + '\n');
    decoder.resetState();
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QByteArray Big5CodePage::encode(QStringView text)
{
    thread_local QStringEncoder encoder(codecName(), QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    encoder.resetState();
    return bytes;
}
