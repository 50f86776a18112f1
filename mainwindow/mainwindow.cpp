#include "mainwindow/mainwindow.h"

#include "document/pagedocument.h"
#include "editing/labeldialog.h"
#include "editing/stylepanel.h"
#include "frontend/damagedfilenotice.h"
#include "frontend/usermessages.h"
#include "ini/inidocument.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/gridzoom.h"
#include "mainwindow/kindthumbnail.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/labelediting.h"
#include "mainwindow/pagenumber.h"
#include "mainwindow/splashwindow.h"
#include "mainwindow/supportwindow.h"
#include "mainwindow/windowplacement.h"
#include "printrun/printrun.h"
#include "sheet/labelkinds.h"
#include "sheet/sheetpage.h"
#include "sheet/sysini.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_activated)
        startUp();
    // A window manager that keeps a new window in the background (focus
    // stealing prevention) must not leave the first page unloaded.
    if (event->type() == QEvent::Show && !m_activated)
        QTimer::singleShot(0, this, [this] {
            if (!m_activated)
                startUp();
        });
    return QWidget::event(event);
}

void MainWindow::startUp()
{
    // Later activations (after a dialog, or another program) do nothing.
    m_activated = true;
    if (m_splash) {
        m_splash->show();
        m_splash->repaint(); // seen while the first page loads
    }
    loadPage();
    WindowPlacement::fitAndCentre(this, StartSize);
    focusGrid();
    tellInterruptedFill();
}

void MainWindow::focusGrid()
{
    // The grid holds the keyboard focus and the current cell.
    m_grid->setFocus(Qt::OtherFocusReason);
}

int MainWindow::kind() const
{
    return m_document->kind();
}

const QString &MainWindow::kindStem() const
{
    return m_document->stem();
}

int MainWindow::page() const
{
    return m_document->page();
}

bool MainWindow::hasUnsavedChanges() const
{
    return m_document->isModified();
}

void MainWindow::showFailure(const FileFailure &failure, const QString &consequence)
{
    // A held page button would go on turning under the message.
    m_nextPageButton->setDown(false);
    m_previousPageButton->setDown(false);
    if (!tellTakeover(failure))
        UserMessages::showFailure(this, failure, consequence);
}

bool MainWindow::savePage()
{
    QString damagedCopy;
    const FileResult failure = m_document->save(&damagedCopy);
    tellDamagedFileKept(this, m_document->fileName(), damagedCopy);
    if (failure) {
        showFailure(*failure);
        return false;
    }
    // Styles and the kind that fail to store are told once; the page is safe.
    storeStyles();
    return true;
}

void MainWindow::loadPage()
{
    loadPage(page());
}

void MainWindow::loadPage(int page)
{
    m_loading = 1;
    const int kind = readKind();
    m_loading = 0;
    // The kind's sheet is known before its cells are: each is judged once.
    m_document->setFitSheet(preparedSheet(kind, PrintRun::readMargins(m_folder.settings())));
    const FileResult unreadable = m_document->load(kind, page);
    showKindControls();
    if (unreadable)
        showFailure(*unreadable);
}

void MainWindow::showCells(const QList<int> &cells)
{
    for (const int number : cells) {
        LabelCell *memo = m_grid->cell(number);
        memo->setLines(m_document->cell(number));
        memo->focusTop();
    }
    showCutMarks(cells);
}

int MainWindow::readKind()
{
    const IniDocument settings = m_folder.settings();
    if (const FileResult unreadable = settings.unreadable(); unreadable && !m_settingsReported) {
        m_settingsReported = true;
        showFailure(*unreadable, QStringLiteral("將以預設的種類與字型執行，這些設定不會儲存。"));
    }
    // A first start has no "Mode" yet: that is kind 1, not an error.
    const int kind = SysIni::readKind(settings).value_or(FirstKind);
    if (!applyStoredStyles(settings, kind))
        UserMessages::showError(this, QStringLiteral("載入參數失敗"));
    return kind;
}

