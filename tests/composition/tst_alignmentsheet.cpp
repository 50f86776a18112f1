// The alignment sheet written to a 600 dpi PDF and read back with
// pdftotext: every record number stands at its label's centre, for every
// kind and for margins that move the grid or push its last row off; its
// scales and what to do with them; and drawn at 300 dpi, no ink where
// printers cannot print.
#include "composition/alignmentsheet.h"
#include "composition/labelfonts.h"
#include "composition/pageoutput.h"
#include "composition/reportunits.h"
#include "tests/common/pdfwords.h"
#include "tests/composition/labelfixtures.h"

#include "composition/pagedrawing.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Centre of label `record` computed from the band as stored: five columns a
// column pitch apart, rows a band height apart, from the margins.
QPointF labelCentreMm(const LabelTemplate &layout, int record)
{
    const MasterDataBand &band = layout.masterData1;
    const QPointF centre((record - 1) % band.columns * band.columnPitch() + band.columnWidth / 2,
                         (record - 1) / band.columns * band.height + band.height / 2);
    return QPointF(layout.page1.leftMarginMm + ReportUnits::toMm(centre.x()),
                   layout.page1.topMarginMm + ReportUnits::toMm(centre.y()));
}

QImage render(const ComposedPage &page, int dotsPerInch)
{
    QImage image(qRound(210 / 25.4 * dotsPerInch), qRound(297 / 25.4 * dotsPerInch),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    drawComposedPage(painter, page);
    return image;
}

// The bounds of every pixel that is not white.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestAlignmentSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The words of the alignment sheet of `layout` written to a PDF.
    QList<PdfWord> printedWords(const LabelTemplate &layout, const QString &name) const
    {
        const QString pdf = m_dir.filePath(name);
        QFile out(pdf);
        if (!out.open(QIODevice::WriteOnly)
            || !writeSheetsPdf(out, composeAlignmentSheet(layout).pages, {}).done())
            return {};
        out.close();
        return pdfWords(pdf);
    }

private Q_SLOTS:
    void initTestCase() { LabelFonts::installKaiSubstitution(); }

    void numbersAtLabelCentres_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("left");
        QTest::addColumn<int>("labels");
        for (int kind = 1; kind <= 4; ++kind)
            QTest::addRow("kind %d", kind) << kind << 2.0 << 5.0 << 70;
        QTest::newRow("kind 2 moved") << 2 << 3.0 << 6.5 << 70;
        QTest::newRow("kind 3, last row off the sheet") << 3 << 3.41 << 4.0 << 65;
    }

    void numbersAtLabelCentres()
    {
        QFETCH(int, kind);
        QFETCH(double, top);
        QFETCH(double, left);
        QFETCH(int, labels);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext is missing: scripts/setup.sh installs poppler-utils");
        const LabelTemplate layout = LabelFixtures::prepared(kind, top, left);
        const Composition sheet = composeAlignmentSheet(layout);
        QCOMPARE(sheet.status, CompositionStatus::Composed);
        QCOMPARE(sheet.pages.size(), 1);
        QCOMPARE(sheet.pages.first().labels.size(), labels);

        const QString pdf =
            m_dir.filePath(QStringLiteral("alignment%1.pdf").arg(QTest::currentDataTag()));
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(writeSheetsPdf(out, sheet.pages, {}).done());
        out.close();

        // The scales' figures 1 to 3 stand elsewhere: of the words that read
        // as a record's number, the one nearest its label's centre.
        QMultiHash<QString, QPointF> centres;
        for (const PdfWord &word : pdfWords(pdf))
            centres.insert(word.text, word.box.center());
        for (int record = 1; record <= labels; ++record) {
            const QString number = QString::number(record);
            QVERIFY2(centres.contains(number), qPrintable(number));
            const QPointF expected = labelCentreMm(layout, record);
            const QList<QPointF> found = centres.values(number);
            const QPointF nearest = *std::min_element(
                found.cbegin(), found.cend(), [&](const QPointF &a, const QPointF &b) {
                    return QLineF(a, expected).length() < QLineF(b, expected).length();
                });
            const QPointF offset = nearest - expected;
            QVERIFY2(qAbs(offset.x()) < 0.1 && qAbs(offset.y()) < 0.1,
                     qPrintable(QStringLiteral("%1 off by %2, %3 mm")
                                    .arg(number)
                                    .arg(offset.x())
                                    .arg(offset.y())));
        }
        QVERIFY(!centres.contains(QString::number(labels + 1)));
    }

    // Printers leave a band of 3 to 5 mm along the paper's edges blank: no
    // mark of the sheet comes nearer an edge than 4 mm, whatever the margins.
    void inkStaysFourMillimetresInside_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("left");
        QTest::newRow("stored margins") << 2.0 << 5.0;
        QTest::newRow("no margins") << 0.0 << 0.0;
        QTest::newRow("last row off the sheet") << 3.41 << 4.0;
        QTest::newRow("moved right and down") << 6.0 << 9.5;
    }

    void inkStaysFourMillimetresInside()
    {
        QFETCH(double, top);
        QFETCH(double, left);
        const ComposedPage sheet =
            composeAlignmentSheet(LabelFixtures::prepared(1, top, left)).pages.constFirst();
        constexpr int DotsPerInch = 300;
        const QImage image = render(sheet, DotsPerInch);
        const auto dotsAt = [](double mm) { return mm * DotsPerInch / 25.4; };
        constexpr double inset = 4;
        const QRect allowed(QPoint(std::floor(dotsAt(inset)), std::floor(dotsAt(inset))),
                            QPoint(std::ceil(dotsAt(210 - inset)), std::ceil(dotsAt(297 - inset))));
        const QRect ink = inkBounds(image);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(allowed.contains(ink),
                 qPrintable(QStringLiteral("ink from %1, %2 to %3, %4 mm")
                                .arg(ink.left() * 25.4 / DotsPerInch)
                                .arg(ink.top() * 25.4 / DotsPerInch)
                                .arg((ink.right() + 1) * 25.4 / DotsPerInch)
                                .arg((ink.bottom() + 1) * 25.4 / DotsPerInch)));
    }

    // A scale lies across the top edge of row 8 in every column and across
    // the left edge of column 3 in every row, where stickers meet stickers;
    // each has its 0 on the edge, its figures -3 to 3 a millimetre apart
    // beside it and its unit.
    void scalesAcrossRowEightAndColumnThree()
    {
        const LabelTemplate layout = LabelFixtures::prepared(1);
        const QList<PdfWord> words = printedWords(layout, QStringLiteral("scales.pdf"));
        if (words.isEmpty())
            QFAIL("pdftotext is missing: scripts/setup.sh installs poppler-utils");
        const auto printed = [&](const QString &text) {
            QList<QPointF> centres;
            for (const PdfWord &word : words) {
                if (word.text == text)
                    centres.append(word.box.center());
            }
            return centres;
        };
        const MasterDataBand &band = layout.masterData1;
        const double rowEightTop = 2 + ReportUnits::toMm(7 * band.height);
        const double columnThreeLeft = 5 + ReportUnits::toMm(2 * band.columnPitch());
        int acrossRowEight = 0;
        int acrossColumnThree = 0;
        for (const QPointF &zero : printed(QStringLiteral("0"))) {
            const bool downward = std::abs(zero.y() - rowEightTop) < 0.2;
            QVERIFY(downward || std::abs(zero.x() - columnThreeLeft) < 0.2);
            (downward ? acrossRowEight : acrossColumnThree) += 1;
            for (int figure = -3; figure <= 3; ++figure) {
                const QList<QPointF> found = printed(QString::number(figure));
                QVERIFY2(std::any_of(found.cbegin(), found.cend(),
                                     [&](const QPointF &at) {
                                         const QPointF off = at - zero;
                                         const double along = downward ? off.y() : off.x();
                                         const double across = downward ? off.x() : off.y();
                                         return std::abs(along - figure) < 0.2
                                             && std::abs(across) < 7;
                                     }),
                         qPrintable(QString::number(figure)));
            }
        }
        QCOMPARE(acrossRowEight, 5);
        QCOMPARE(acrossColumnThree, 14);
        QCOMPARE(printed(QStringLiteral("mm")).size(), 5 + 14);
    }

    // One line says which margin each scale's reading goes to, and how, in
    // the words of the margin dialog and the preview.
    void saysWhatToDoWithTheReadings()
    {
        const QList<PdfWord> words =
            printedWords(LabelFixtures::prepared(3), QStringLiteral("instruction.pdf"));
        QString text;
        for (const PdfWord &word : words)
            text += word.text;
        QVERIFY2(text.contains(QStringLiteral(
                     "貼紙邊緣落在刻度上的數字：第8列上緣的加到「上邊界」，第3欄左緣的加到「左"
                     "邊界」（負數即減少），在「調整邊界」改好後再印一次。")),
                 qPrintable(text));
    }

    void noRoomForARow()
    {
        QCOMPARE(composeAlignmentSheet(LabelFixtures::prepared(2, 290)).status,
                 CompositionStatus::NoRowFits);
    }
};

QTEST_MAIN(TestAlignmentSheet)
#include "tst_alignmentsheet.moc"
