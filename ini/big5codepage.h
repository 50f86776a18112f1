#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Traditional Chinese code page (Big5 as Microsoft's CP950 has it), the
// encoding of files written by the Windows predecessor. Windows converts
// through its own code page table; elsewhere Qt's ICU converter does.
namespace Big5CodePage {

// False when this system has no table for the code page: such files can
// then be neither read nor safely rewritten.
bool available();

// Bytes that are no character of the code page (a stray byte, a lead byte
// without its trail) read as U+FFFD each.
QString decode(QByteArrayView bytes);

// A character the code page lacks comes out as "?".
QByteArray encode(QStringView text);

} // namespace Big5CodePage
