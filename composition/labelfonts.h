#pragma once

#include <QString>
#include <QStringList>

// The label font is stored as "標楷體", the Windows name of the Traditional
// Chinese regular-script face, so that files stay the same on every system.
namespace LabelFonts {

// Maps each Windows face name to its other name where only that one is
// installed (WindowsFontNames), then "標楷體", "DFKai-SB" and "BiauKai",
// where still not installed, to the first installed Traditional Chinese
// Kai face. Call once at start-up, before any font is made. Without a Kai
// face no Kai name is mapped.
void installKaiSubstitution();

// Makes each of the Windows names resolve to `face`, where that name is not
// installed itself and `face` is.
void substituteWhereMissing(const QStringList &windowsNames, const QString &face);

// `family`, the faces it stands for (substitutes) and the faces that print
// the characters it lacks (rare name
// characters): TW-Kai, which covers CNS 11643, after a Kai face, TW-Sung
// after a Ming face (with their extension B and Plus files), judged by the name or the face it
// stands for. Other faces fall back as the system chooses.
QStringList withFallback(const QString &family);

} // namespace LabelFonts
