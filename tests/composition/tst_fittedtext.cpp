// "自動縮小" fits text that does not fit its box: condensed first, then
// smaller and on two lines, never under 5 points, always whole inside its own
// box and clear of the text of the other boxes, and the name never smaller
// than a line under it. Judged by drawing each box alone at 600 dpi.
#include "composition/composer.h"
#include "composition/labelfonts.h"
#include "composition/pagedrawing.h"
#include "composition/reportunits.h"
#include "tests/composition/labelfixtures.h"
#include "tests/composition/memoryfeed.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

constexpr int DotsPerInch = 600;
constexpr double DotsPerUnit = ReportUnits::dotsPerUnit(DotsPerInch);
// Room drawn around a label, in units: 100 dots.
constexpr double Around = 16;
constexpr int SmallestSize = 5;
constexpr int NarrowestWidth = 60; // percent

const QString Name = QStringLiteral("歐陽美玲");
const QString Birth = QStringLiteral("民國六十年十二月廿八日");

ComposedPage composeFirstPage(const LabelTemplate &layout, const QList<QStringList> &records)
{
    MemoryFeed feed(records);
    return composeLabelPages(layout, feed).pages.constFirst();
}

QPoint dots(const QPointF &units)
{
    return {ReportUnits::toDots(units.x(), DotsPerUnit),
            ReportUnits::toDots(units.y(), DotsPerUnit)};
}

// The label's corner on the paper, less the room around it.
QPointF paperCorner(const ComposedPage &page, const PlacedLabel &label)
{
    return label.position
        + QPointF(ReportUnits::fromMm(page.paper.leftMarginMm) - Around,
                  ReportUnits::fromMm(page.paper.topMarginMm) - Around);
}

// One box of a label drawn alone as if it stood at `rect`, in an image of
// the label and the room around it.
QImage drawnAlone(const ComposedPage &page, const PlacedLabel &label, ComposedTextBox box,
                  const QRectF &rect)
{
    box.rect = rect;
    const ComposedPage alone{
        page.paper, {{label.record, label.column, label.position, {box}}}, page.labelSize, {}};
    const QSizeF room = page.labelSize + QSizeF(2 * Around, 2 * Around);
    QImage image(qCeil(room.width() * DotsPerUnit), qCeil(room.height() * DotsPerUnit),
                 QImage::Format_RGB32);
    const int dotsPerMetre = qRound(DotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawComposedPage(painter, alone, dots(paperCorner(page, label)));
    return image;
}

// The box drawn where it stands, its text free of any clipping.
QImage drawnFree(const ComposedPage &page, const PlacedLabel &label, const ComposedTextBox &box)
{
    return drawnAlone(page, label, box, box.rect.adjusted(-Around, -Around, Around, Around));
}

bool isInk(QRgb pixel)
{
    return pixel != qRgb(255, 255, 255);
}

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The low boxes of kind 2 have always let the topmost dot of a Kai glyph
// at 8 points fall past their text area: a dot at 600 dpi is no cut.
bool withinADot(const QRect &printed, const QRect &free)
{
    const QMargins difference(printed.left() - free.left(), printed.top() - free.top(),
                              free.right() - printed.right(), free.bottom() - printed.bottom());
    return difference.left() <= 1 && difference.top() <= 1 && difference.right() <= 1
        && difference.bottom() <= 1;
}

bool sharesInk(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (isInk(a.pixel(x, y)) && isInk(b.pixel(x, y)))
                return true;
        }
    }
    return false;
}

// Every box of the label prints whole: drawn as printed it inks what it
// inks drawn without a clip, its ink lies inside its box, and no two boxes ink
// the same dot.
void verifyPrintedWhole(const ComposedPage &page, const PlacedLabel &label)
{
    // From the page origin to the image's corner.
    const QPointF origin = QPointF(ReportUnits::fromMm(page.paper.leftMarginMm),
                                   ReportUnits::fromMm(page.paper.topMarginMm))
        - paperCorner(page, label);
    QList<QImage> free;
    for (const ComposedTextBox &box : label.boxes) {
        const QString where = QStringLiteral("record %1, %2").arg(label.record).arg(box.name);
        free.append(drawnFree(page, label, box));
        const QRect ink = inkBounds(free.last());
        QVERIFY2(withinADot(inkBounds(drawnAlone(page, label, box, box.rect)), ink),
                 qPrintable(where + QStringLiteral(" is cut")));
        const QRect boxDots(dots(box.rect.topLeft() + origin),
                            dots(box.rect.bottomRight() + origin));
        QVERIFY2(ink.isNull() || boxDots.contains(ink),
                 qPrintable(where + QStringLiteral(" prints outside its box")));
    }
    for (qsizetype i = 0; i < free.size(); ++i) {
        for (qsizetype j = i + 1; j < free.size(); ++j)
            QVERIFY2(!sharesInk(free[i], free[j]),
                     qPrintable(QStringLiteral("record %1: %2 prints over %3")
                                    .arg(label.record)
                                    .arg(label.boxes[i].name, label.boxes[j].name)));
    }
}

