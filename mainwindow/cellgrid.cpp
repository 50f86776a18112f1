/*
 * Lays out SheetPage::CellCount LabelCell children by SheetPage's row and column, and tracks one
 * current cell by number while the grid itself keeps the keyboard focus. Clicks, arrows, Home and
 * End all go through setCurrentCell, which clamps the number, repaints the marks and announces the
 * cell for accessibility. Other keys, committed input-method text and the context menu, built on
 * first use, become request signals; the owner acts on them.
 */
#include "mainwindow/cellgrid.h"

#include "mainwindow/gridzoom.h"
#include "mainwindow/labelcell.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

CellGrid::CellGrid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlgrid"));
    // StrongFocus lets both Tab and a click give the grid focus, which the keys and input methods
    // need.
    setFocusPolicy(Qt::StrongFocus);
    // Input methods (注音, 倉頡) commit their text here.
    setAttribute(Qt::WA_InputMethodEnabled);
    // zoom() scales this size by the same ratio as the cells, so it has to start matched to the
    // unzoomed cells.
    resize(754, 705);
    QFont cellFont = font();
    cellFont.setPointSize(m_fontPoints);
    // Cells are numbered from 1, and cell n is kept at m_cells[n - 1], as cell() and contents()
    // expect.
    for (int n = 1; n <= SheetPage::CellCount; ++n) {
        auto *memo = new LabelCell(n, this);
        memo->setFont(cellFont);
        memo->setGeometry(SheetPage::cellColumn(n) * CellWidth, SheetPage::cellRow(n) * CellHeight,
                          CellWidth, CellHeight);
        // The cell becomes current before the focus moves, so focusInEvent marks and announces the
        // new cell, not the old one.
        connect(memo, &LabelCell::clicked, this, [this](int number) {
            setCurrentCell(number);
            setFocus(Qt::MouseFocusReason);
            Q_EMIT cellClicked(number);
        });
        m_cells[n - 1] = memo;
    }
    // Until the grid gets focus, cell 1 shows the inactive current mark.
    updateMark();
}

// The keys shown are those the grid takes; the menu registers none of its
// own, so a key pressed while it is open cannot mean two things.
void CellGrid::buildMenu()
{
    m_menu = new QMenu(this);
    // NativeText shows the key as the platform spells it. An empty sequence, as for 清除本頁, leaves
    // the item's text bare.
    const auto add = [this](const QString &text, const QKeySequence &key, auto request) {
        QAction *action = m_menu->addAction(text);
        if (!key.isEmpty())
            action->setText(text + u'\t' + key.toString(QKeySequence::NativeText));
        connect(action, &QAction::triggered, this, request);
    };
    add(QStringLiteral("編輯(&E)"), QKeySequence(Qt::Key_Enter),
        [this] { Q_EMIT openRequested(QString()); });
    m_menu->addSeparator();
    add(QStringLiteral("複製(&C)"), QKeySequence::Copy, [this] { Q_EMIT copyRequested(); });
    add(QStringLiteral("剪下(&T)"), QKeySequence::Cut, [this] { Q_EMIT cutRequested(); });
    add(QStringLiteral("貼上(&P)"), QKeySequence::Paste, [this] { Q_EMIT pasteRequested(); });
    add(QStringLiteral("清除(&D)"), QKeySequence(Qt::Key_Delete),
        [this] { Q_EMIT clearRequested(); });
    m_menu->addSeparator();
    add(QStringLiteral("插入空白標籤(&I)"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
        [this] { Q_EMIT insertRequested(); });
    add(QStringLiteral("刪除並上移(&U)"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
        [this] { Q_EMIT removeRequested(); });
    m_menu->addSeparator();
    add(QStringLiteral("清除本頁(&A)"), QKeySequence(), [this] { Q_EMIT clearPageRequested(); });
}

void CellGrid::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint at = event->globalPos();
    // A mouse click between cells hits no LabelCell and opens no menu. From the keyboard, the menu
    // opens at the centre of the current cell, mapped to screen coordinates.
    if (event->reason() == QContextMenuEvent::Mouse) {
        const auto *clicked = qobject_cast<LabelCell *>(childAt(event->pos()));
        if (!clicked)
            return;
        setCurrentCell(clicked->number());
    } else {
        at = mapToGlobal(cell(m_current)->geometry().center());
    }
    // Taking focus switches the mark to Current and announces the cell, as a click on a cell does.
    setFocus(Qt::MouseFocusReason);
    event->accept();
    // Built on first use: the start does not wait for it.
    if (!m_menu)
        buildMenu();
    m_menu->popup(at);
}

LabelCell *CellGrid::cell(int number) const
{
    // Any other number gives null. m_current is only ever set through the clamp, so
    // cell(m_current) is never null.
    return number >= 1 && number <= SheetPage::CellCount ? m_cells[number - 1] : nullptr;
}

SheetPage::Cells CellGrid::contents() const
{
    SheetPage::Cells cells;
    for (int i = 0; i < SheetPage::CellCount; ++i)
        cells[i] = m_cells[i]->lines();
    return cells;
}

void CellGrid::setContents(const SheetPage::Cells &cells)
{
    for (int i = 0; i < SheetPage::CellCount; ++i) {
        m_cells[i]->setLines(cells[i]);
        m_cells[i]->focusTop();
    }
}

// Each call scales the present geometry and font, so zooms compound. m_fontPoints carries the
// scaled size that every cell is given.
void CellGrid::zoom(int numerator, int denominator)
{
    m_fontPoints = GridZoom::scaleFontPoints(m_fontPoints, numerator, denominator);
    for (LabelCell *memo : m_cells) {
        memo->setGeometry(GridZoom::scaleRect(memo->geometry(), numerator, denominator));
        QFont cellFont = memo->font();
        cellFont.setPointSize(m_fontPoints);
        memo->setFont(cellFont);
    }
    resize(GridZoom::scaleSize(size(), numerator, denominator));
}

void CellGrid::setCurrentCell(int number)
{
    // Out-of-range numbers are pulled to the nearest end: 0 gives 1, and anything above
    // SheetPage::CellCount gives CellCount.
    m_current = std::clamp(number, 1, SheetPage::CellCount);
    updateMark();
    updateMicroFocus();
    announceCurrentCell();
}

// The grid keeps the focus while the current cell moves, so a screen reader
// is told of each cell as if it had taken the focus itself.
void CellGrid::announceCurrentCell()
{
    // Without focus nothing is announced; focusInEvent announces the current cell once focus
    // arrives.
    if (!hasFocus())
        return;
    QAccessibleEvent moved(cell(m_current), QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
}

void CellGrid::updateMark()
{
    // Only the current cell is marked, and which mark it gets depends on focus; every other cell
    // is reset to None.
    const LabelCell::Mark mark =
        hasFocus() ? LabelCell::Mark::Current : LabelCell::Mark::CurrentInactive;
    for (LabelCell *memo : m_cells)
        memo->setMark(memo->number() == m_current ? mark : LabelCell::Mark::None);
}

void CellGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    updateMark();
    announceCurrentCell();
}

void CellGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateMark();
}

