// The alignment sheet used as the README tells: printed by a printer that
// puts everything a little off, laid over a sheet of stickers, read on its
// scales where the stickers' edges fall, each reading added to its margin,
// and printed again. The second print lies within 0.2 mm of the stickers.
// The readings come from the drawn page alone: the ticks from its pixels at
// 600 dpi, their values from the figures in its PDF.
#include "composition/alignmentsheet.h"
#include "composition/labelfonts.h"
#include "composition/pagedrawing.h"
#include "composition/pageoutput.h"
#include "composition/reportunits.h"
#include "tests/common/pdfwords.h"
#include "tests/composition/labelfixtures.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

constexpr int DotsPerInch = 600;
constexpr double DotsPerMm = DotsPerInch / 25.4;
// What a person reads between ticks half a millimetre apart.
constexpr double ReadingStepMm = 0.25;

int dots(double millimetres)
{
    return int(std::lround(millimetres * DotsPerMm));
}

// The stickers of a label sheet lie where the template puts them at its
// stored margins: the edges the scales are laid across are the top edge of
// row 8 and the left edge of column 3.
struct StickerEdges {
    double rowTopMm;
    double columnLeftMm;
    double rowMiddleMm; // of row 8
    double columnMiddleMm; // of column 3
};

StickerEdges stickerEdges()
{
    const ReportPage &paper = sheetPaper();
    const MasterDataBand &band = labelBand();
    const double top = paper.topMarginMm + ReportUnits::toMm(7 * band.height);
    const double left = paper.leftMarginMm + ReportUnits::toMm(2 * band.columnPitch());
    return {top, left, top + ReportUnits::toMm(band.height / 2),
            left + ReportUnits::toMm(band.columnWidth / 2)};
}

// A printer that puts everything `shiftMm` away from where it was sent.
class Printer
{
public:
    Printer(QPointF shiftMm, QString folder)
        : m_shift(dots(shiftMm.x()), dots(shiftMm.y()))
        , m_folder(std::move(folder))
    { }

    // The sheet printed: the words on it, as a PDF of it reads.
    QList<PdfWord> words(const ComposedPage &sheet) const
    {
        const QString path = QStringLiteral("%1/print%2.pdf").arg(m_folder).arg(++m_prints);
        {
            QPdfWriter writer(path);
            writer.setResolution(DotsPerInch);
            writer.setPageLayout(fullPageLayout(sheet.paper));
            QPainter painter(&writer);
            drawComposedPage(painter, sheet, -m_shift);
        }
        return pdfWords(path);
    }

    // The part `windowMm` of the paper as printed, at 600 dpi.
    QImage window(const ComposedPage &sheet, const QRectF &windowMm) const
    {
        const QRect area(QPoint(dots(windowMm.left()), dots(windowMm.top())),
                         QPoint(dots(windowMm.right()), dots(windowMm.bottom())));
        QImage image(area.size(), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(DotsPerMm * 1000));
        image.setDotsPerMeterY(qRound(DotsPerMm * 1000));
        image.fill(Qt::white);
        QPainter painter(&image);
        drawComposedPage(painter, sheet, area.topLeft() - m_shift);
        return image;
    }

private:
    QPoint m_shift;
    QString m_folder;
    mutable int m_prints = 0;
};

enum class Reading { Downward, Rightward };

// One printed scale seen through a window of the paper: positions along the
// scale and across it, in dots of the window.
class PrintedScale
{
public:
    PrintedScale(QImage image, QPoint originDots, Reading reading)
        : m_image(std::move(image))
        , m_origin(originDots)
        , m_downward(reading == Reading::Downward)
    { }

    int length() const { return m_downward ? m_image.height() : m_image.width(); }
    int breadth() const { return m_downward ? m_image.width() : m_image.height(); }
    bool ink(int along, int across) const
    {
        if (across < 0 || across >= breadth() || along < 0 || along >= length())
            return false;
        const QPoint at = m_downward ? QPoint(across, along) : QPoint(along, across);
        return m_image.pixel(at) != qRgb(255, 255, 255);
    }
    double alongMm(double along) const
    {
        return (along + (m_downward ? m_origin.y() : m_origin.x())) / DotsPerMm;
    }
    int acrossDots(double acrossMm) const
    {
        return dots(acrossMm) - (m_downward ? m_origin.x() : m_origin.y());
    }

