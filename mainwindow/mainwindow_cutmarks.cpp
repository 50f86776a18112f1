// The cells whose text printing would cut: the document judges them with
// the sheet as the print run prepares it, which the window sets whenever
// the kind, its styles or the margins change.
#include "mainwindow/mainwindow.h"

#include "mainwindow/cellgrid.h"
#include "mainwindow/cutmark.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/labelediting.h"
#include "printrun/printrun.h"

// The children outlive this body: the undo stack clears itself as it
// goes, and a field that loses the focus as the window closes finishes its
// editing. None of their signals may reach this half-destroyed window then.
MainWindow::~MainWindow()
{
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

void MainWindow::judgeFit()
{
    m_document->setFitSheet(preparedSheet(kind(), PrintRun::readMargins(m_folder.settings())));
    QList<int> all;
    for (int number = 1; number <= SheetPage::CellCount; ++number)
        all.append(number);
    showCutMarks(all);
}

void MainWindow::showCutMarks(const QList<int> &cells)
{
    for (const int number : cells)
        CutMark::set(m_grid->cell(number), m_document->isCut(number));
}