void MainWindow::showKindControls()
{
    const LabelKindInfo *kind = labelKind(this->kind());
    if (!kind)
        return;
    for (int i = 0; i < int(m_thumbnails.size()); ++i)
        m_thumbnails[i]->setChosen(i + FirstKind == this->kind());
    m_addressPanel->setVisible(kind->showsPanel(StylePanel::Address));
    m_thirdPanel->setVisible(kind->showsPanel(StylePanel::ThirdField));
    m_namePanel->setVisible(true);
    if (kind->showsPanel(StylePanel::Address))
        m_addressPanel->caption()->setText(QStringLiteral("地址"));
    if (kind->showsPanel(StylePanel::ThirdField))
        m_thirdPanel->caption()->setText(kind->thirdCaptionText());
    if (m_labelDialog)
        m_labelDialog->setActivePage(kind->editPage);
}

LabelCell *MainWindow::cellNamed(const QString &number) const
{
    return m_grid->findChild<LabelCell *>(QStringLiteral("mmo") + number,
                                          Qt::FindDirectChildrenOnly);
}

void MainWindow::focusCellTop(const QString &number)
{
    if (LabelCell *memo = cellNamed(number))
        memo->focusTop();
}

void MainWindow::chooseKind(int kind)
{
    // Another kind's sheet starts at its first sticker, not where typing
    // in the kind before it ended.
    if (showKindPage(kind, 1))
        m_grid->setCurrentCell(1);
}

bool MainWindow::showKindPage(int kind, int page)
{
    if (!leavePage())
        return false;
    // The kind is only switched once it is stored, so what is shown, FMode
    // and FModeName always agree; a read-only folder keeps it in memory.
    IniDocument settings = m_folder.settings();
    SysIni::setMode(settings, kind);
    if (const FileResult failure = m_folder.storeSettings(settings)) {
        reportSettingsFailure(*failure);
        return false;
    }
    tellSettingsKept(false);
    loadPage(page);
    focusGrid();
    return true;
}

void MainWindow::showPageNumber()
{
    m_pageField->setText(PageNumber::format(page()));
}

void MainWindow::nextPage()
{
    if (typedPageTaken() || !leavePage())
        return;
    loadPage(page() + 1);
}

void MainWindow::previousPage()
{
    if (typedPageTaken() || page() <= 1 || !leavePage())
        return;
    loadPage(page() - 1);
}

void MainWindow::commitTypedPage()
{
    // A message box taking the focus would finish the edit a second time.
    if (m_committingPage)
        return;
    m_committingPage = true;
    const std::optional<int> typed = PageNumber::parseTyped(m_pageField->text());
    if (typed && *typed != page() && leavePage())
        loadPage(*typed);
    else
        showPageNumber();
    m_committingPage = false;
}

void MainWindow::zoomOut()
{
    m_grid->zoom(GridZoom::ZoomOutNumerator, GridZoom::Denominator);
}

void MainWindow::zoomIn()
{
    m_grid->zoom(GridZoom::ZoomInNumerator, GridZoom::Denominator);
}

void MainWindow::previewButtonReleased(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    editMargins(this);
    focusGrid();
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::openSupport()
{
    if (m_support)
        m_support->exec();
    focusGrid();
}

void MainWindow::cellClicked(int number)
{
    editCell(number, QString(), false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!hasUnsavedChanges()) {
        event->accept();
        return;
    }
    switch (UserMessages::askYesNoCancel(this, QStringLiteral("是否存檔?"))) {
    case UserMessages::Answer::Yes:
        event->setAccepted(leavePage());
        return;
    case UserMessages::Answer::No:
        event->accept();
        return;
    default:
        event->ignore();
        return;
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_previewButton && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton
            && m_previewButton->rect().contains(mouse->position().toPoint()))
            previewButtonReleased(mouse->button());
    }
    return QWidget::eventFilter(watched, event);
}
