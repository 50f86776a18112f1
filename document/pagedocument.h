#pragma once

#include "document/cellfit.h"
#include "document/fillstep.h"
#include "files/filefailure.h"
#include "sheet/labelfill.h"
#include "sheet/labelshift.h"
#include "sheet/pagesource.h"
#include "sheet/sheetpage.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class DataFolder;
class QUndoStack;

// The page the window shows: one page of one kind's sheet, its 70 cells as
// edited, what its file holds, and the history of its edits. It knows no
// widget: the grid shows it, the editing dialog, the keys and the clipboard
// change it through edit(), the print run and the find read it. Every page
// file written for it goes through writePage(), which asks the folder first.
class PageDocument : public QObject
{
    Q_OBJECT

public:
    // New lines for one cell of the shown page.
    struct Change {
        int cell = 0;
        QStringList lines;
    };

    explicit PageDocument(DataFolder &folder, QObject *parent = nullptr);
    ~PageDocument() override;

    int kind() const { return m_kind; }
    // The kind's page file names start with it ("姓名").
    const QString &stem() const { return m_stem; }
    int page() const { return m_page; }
    QString fileName() const { return SheetPage::pageFileName(m_stem, m_page); }

    const SheetPage::Cells &cells() const { return m_cells; }
    // The lines of cell 1..70.
    const QStringList &cell(int number) const { return m_cells[number - 1]; }
    // Whether a line of cell 1..70 holds anything.
    bool hasText(int number) const;
    // Whether printing would cut the text of cell 1..70, on the sheet set
    // by setFitSheet (nothing is cut without one).
    bool isCut(int number) const { return m_fit.isCut(number, cell(number)); }
    // The sheet as the print run prepares it for the kind, its styles and
    // margins; true when cells are judged otherwise from now on.
    bool setFitSheet(const std::optional<LabelTemplate> &sheet) { return m_fit.setSheet(sheet); }

    // The cells differ from what the page's file holds.
    bool isModified() const { return m_modified; }
    // The page's file exists but could not be read: a save would destroy
    // what it holds, so it fails.
    bool isUnreadable() const { return m_unreadable; }
    // The folder is opened read-only or was taken over: nothing is written.
    bool isReadOnly() const;
    // Edits since the page was loaded, and fills across pages.
    QUndoStack *undoStack() const { return m_undo; }

    // Shows page `page` of `kind` as its file holds it; the history ends.
    // A file that exists but cannot be read gives empty cells and says why.
    FileResult load(int kind, int page);
    // Writes the cells to the page's file; then they are no longer modified.
    // A page without a file that holds nothing is not written.
    // `damagedCopy` gets the path of a copy kept of a damaged file.
    [[nodiscard]] FileResult save(QString *damagedCopy = nullptr);
    // Every page file written for the document: a save, a fill and the undo
    // of one. Refused without a write when the folder may not be written.
    [[nodiscard]] FileResult writePage(int page, const SheetPage::Cells &cells,
                                       QString *damagedCopy = nullptr);
    // New lines for some cells as one step of the history, named `action`
    // ("編輯標籤"); nothing when `changes` is empty.
    void edit(const QList<Change> &changes, const QString &action);

    // Every page of the folder for print, find and fill to read: the shown
    // page as edited, any other as its file holds it.
    PageSource pages() const;
    // The cells of page `page` of the kind, read from pages().
    SheetPage::Cells cellsOfPage(int page) const;

    // Rows of a paste or an import placed from cell `startCell` of the shown
    // page on (labelfill), with the other pages as read for it, which the
    // fill's undo writes back.
    struct FillPlan {
        LabelFill::Plan plan;
        QHash<int, SheetPage::Cells> read;
    };
    FillPlan planFill(const QList<LabelFill::Row> &rows, int startCell) const;
    // Rows put back at the page and cell each names (LabelFill::planAtPlaces);
    // the shown page must be the first of them, as fill() takes it.
    FillPlan planFillAtPlaces(const QList<LabelFill::Row> &rows) const;