    // The spine: of the lines along the scale near `nearMm` across it, the
    // one with the longest unbroken run of ink.
    int spine(double nearMm) const
    {
        int best = -1;
        int bestRun = 0;
        for (int across = acrossDots(nearMm) - dots(0.5); across <= acrossDots(nearMm) + dots(0.5);
             ++across) {
            int run = 0;
            for (int along = 0; along < length(); ++along) {
                run = ink(along, across) ? run + 1 : 0;
                if (run > bestRun) {
                    bestRun = run;
                    best = across;
                }
            }
        }
        return best;
    }

    // The ticks crossing the spine, in millimetres from the paper corner
    // along the scale, in order.
    QList<double> ticks(int spine) const
    {
        constexpr int Reach = 5; // dots each side of the spine, within the shortest tick
        QList<double> found;
        int runStart = -1;
        for (int along = 0; along <= length(); ++along) {
            const bool crossing = ink(along, spine - Reach) && ink(along, spine + Reach);
            if (crossing && runStart < 0)
                runStart = along;
            if (!crossing && runStart >= 0) {
                found.append(alongMm((runStart + along - 1) / 2.0));
                runStart = -1;
            }
        }
        return found;
    }

private:
    QImage m_image;
    QPoint m_origin;
    bool m_downward;
};

// A figure printed beside a tick: its value and its place along the scale.
struct Figure {
    int value;
    double alongMm;
};

// What the scale reads at `edgeMm` along it: the ticks take their values
// from the figures beside them, the ticks between figures are counted off
// evenly, and the edge is read between the two ticks around it. Nothing
// when the edge lies off the scale or a figure stands by no tick.
std::optional<double> readAt(const QList<double> &ticks, const QList<Figure> &figures,
                             double edgeMm)
{
    QList<std::optional<double>> values(ticks.size());
    for (const Figure &figure : figures) {
        const auto nearest =
            std::min_element(ticks.cbegin(), ticks.cend(), [&](double a, double b) {
                return std::abs(a - figure.alongMm) < std::abs(b - figure.alongMm);
            });
        if (nearest == ticks.cend() || std::abs(*nearest - figure.alongMm) > 0.2)
            return std::nullopt;
        values[nearest - ticks.cbegin()] = figure.value;
    }
    qsizetype previous = -1;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!values[i])
            continue;
        for (qsizetype between = previous + 1; previous >= 0 && between < i; ++between)
            values[between] = *values[previous]
                + (*values[i] - *values[previous]) * double(between - previous) / (i - previous);
        previous = i;
    }
    for (qsizetype i = 0; i + 1 < ticks.size(); ++i) {
        if (edgeMm < ticks[i] || edgeMm > ticks[i + 1] || !values[i] || !values[i + 1])
            continue;
        const double part = (edgeMm - ticks[i]) / (ticks[i + 1] - ticks[i]);
        return *values[i] + (*values[i + 1] - *values[i]) * part;
    }
    return std::nullopt;
}

// The word `text` nearest `point` (millimetres) among `words`.
std::optional<PdfWord> nearestWord(const QList<PdfWord> &words, const QString &text,
                                   const QPointF &point)
{
    std::optional<PdfWord> nearest;
    for (const PdfWord &word : words) {
        if (word.text == text
            && (!nearest
                || QLineF(word.box.center(), point).length()
                    < QLineF(nearest->box.center(), point).length()))
            nearest = word;
    }
    return nearest;
}

// The figures of numbers within `acrossMm` ± 4 mm across the scale.
QList<Figure> figuresBeside(const QList<PdfWord> &words, Reading reading, double acrossMm)
{
    static const QRegularExpression Number(QStringLiteral("^[+-]?\\d$"));
    QList<Figure> figures;
    for (const PdfWord &word : words) {
        const QPointF centre = word.box.center();
        const double across = reading == Reading::Downward ? centre.x() : centre.y();
        if (Number.match(word.text).hasMatch() && std::abs(across - acrossMm) < 4)
            figures.append(
                {word.text.toInt(), reading == Reading::Downward ? centre.y() : centre.x()});
    }
    return figures;
}

