// The stored label font name resolves to the installed Traditional Chinese
// Kai face instead of a Latin face with per-glyph fallback, and a character
// that face lacks prints in a face of the same style.
#include "composition/labelfonts.h"
#include "composition/textlayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

class TestLabelFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Every expectation names this family, so without it the whole class is skipped rather
        // than failed.
        if (!QFontDatabase::hasFamily(QStringLiteral("AR PL UKai TW")))
            QSKIP("fonts-arphic-ukai is not installed");
        // Substitution must be in place before any QFont is built, since the rows below look up
        // the Windows names.
        LabelFonts::installKaiSubstitution();
    }

    void windowsNamesResolveToKai_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("標楷體") << QStringLiteral("標楷體");
        QTest::newRow("DFKai-SB") << QStringLiteral("DFKai-SB");
        QTest::newRow("BiauKai") << QStringLiteral("BiauKai");
    }

    void windowsNamesResolveToKai()
    {
        QFETCH(QString, family);
        // QFontInfo reports the family the match actually used, not the one asked for, so this
        // checks the substitution itself.
        QCOMPARE(QFontInfo(QFont(family)).family(), QStringLiteral("AR PL UKai TW"));
    }

    void rareCharacterKeepsItsStyle_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("fallbackChineseName"); // as Windows names its face
        QTest::newRow("Kai") << QStringLiteral("標楷體") << QStringLiteral("AR PL UKai TW")
                             << QStringLiteral("TW-Kai") << QStringLiteral("全字庫正楷體");
        QTest::newRow("Ming") << QStringLiteral("AR PL UMing TW")
                              << QStringLiteral("AR PL UMing TW") << QStringLiteral("TW-Sung")
                              << QStringLiteral("全字庫正宋體");
    }

    // 䶵 (CJK extension A) is missing from the arphic faces.
    void rareCharacterKeepsItsStyle()
    {
        QFETCH(QString, family);
        QFETCH(QString, face);
        QFETCH(QString, fallback);
        QVERIFY2(QFontDatabase::hasFamily(fallback),
                 "fonts-cns11643-kai and fonts-cns11643-sung: scripts/setup.sh installs them");
        // One line laid out at 20 points, so that each glyph run carries the raw font that drew
        // it; only the middle character needs the fallback face.
        QTextLayout layout(QStringLiteral("林䶵明"), TextLayout::labelFont({family, 20, 0}));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QMap<QString, qsizetype> glyphsByFace;
        for (const QGlyphRun &run : layout.glyphRuns())
            glyphsByFace[run.rawFont().familyName().toLower()] += run.glyphIndexes().size();
        QFETCH(QString, fallbackChineseName);
        // The fallback may report either its Chinese family name or its Latin one, so whichever
        // appears is accepted.
        const QString fallbackSeen =
            glyphsByFace.contains(fallbackChineseName) ? fallbackChineseName : fallback.toLower();
        QCOMPARE(glyphsByFace, (QMap<QString, qsizetype>{{face.toLower(), 2}, {fallbackSeen, 1}}));
    }

    void otherNamesAreLeftAlone()
    {
        // A Latin family gets no substitutes: the install touches only the label font names.
        QCOMPARE(QFont::substitutes(QStringLiteral("DejaVu Sans")), QStringList());
    }
};

QTEST_MAIN(TestLabelFonts)
#include "tst_labelfonts.moc"
