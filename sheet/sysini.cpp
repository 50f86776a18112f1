/*
 * Reads and writes sys.ini values through an IniDocument, turning stored text into the types
 * callers use and back. The mode is parsed strictly, margins and style values come back as the raw
 * stored text, and the setters write numbers as decimal text. The auto-shrink flag is kept in the
 * first style section of a kind. When that flag is absent, its default depends on readStyle: it is
 * on only if no style section of the kind has any stored key.
 */
#include "sheet/sysini.h"

#include <QRegularExpression>

#include <algorithm>

namespace SysIni {

std::optional<int> strictInt(const QString &text)
{
    // The pattern rejects anything but a sign and digits, such as "3.0" or an empty string. toInt
    // then rejects values past 32 bits: "99999999999" passes the pattern, but ok comes back false.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> readKind(const IniDocument &settings)
{
    return strictInt(settings.value(infoSection(), modeKey()));
}

void setMode(IniDocument &settings, int kind)
{
    settings.setValue(infoSection(), modeKey(), QString::number(kind));
}

StoredMargins readMargins(const IniDocument &settings)
{
    return {settings.value(marginSection(), topMarginKey()),
            settings.value(marginSection(), leftMarginKey())};
}

void setMargins(IniDocument &settings, const StoredMargins &margins)
{
    settings.setValue(marginSection(), topMarginKey(), margins.top);
    settings.setValue(marginSection(), leftMarginKey(), margins.left);
}

StoredStyle readStyle(const IniDocument &doc, const StyleSection &section)
{
    const QString name = QString::fromUtf16(section.name);
    StoredStyle style;
    style.font = doc.value(name, fontKey());
    style.color = doc.value(name, colorKey());
    style.size = doc.value(name, sizeKey());
    // Present means a key exists, even with an empty value, so a section holding only "size="
    // still counts as stored.
    style.present = doc.contains(name, fontKey()) || doc.contains(name, colorKey())
        || doc.contains(name, sizeKey());
    return style;
}

void setStyle(IniDocument &doc, const StyleSection &section, const QString &font, int color,
              int size)
{
    const QString name = QString::fromUtf16(section.name);
    doc.setValue(name, fontKey(), font);
    doc.setValue(name, colorKey(), QString::number(color));
    doc.setValue(name, sizeKey(), QString::number(size));
}

namespace {

QString firstSectionOf(const LabelKindInfo &kind)
{
    // Relies on the kind having at least one style section.
    return QString::fromUtf16(kind.sections().front().name);
}

} // namespace

bool readAutoShrink(const IniDocument &doc, const LabelKindInfo &kind)
{
    const QString section = firstSectionOf(kind);
    // An existing key decides on its own; after trimming only "1" is on, so "0", "yes" or an empty
    // value read as off.
    if (doc.contains(section, autoShrinkKey()))
        return doc.value(section, autoShrinkKey()).trimmed() == QLatin1String("1");
    const auto sections = kind.sections();
    return std::none_of(sections.begin(), sections.end(),
                        [&](const StyleSection &style) { return readStyle(doc, style).present; });
}

void setAutoShrink(IniDocument &doc, const LabelKindInfo &kind, bool on)
{
    const QString section = firstSectionOf(kind);
    // Off is written as "0" only over an existing key; otherwise nothing is written and the file
    // stays unchanged.
    if (on || doc.contains(section, autoShrinkKey()))
        doc.setValue(section, autoShrinkKey(), on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace SysIni
