// Labels whose text does not fit: the composer marks them, and when the
// template asks it fits only those labels' boxes (condensed, smaller) until
// their text fits.
#include "composition/composer.h"
#include "composition/labelcomposer.h"
#include "composition/labelfonts.h"
#include "composition/textfit.h"
#include "tests/composition/labelfixtures.h"
#include "tests/composition/memoryfeed.h"

#include <QTest>

namespace {

// A record whose three lines fit kind 2's boxes at the sizes kind2() sets, so a page made only of
// these has no cut label.
const QStringList Fitting{QStringLiteral("陳美玲"), QStringLiteral("民國60年1月2日"),
                          QStringLiteral("台北市")};
// Same shape as Fitting but with an address too long for box 2 at 8 points, so unshrunk it is the
// one cut label in onlyCutLabelsShrink.
const QStringList LongAddress{QStringLiteral("林志明"), QStringLiteral("民國61年3月4日"),
                              QStringLiteral("台北市中正區重慶南路一段一二二號")};

// Kind 2 with the name at 12 points and birth and address at 8.
LabelTemplate kind2(bool shrink)
{
    // Only the name box's size and the shrink flag are set here; the other boxes keep whatever
    // fonts the fixture gives them, stretch included.
    LabelTemplate layout = LabelFixtures::kind2Sheet();
    layout.boxes[0].font.pointSize = 12;
    layout.shrinkToFit = shrink;
    return layout;
}

// The feed only has to live while composing, and the page comes back by value. Callers rely on the
// first page holding every record they pass, up to 70.
ComposedPage composedPage(const LabelTemplate &layout, const QList<QStringList> &records)
{
    MemoryFeed feed(records);
    return composeLabelPages(layout, feed).pages.constFirst();
}

// Point sizes in box order, so a whole label compares in one QCOMPARE against a list such as {12,
// 8, 8}.
QList<int> sizesOf(const PlacedLabel &label)
{
    QList<int> sizes;
    for (const ComposedTextBox &box : label.boxes)
        sizes.append(box.font.pointSize);
    return sizes;
}

} // namespace

class TestCutLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { LabelFonts::installKaiSubstitution(); }

    // Cut means more than passing a box's own edge. The exam text at 18 points passes alone but is
    // cut once a name shares the label, and the last name row is cut by meeting the birth data.
    void textPastItsBoxIsCut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<bool>("cut");
        QTest::newRow("name fits") << 1 << 20 << QStringList{"歐陽娜娜"} << false;
        QTest::newRow("name on three lines") << 1 << 36 << QStringList{"歐陽娜娜歐陽"} << true;
        QTest::newRow("name wider than the box") << 1 << 100 << QStringList{"歐"} << true;
        QTest::newRow("birth at 20 wraps past its box")
            << 2 << 20 << QStringList{"", "民國六十年十二月"} << true;
        QTest::newRow("exam growing into the name")
            << 4 << 20 << QStringList{"", "國中會考"} << true;
        QTest::newRow("exam at 18 stays in its box")
            << 4 << 18 << QStringList{"", "國中會考"} << false;
        QTest::newRow("exam at 18 over the name")
            << 4 << 18 << QStringList{"王小明", "國中會考"} << true;
        QTest::newRow("name at 20 over the birth data")
            << 2 << 20 << QStringList{"王小明", "民國"} << true;
        // An empty record has no text to overflow, so even 72 points leaves it uncut.
        QTest::newRow("empty") << 2 << 72 << QStringList{} << false;
    }

    void textPastItsBoxIsCut()
    {
        QFETCH(int, kind);
        QFETCH(int, points);
        QFETCH(QStringList, record);
        QFETCH(bool, cut);
        const ComposedPage page =
            composedPage(LabelFixtures::prepared(kind, 2, 5, points), {record});
        // One record per page, so the label under test is labels[0] and the page count is 1
        // exactly when that label is cut.
        QCOMPARE(page.labels[0].isCut(), cut);
        QCOMPARE(page.cutLabelCount(), cut ? 1 : 0);
    }

    void onlyCutLabelsShrink()
    {
        const QList<QStringList> records{Fitting, LongAddress, Fitting};
        const ComposedPage styled = composedPage(kind2(false), records);
        QCOMPARE(styled.cutLabelCount(), 1);
        QVERIFY(styled.labels[1].boxes[2].cut);

        // Same records with shrinkToFit on: the one cut clears, while the neighbours' sizes stay
        // as they were unshrunk.
        const ComposedPage shrunk = composedPage(kind2(true), records);
        QCOMPARE(shrunk.cutLabelCount(), 0);
        QCOMPARE(sizesOf(shrunk.labels[0]), (QList<int>{12, 8, 8}));
        QCOMPARE(sizesOf(shrunk.labels[2]), (QList<int>{12, 8, 8}));
        // The fitting boxes of the cut label keep their size; the address
        // keeps its size on one line, condensed no more than it must be.
        QCOMPARE(sizesOf(shrunk.labels[1]), (QList<int>{12, 8, 8}));
        const ComposedTextBox &address = shrunk.labels[1].boxes[2];
        QCOMPARE(address.lines.size(), 1);
        QVERIFY(address.font.stretch >= NarrowestStretch && address.font.stretch < 100);
        // Shows the condensing is minimal by going one StretchStep wider without shrinking. If the
        // fit settled at stretch s, then s plus one step must still cut, so s is the widest
        // stretch that fits.
        LabelTemplate oneWider = kind2(false);
        oneWider.boxes[2].font.stretch = address.font.stretch + StretchStep;
        QVERIFY(composedPage(oneWider, records).labels[1].isCut());
    }

    void shrinksNoFurtherThanTheSmallestSize()
    {
        // A hundred copies of one character can never fit, so the fit runs to both limits and the
        // label still counts as cut.
        const QStringList endless{"", "", QString(100, QChar(u'號'))};
        const ComposedPage page = composedPage(kind2(true), {endless});
        QCOMPARE(page.labels[0].boxes[2].font.pointSize, SmallestShrunkSize);
        QCOMPARE(page.labels[0].boxes[2].font.stretch, NarrowestStretch);
        QVERIFY(page.labels[0].isCut());
    }

    // One cell judged alone comes out as on the composed sheet.
    void singleLabelAgreesWithTheSheet()
    {
        // Seventy records fill the sheet; only record 69 (index 68) carries the long address.
        QList<QStringList> records(70, Fitting);
        records[68] = LongAddress;
        const ComposedPage page = composedPage(kind2(false), records);
        const LabelComposer labels(kind2(false));
        // Record numbers start at 1: the first cell, the cut one and the last cell, so both ends
        // of the sheet are checked.
        for (int record : {1, 69, 70}) {
            const PlacedLabel &placed = page.labels[record - 1];
            const PlacedLabel alone = labels.label(record, records[record - 1]);
            QCOMPARE(alone.position, placed.position);
            QCOMPARE(alone.column, placed.column);
            QCOMPARE(alone.isCut(), placed.isCut());
        }
    }
};

QTEST_MAIN(TestCutLabels)
#include "tst_cutlabels.moc"