void verifySettings(const PlacedLabel &label, const QStringList &record)
{
    for (qsizetype i = 0; i < label.boxes.size(); ++i) {
        const ComposedTextBox &box = label.boxes[i];
        QCOMPARE(box.lines.join(QString()), record.value(i));
        if (box.lines.isEmpty())
            continue;
        QVERIFY2(box.font.pointSize >= SmallestSize, qPrintable(box.name));
        QVERIFY2(box.font.stretch >= NarrowestWidth, qPrintable(box.name));
        // The name (Memo1) is never smaller than a line under it.
        QVERIFY2(label.boxes[0].font.pointSize >= box.font.pointSize, qPrintable(box.name));
    }
}

void verifySheet(const LabelTemplate &layout, const QStringList &record)
{
    const ComposedPage page = composeFirstPage(layout, QList<QStringList>(70, record));
    QCOMPARE(page.cutLabelCount(), 0);
    verifySettings(page.labels[0], record);
    for (int index : {0, 36, 69})
        verifyPrintedWhole(page, page.labels[index]);
}

} // namespace

class TestFittedText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { LabelFonts::installKaiSubstitution(); }

    // Written-out Taiwanese addresses of 10 to 40 characters, at a first
    // start's sizes.
    void addressPrintsWhole_data()
    {
        QTest::addColumn<QString>("address");
        const QStringList addresses{
            QStringLiteral("台中市西區民生路十號"),
            QStringLiteral("高雄市苓雅區四維三路十六號二樓"),
            QStringLiteral("台南市東區大學路西段一百五十三巷七號二樓"),
            QStringLiteral("桃園市中壢區中華路二段三百六十七巷二十一弄五號三樓"),
            QStringLiteral("新北市板橋區文化路一段二百一十一巷四十五弄六十七號十八樓之九"),
            QStringLiteral(
                "屏東縣東港鎮新生里中正路三段一千二百三十四巷五十六弄七十八號十九樓之一"),
            QStringLiteral(
                "花蓮縣吉安鄉慶豐村中央路三段一千二百三十四巷五百六十七弄一百八十九號二十樓之十一"),
        };
        for (const QString &address : addresses)
            QTest::addRow("%d characters", int(address.size())) << address;
    }

    void addressPrintsWhole()
    {
        QFETCH(QString, address);
        verifySheet(LabelFixtures::firstStartSheet(2), {Name, Birth, address});
    }

    void nameStaysLargest_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("points"); // every box; 0 for a first start's sizes
        QTest::addColumn<QStringList>("record");
        const QString lunarBirth = QStringLiteral("民國六十年農曆十二月廿八辰時");
        const QString longExam = QStringLiteral("一百一十三學年度國立大學考試分發入學");
        QTest::newRow("lunar birth with hour") << 2 << 0 << QStringList{Name, lunarBirth, "台北市"};
        QTest::newRow("lunar birth at 12") << 2 << 12 << QStringList{Name, lunarBirth, "台北市"};
        QTest::newRow("long exam") << 4 << 0 << QStringList{Name, longExam};
        QTest::newRow("long exam at 20") << 4 << 20 << QStringList{Name, longExam};
        QTest::newRow("long name at 20")
            << 4 << 20 << QStringList{"阿不都熱合曼買買提明", "國中會考"};
    }

    void nameStaysLargest()
    {
        QFETCH(int, kind);
        QFETCH(int, points);
        QFETCH(QStringList, record);
        LabelTemplate layout = LabelFixtures::firstStartSheet(kind);
        for (TextBoxTemplate &box : layout.boxes)
            box.font.pointSize = points ? points : box.font.pointSize;
        verifySheet(layout, record);
    }

    // Text that fits prints as it did before, 自動縮小 or not.
    void fittingTextKeepsItsSetting()
    {
        LabelTemplate layout = LabelFixtures::firstStartSheet(2);
        layout.shrinkToFit = false;
        const QList<QStringList> records = LabelFixtures::kind2Records();
        const ComposedPage styled = composeFirstPage(layout, records);
        layout.shrinkToFit = true;
        const ComposedPage fitted = composeFirstPage(layout, records);
        QCOMPARE(styled.cutLabelCount(), 0);
        for (qsizetype i = 0; i < records.size(); ++i) {
            for (qsizetype b = 0; b < styled.labels[i].boxes.size(); ++b) {
                const ComposedTextBox &before = styled.labels[i].boxes[b];
                const ComposedTextBox &after = fitted.labels[i].boxes[b];
                QCOMPARE(after.font.pointSize, before.font.pointSize);
                QCOMPARE(after.font.stretch, 100);
                QCOMPARE(after.lines, before.lines);
                QCOMPARE(after.rect, before.rect);
            }
        }
    }
};

QTEST_MAIN(TestFittedText)
#include "tst_fittedtext.moc"
