#include "composition/labelfonts.h"

#include "composition/windowsfontnames.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace LabelFonts {

namespace {

const QString StoredFamily = QStringLiteral("標楷體");

QString installedKaiFace()
{
    static const QStringList Candidates{QStringLiteral("AR PL UKai TW"),
                                        QStringLiteral("AR PL UKai TW MBE"),
                                        QStringLiteral("AR PL UKai HK")};
    for (const QString &family : Candidates) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return {};
}

// Whether the name or a face it stands for holds one of `marks`.
bool isNamed(const QStringList &names, const QStringList &marks)
{
    return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
        return std::any_of(marks.cbegin(), marks.cend(), [&](const QString &mark) {
            return name.contains(mark, Qt::CaseInsensitive);
        });
    });
}

} // namespace

QStringList withFallback(const QString &family)
{
    static const QStringList KaiMarks{QStringLiteral("Kai"), QStringLiteral("楷")};
    static const QStringList MingMarks{QStringLiteral("Ming"), QStringLiteral("Sung"),
                                       QStringLiteral("明"), QStringLiteral("宋")};
    // A list of families takes no substitute for its first one: the faces
    // it stands for are named here.
    const QStringList names = QStringList{family} + QFont::substitutes(family);
    // Each in three files: the basic plane, extension B, and the rest.
    if (isNamed(names, KaiMarks))
        return names
            + QStringList{QStringLiteral("TW-Kai"), QStringLiteral("TW-Kai-Ext-B"),
                          QStringLiteral("TW-Kai-Plus")};
    if (isNamed(names, MingMarks))
        return names
            + QStringList{QStringLiteral("TW-Sung"), QStringLiteral("TW-Sung-Ext-B"),
                          QStringLiteral("TW-Sung-Plus")};
    return names;
}

void substituteWhereMissing(const QStringList &windowsNames, const QString &face)
{
    if (face.isEmpty() || !QFontDatabase::hasFamily(face))
        return;
    for (const QString &name : windowsNames) {
        if (!QFontDatabase::hasFamily(name))
            QFont::insertSubstitution(name, face);
    }
}

void installKaiSubstitution()
{
    // A face Windows has under its other name comes first.
    WindowsFontNames::install();
    substituteWhereMissing({StoredFamily, QStringLiteral("DFKai-SB"), QStringLiteral("BiauKai")},
                           installedKaiFace());
}

} // namespace LabelFonts
