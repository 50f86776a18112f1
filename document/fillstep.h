#pragma once

#include "sheet/sheetpage.h"

#include <QList>
#include <QUndoCommand>

class PageDocument;

// A paste, an import or a shift of labels that wrote several pages, as one
// step of the undo history: every page's contents before and after, kept
// until the history ends. The document writes the pages' files before it
// moves the history over this step, and moves it only once they are all
// written (a step that cannot write its pages stays where it was); undo and
// redo here show the page the step leaves the user on: undone, the page
// where it started with its cells as they were; done, the page it ends on
// (a fill's last page, a shift's first).
class FillStep : public QUndoCommand
{
public:
    static constexpr int Id = 1;

    struct Page {
        int page = 0;
        SheetPage::Cells before; // what its file held
        SheetPage::Cells after; // what the fill wrote
        int lastRow = 0; // the last source row placed on it
    };

    // A cell of one of the step's pages.
    struct Place {
        int page = 0;
        int cell = 0;
    };

    // `pages` in page order, the first the page where the step started,
    // which showed `startShown` with `startCell` current; `end` is shown
    // and current once the step is done.
    FillStep(PageDocument &document, QList<Page> pages, const SheetPage::Cells &startShown,
             int startCell, Place end, const QString &text);

    const QList<Page> &pages() const { return m_pages; }

    int id() const override { return Id; }
    void undo() override;
    void redo() override;

private:
    PageDocument &m_document;
    QList<Page> m_pages;
    SheetPage::Cells m_startShown;
    int m_startCell;
    Place m_end;
};