    // What one pass of writing a fill's pages came to.
    struct PagesWritten {
        qsizetype count = 0; // the pages written, from the first on
        bool cancelled = false;
        FileResult failure;
        FileResult markerLeft; // the fill's marker could not be removed
        QList<std::pair<QString, QString>> keptCopies; // page file, its damaged copy
    };
    // Told the pages written and in all before each page; false stops the pass.
    using Progress = std::function<bool(int done, int total)>;
    using Pass = std::function<PagesWritten(const Progress &progress)>;
    // Runs one pass under the caller's progress and tells the user what it
    // came to (kept copies, a marker left) before anything else is said.
    using PassRunner = std::function<PagesWritten(const Pass &pass)>;

    // How a fill ended that did not store every row it placed.
    struct FillResult {
        bool whole = true;
        FileResult failure; // the page that could not be written; none when stopped
        QString notStored; // "第 71–140 列未貼上"
        QString done; // "第 2 頁到第 3 頁已寫入", "未寫入任何一頁"
    };
    // Carries out `fill`, named `action` ("貼上"); `startCell` is the
    // current cell, where its undo returns. Across pages, every page is
    // written before the history gains one step for all of them.
    FillResult fill(const FillPlan &fill, const QString &action, int startCell,
                    const PassRunner &run);

    // A move of the history that did not go as asked.
    struct HistoryMove {
        bool moved = true;
        FileResult failure; // the page that could not be written
        QString failureNote; // what became of the pages
        std::optional<QString> partly; // the pages were left part done
        FileResult partlyFailure; // why they could not be put back
    };
    // Undo (`back`) or redo: before the history moves over a fill, its
    // pages are written as that leaves them.
    HistoryMove moveHistory(bool back, const PassRunner &run);

    // 插入空白標籤 or 刪除並上移 at cell `cell` of the shown page: the labels
    // after it move along the kind's following pages (labelshift). Every
    // page it would write is checked first, and one that cannot be read or
    // written stops it before anything moved (`moved` false, the page's
    // failure). A shift within the shown page is an edit like any other;
    // across pages, every page is written (as a fill writes them, all or
    // none) before the history gains one step for all of them.
    HistoryMove shift(LabelShift::Direction direction, int cell, const PassRunner &run);

Q_SIGNALS:
    // The lines of `cells` (numbers 1..70) changed: all of them on a load.
    void changed(const QList<int> &cells);
    // Another page (or kind) is shown.
    void pageShown(int page);
    // A step of the history was done or undone; `cell` is where it shows.
    void stepShown(int cell);

private:
    friend class CellEdit;
    friend class FillStep;
    bool hasNothingToSave() const;
    LabelFill::PageSource pagesReadFor(FillPlan &fill) const;
    // Sets the lines of cells, as a step of the history that shows there.
    void apply(const QList<Change> &changes);
    void showPage(int page, const SheetPage::Cells &cells);
    // Shows `page` with `shown` as its cells and `stored` as what its file
    // holds now (a fill wrote it), with `cell` current.
    void showWritten(int page, const SheetPage::Cells &shown, const SheetPage::Cells &stored,
                     int cell);
    PagesWritten writeFillPages(const QList<FillStep::Page> &pages, bool undone,
                                const QString &action, const Progress &progress);
    HistoryMove rewriteFill(const FillStep &step, bool back, const PassRunner &run);
    HistoryMove writeAllOrNone(const QList<FillStep::Page> &pages, bool back, const QString &action,
                               const QString &refusedNote, const PassRunner &run);
    // The pages a shift of the shown page's labels writes, the shown page
    // first; only it when no other page changes.
    QList<FillStep::Page> shiftedPages(LabelShift::Direction direction, int cell,
                                       FileResult &unreadable) const;
    FileResult shiftRefusal(const QList<FillStep::Page> &pages);
    void updateModified();

    DataFolder &m_folder;
    int m_kind = 0;
    QString m_stem;
    int m_page = 1;
    SheetPage::Cells m_cells;
    SheetPage::Cells m_stored; // what the page's file holds
    bool m_modified = false;
    bool m_unreadable = false;
    CellFit m_fit;
    QUndoStack *m_undo = nullptr;
};
