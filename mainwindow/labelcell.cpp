/*
 * A frame drawn as one label cell of the grid. It paints its own lines of text in the tooltip
 * colours, with a highlight behind each line while selected. A mark gives it a tinted fill and an
 * inner border. setLines, and clearing the mark, drop the selection. selectAll sets it, and
 * focusTop only clears it. A left click released inside the cell emits clicked with the cell's
 * number. The cell never takes focus or shows a context menu.
 */
#include "mainwindow/labelcell.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The mark's border is 2 pixels wide. The rectangle is inset by half of that, so the whole pen
// stays inside contentsRect.
constexpr int MarkWidth = 2;
// Between the frame and the text, as a text document's margin.
constexpr int TextMargin = 2;

// The cell background with a tint of the selection colour: the text stays
// as readable as on a plain cell.
QColor tinted(const QColor &base, const QColor &tint)
{
    // The tint is a 25% mix. For example, base (1, 1, 1) with tint (0, 0.47, 0.84) gives (0.75,
    // 0.8675, 0.96).
    constexpr double share = 0.25;
    return QColor::fromRgbF(float(base.redF() * (1 - share) + tint.redF() * share),
                            float(base.greenF() * (1 - share) + tint.greenF() * share),
                            float(base.blueF() * (1 - share) + tint.blueF() * share));
}

} // namespace

LabelCell::LabelCell(int number, QWidget *parent)
    : QFrame(parent)
    , m_number(number)
{
    // MainWindow::cellNamed finds a cell by this "mmo" + number name.
    setObjectName(QStringLiteral("mmo%1").arg(number));
    setAccessibleDescription(QStringLiteral("第 %1 個標籤").arg(number));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // paintEvent fills the whole rectangle first, so Qt need not clear behind the cell.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
}

QString LabelCell::line(int index) const
{
    // An index out of range gives an empty string, for example line(2) on a cell with one line.
    return index >= 0 && index < m_lines.size() ? m_lines[index] : QString();
}

bool LabelCell::hasText() const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const QString &line) { return !line.isEmpty(); });
}

void LabelCell::setLines(const QStringList &lines)
{
    // The early return happens only when the lines are unchanged and the cell is not selected. A
    // selected cell given the same lines still goes on, so its selection is cleared.
    if (lines == m_lines && !m_selected)
        return;
    m_lines = lines;
    m_selected = false;
    // What a screen reader reads out, as the cell draws its text itself:
    // the lines that hold something.
    QStringList spoken = lines;
    // removeAll(QString()) also removes empty strings, so {"王", "", "x"} is read as "王\nx".
    spoken.removeAll(QString());
    setAccessibleName(spoken.join(u'\n'));
    update();
}

void LabelCell::focusTop()
{
    if (!m_selected)
        return;
    m_selected = false;
    update();
}

void LabelCell::selectAll()
{
    m_selected = true;
    update();
}

void LabelCell::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // Releasing after dragging off the cell emits nothing, as with a push button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(m_number);
}

void LabelCell::setMark(Mark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    // A found label's selection lasts while it is the current cell.
    if (mark == Mark::None)
        m_selected = false;
    update();
}

void LabelCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor base = palette().color(QPalette::Base);
    painter.fillRect(
        rect(), m_mark == Mark::None ? base : tinted(base, palette().color(QPalette::Highlight)));
    paintLines(painter);
    // The frame is drawn after the fill and the text, so neither covers it.
    drawFrame(&painter);
    if (m_mark == Mark::None)
        return;
    const QColor edge = m_mark == Mark::Current ? palette().color(QPalette::Highlight)
                                                : palette().color(QPalette::Mid);
    painter.setPen(QPen(edge, MarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The 1-pixel inset on each side is half of MarkWidth, so the square line lies within
    // contentsRect.
    painter.drawRect(
        QRectF(contentsRect())
            .adjusted(MarkWidth / 2.0, MarkWidth / 2.0, -MarkWidth / 2.0, -MarkWidth / 2.0));
}

void LabelCell::paintLines(QPainter &painter) const
{
    const QRect area = contentsRect();
    // Long lines are clipped to the contents so they never paint over the frame. The clip is
    // turned off at the end because drawFrame paints outside contentsRect.
    painter.setClipRect(area);
    painter.setPen(palette().color(m_selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics(font());
    QPoint at = area.topLeft() + QPoint(TextMargin, TextMargin);
    for (const QString &text : m_lines) {
        // Drawing stops once a line's top reaches the bottom. A line that fits only partly is
        // still drawn and cut by the clip.
        if (at.y() >= area.bottom())
            break;
        if (m_selected)
            painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())),
                             palette().color(QPalette::Highlight));
        // drawText takes the baseline, so y is the line's top plus the font's ascent.
        painter.drawText(at.x(), at.y() + metrics.ascent(), text);
        at.ry() += metrics.height();
    }
    painter.setClipping(false);
}