// A person reading one scale of a print: finds the scale by its unit near
// `nearMm`, looks through `windowMm` and reads where the sticker's edge
// `edgeMm` falls on it.
std::optional<double> readScale(const Printer &printer, const ComposedPage &sheet,
                                const QList<PdfWord> &words, Reading reading, const QPointF &nearMm,
                                double edgeMm)
{
    const std::optional<PdfWord> unit = nearestWord(words, QStringLiteral("mm"), nearMm);
    if (!unit)
        return std::nullopt;
    const QPointF unitAt = unit->box.center();
    const bool downward = reading == Reading::Downward;
    const double acrossMm = downward ? unitAt.x() : unitAt.y();
    const QRectF windowMm = downward ? QRectF(acrossMm - 3, edgeMm - 7, 6, 14)
                                     : QRectF(edgeMm - 7, acrossMm - 3, 14, 6);
    const PrintedScale scale(printer.window(sheet, windowMm),
                             QPoint(dots(windowMm.left()), dots(windowMm.top())), reading);
    const int spine = scale.spine(acrossMm);
    const QList<Figure> figures = figuresBeside(words, reading, acrossMm);
    QList<Figure> inWindow;
    for (const Figure &figure : figures) {
        if (std::abs(figure.alongMm - edgeMm) < 7)
            inWindow.append(figure);
    }
    return readAt(scale.ticks(spine), inWindow, edgeMm);
}

struct Readings {
    std::optional<double> top;
    std::optional<double> left;
};

// Both readings of one print at `margins` (top, left).
Readings readPrint(const Printer &printer, QPointF margins)
{
    const Composition composed =
        composeAlignmentSheet(LabelFixtures::prepared(1, margins.x(), margins.y()));
    const ComposedPage &sheet = composed.pages.constFirst();
    const QList<PdfWord> words = printer.words(sheet);
    const StickerEdges edges = stickerEdges();
    return {readScale(printer, sheet, words, Reading::Downward,
                      QPointF(edges.columnMiddleMm, edges.rowTopMm), edges.rowTopMm),
            readScale(printer, sheet, words, Reading::Rightward,
                      QPointF(edges.columnLeftMm, edges.rowMiddleMm), edges.columnLeftMm)};
}

double roundedAsRead(double reading)
{
    return std::round(reading / ReadingStepMm) * ReadingStepMm;
}

} // namespace

class TestAlignmentReading : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        LabelFonts::installKaiSubstitution();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext is missing: scripts/setup.sh installs poppler-utils");
    }

    void withinAFifthOfAMillimetreInTwoTries_data()
    {
        QTest::addColumn<QPointF>("shiftMm"); // right, down
        QTest::newRow("1.5 mm right, 1 mm up") << QPointF(1.5, -1);
        QTest::newRow("2.2 mm left, 0.7 mm down") << QPointF(-2.2, 0.7);
        QTest::newRow("0.3 mm right, 0.4 mm up") << QPointF(0.3, -0.4);
        QTest::newRow("0.6 mm left, 0.15 mm down") << QPointF(-0.6, 0.15);
        QTest::newRow("2.8 mm right, 2.6 mm down") << QPointF(2.8, 2.6);
        QTest::newRow("in place") << QPointF(0, 0);
    }

    void withinAFifthOfAMillimetreInTwoTries()
    {
        QFETCH(QPointF, shiftMm);
        const Printer printer(shiftMm, m_dir.path());
        const QPointF stored(sheetPaper().topMarginMm, sheetPaper().leftMarginMm);

        const Readings first = readPrint(printer, stored);
        QVERIFY2(first.top && first.left, "the stickers' edges fall on no scale");
        const QPointF adjusted =
            stored + QPointF(roundedAsRead(*first.top), roundedAsRead(*first.left));

        const Readings second = readPrint(printer, adjusted);
        QVERIFY(second.top && second.left);
        QVERIFY2(std::abs(*second.top) <= 0.2 && std::abs(*second.left) <= 0.2,
                 qPrintable(QStringLiteral("first read %1 and %2 mm, then off by %3 and %4 mm")
                                .arg(*first.top)
                                .arg(*first.left)
                                .arg(*second.top)
                                .arg(*second.left)));
    }
};

QTEST_MAIN(TestAlignmentReading)
#include "tst_alignmentreading.moc"
