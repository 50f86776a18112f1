/*
 * Rebuilds a kind's three text styles from sys.ini without the main window. storedStyles starts
 * every panel at 標楷體, 20 pt and no colour, then for each style section of the kind sets the
 * section's initial size and, when the section is stored, lays its font, colour and size over it
 * through applyStored. styleOf picks the panel a section belongs to.
 */
#include "printrun/storedstyles.h"

#include "composition/fontfamilies.h"
#include "composition/wincolor.h"
#include "sheet/sysini.h"

#include <algorithm>

namespace PrintRun {

namespace {

constexpr int InitialSize = 20;
constexpr int LargestSize = 100;

BoxStyle &styleOf(KindStyles &styles, StylePanel panel)
{
    switch (panel) {
    case StylePanel::Name:
        return styles.name;
    case StylePanel::ThirdField:
        return styles.third;
    case StylePanel::Address:
        // Address is also where any panel value outside these cases goes.
        break;
    }
    return styles.address;
}

void applyStored(BoxStyle &style, const SysIni::StoredStyle &stored)
{
    style.family = matchFamily(stored.font).used;
    // The family is set before anything is checked; a malformed colour then returns before the
    // size is read, so both keep their earlier values.
    const std::optional<int> color = SysIni::strictInt(stored.color);
    if (!color)
        return;
    style.color = *color;
    if (const std::optional<int> size = SysIni::strictInt(stored.size))
        style.size = std::clamp(*size, 0, LargestSize);
}

} // namespace

KindStyles storedStyles(const IniDocument &settings, int kind)
{
    const BoxStyle initial{matchFamily(QStringLiteral("標楷體")).used, double(InitialSize),
                           WinColor::None};
    KindStyles styles{initial, initial, initial};
    if (const LabelKindInfo *info = labelKind(kind)) {
        for (const StyleSection &section : info->sections()) {
            BoxStyle &style = styleOf(styles, section.panel);
            style.size = section.initialSize;
            const SysIni::StoredStyle stored = SysIni::readStyle(settings, section);
            if (stored.present)
                applyStored(style, stored);
        }
        styles.autoShrink = SysIni::readAutoShrink(settings, *info);
    }
    return styles;
}

} // namespace PrintRun
