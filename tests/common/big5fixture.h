#pragma once

#include "ini/big5codepage.h"

#include <QByteArray>
#include <QString>

// Big5 bytes of fixture text, as the Windows predecessor wrote its files;
// text Big5 cannot hold stops the test program.
inline QByteArray big5(const QString &text)
{
    const QByteArray bytes = Big5CodePage::encode(text);
    if (Big5CodePage::decode(bytes) != text)
        qFatal("fixture text cannot be encoded in Big5");
    return bytes;
}
