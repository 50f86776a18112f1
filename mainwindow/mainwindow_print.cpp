// The print run: the document's cells, saved or not, as 70 records of the
// current kind's label sheet, and as many following pages from their files
// as 可列印頁數 asks for, previewed and printed.
#include "mainwindow/mainwindow.h"

#include "composition/alignmentsheet.h"
#include "document/pagedocument.h"
#include "editing/stylepanel.h"
#include "frontend/previewwindow.h"
#include "frontend/runprogress.h"
#include "frontend/usermessages.h"
#include "mainwindow/pagecountfield.h"
#include "printing/margindialog.h"
#include "printrun/printrun.h"
#include "printrun/runpages.h"

#include <QCheckBox>

namespace {

// Copies a panel's font name, size (widened to double) and colour, in the order PrintRun::BoxStyle
// takes them.
PrintRun::BoxStyle boxStyle(const TextStylePanel *panel)
{
    return {panel->fontName(), double(panel->size()), panel->color()};
}

} // namespace

void MainWindow::preview()
{
    // makePreview returns null when there is nothing to show, so exec runs only for a composed
    // run. The window is deleted when the modal run ends, and the keyboard returns to the grid
    // either way.
    if (const std::unique_ptr<PreviewWindow> preview = makePreview())
        preview->exec();
    focusGrid();
}

std::unique_ptr<PreviewWindow> MainWindow::makePreview()
{
    const PrintRun::Margins margins = PrintRun::readMargins(m_folder.settings());
    const std::optional<LabelTemplate> prepared = preparedSheet(kind(), margins);
    if (!prepared)
        return nullptr;
    // The run spans page() through last, with the length taken from 可列印頁數.
    const int last = PrintRun::lastPageOfRun(page(), m_pageCount->count());
    std::optional<PrintRun::RunPages> pages;
    std::optional<SheetRun::Built> composed;
    // Reading and composing both happen inside the progress run. The optionals are filled by
    // reference, and each stage's caption names the page span.
    RunProgress::during(this, [&](RunProgress &progress) {
        const auto stage = [&](const QString &what) {
            return progress.stage(
                QStringLiteral("%1%2…").arg(what, PrintRun::pageSpanText(page(), last)));
        };
        pages = PrintRun::collectPages(m_document->pages(), kind(), page(), last,
                                       stage(QStringLiteral("正在讀取")));
        // Composition is skipped for an empty run, so composed holds a value whenever the code
        // reaches the first-sheet check below.
        if (pages && !pages->pages.isEmpty())
            composed = PrintRun::composeRun(*prepared, *pages, stage(QStringLiteral("正在排版")));
    });
    if (!pages)
        return nullptr;
    if (pages->pages.isEmpty()) {
        UserMessages::showError(this,
                                QStringLiteral("%1都沒有資料，沒有可以列印的標籤。")
                                    .arg(PrintRun::pageSpanText(page(), last)));
        return nullptr;
    }
    const SheetRun::Built &first = *composed;
    // Only NoRowFits explains itself here. Any other status that is not Composed closes the
    // preview silently.
    if (first.status == CompositionStatus::NoRowFits)
        UserMessages::showError(this, PrintRun::noRowFitsMessage(margins));
    if (first.status != CompositionStatus::Composed)
        return nullptr;
    // Margins and fonts read afresh for each composition: 調整邊界 changes
    // the margins while the preview is open.
    const auto sheetFor = [this](const QPageSize &paper) {
        LabelTemplate sheet = *PrintRun::preparedTemplate(
            kind(), PrintRun::readMargins(m_folder.settings()), boxStyle(m_namePanel),
            boxStyle(m_thirdPanel), boxStyle(m_addressPanel));
        PrintRun::setPaper(sheet, paper);
        return sheet;
    };
    auto preview = std::make_unique<PreviewWindow>(
        [sheetFor, pages](const QPageSize &paper) {
            return PrintRun::composeRun(sheetFor(paper), *pages);
        },
        first, this);
    preview->setDescription([pages](int sheets) { return PrintRun::runSummary(*pages, sheets); });
    preview->setPrintedPages({kindStem(), page(), last});
    preview->setAlignmentSheet(
        [sheetFor](const QPageSize &paper) { return composeAlignmentSheet(sheetFor(paper)); });
    preview->setMarginAdjuster([this](QWidget *parent) { return editMargins(parent); });
    return preview;
}

bool MainWindow::editMargins(QWidget *parent)
{
    // stored is true only when the margins were written. A kept-settings notice follows it, and
    // the fit marks are judged again at once.
    const bool stored = MarginEditing::edit(parent, kind(), m_folder);
    tellSettingsKept(stored);
    // The marks follow the margins at once.
    if (stored)
        judgeFit();
    return stored;
}

std::optional<LabelTemplate> MainWindow::preparedSheet(int kind,
                                                       const PrintRun::Margins &margins) const
{
    std::optional<LabelTemplate> prepared = PrintRun::preparedTemplate(
        kind, margins, boxStyle(m_namePanel), boxStyle(m_thirdPanel), boxStyle(m_addressPanel));
    // The check box is read here, when the sheet is prepared; an empty optional from
    // preparedTemplate is passed through unchanged.
    if (prepared)
        prepared->shrinkToFit = m_autoShrink->isChecked();
    return prepared;
}