bool CellGrid::moveByKey(const QKeyEvent *event)
{
    const int row = SheetPage::cellRow(m_current);
    const int column = SheetPage::cellColumn(m_current);
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Row and column are clamped separately and the cell is numbered row by row from 1, so moves
    // stop at the edges instead of wrapping. Left at column 0 gives at(row, -1), which clamps back
    // to column 0, the same cell. Ctrl+Home and Ctrl+End go to the first and last cell.
    const auto at = [](int r, int c) {
        return std::clamp(r, 0, SheetPage::Rows - 1) * SheetPage::Columns
            + std::clamp(c, 0, SheetPage::Columns - 1) + 1;
    };
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentCell(at(row, column - 1));
        return true;
    case Qt::Key_Right:
        setCurrentCell(at(row, column + 1));
        return true;
    case Qt::Key_Up:
        setCurrentCell(at(row - 1, column));
        return true;
    case Qt::Key_Down:
        setCurrentCell(at(row + 1, column));
        return true;
    case Qt::Key_Home:
        setCurrentCell(control ? 1 : at(row, 0));
        return true;
    case Qt::Key_End:
        setCurrentCell(control ? SheetPage::CellCount : at(row, SheetPage::Columns - 1));
        return true;
    default:
        return false;
    }
}

bool CellGrid::requestByKey(const QKeyEvent *event)
{
    // Before the clipboard keys: some platforms copy on Ctrl+Insert too.
    const bool controlOnly = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // Masking KeypadModifier lets the keypad's Insert and Delete count. After the clipboard keys,
    // any other key with Ctrl, Alt or Meta is left unhandled, so only plain keys reach the
    // branches below. Space is named before the typed-text test, so it opens the cell with no text
    // rather than with a space.
    if (controlOnly && event->key() == Qt::Key_Insert)
        Q_EMIT insertRequested();
    else if (controlOnly && event->key() == Qt::Key_Delete)
        Q_EMIT removeRequested();
    else if (event->matches(QKeySequence::Copy))
        Q_EMIT copyRequested();
    else if (event->matches(QKeySequence::Cut))
        Q_EMIT cutRequested();
    else if (event->matches(QKeySequence::Paste))
        Q_EMIT pasteRequested();
    else if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    else if (event->key() == Qt::Key_PageDown)
        Q_EMIT pageTurnRequested(1);
    else if (event->key() == Qt::Key_PageUp)
        Q_EMIT pageTurnRequested(-1);
    else if (event->key() == Qt::Key_Delete)
        Q_EMIT clearRequested();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
             || event->key() == Qt::Key_F2 || event->key() == Qt::Key_Space)
        Q_EMIT openRequested(QString());
    else if (!event->text().isEmpty() && event->text().front().isPrint())
        Q_EMIT openRequested(event->text());
    else
        return false;
    // Each branch that gets here emitted a signal, so the key counts as handled.
    return true;
}

void CellGrid::keyPressEvent(QKeyEvent *event)
{
    // Movement is tried first. A key that neither function takes goes to QWidget, which ignores
    // it, and the event then passes on to the parent.
    if (moveByKey(event) || requestByKey(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void CellGrid::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text opens the cell; preedit text shown during composition does not. The
    // event is accepted either way.
    if (!event->commitString().isEmpty())
        Q_EMIT openRequested(event->commitString());
    event->accept();
}

QVariant CellGrid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        // The candidate window opens beside the current cell.
        return cell(m_current)->geometry();
    default:
        return QWidget::inputMethodQuery(query);
    }
}
