#pragma once

#include "document/pagedocument.h"
#include "files/filefailure.h"
#include "files/folderlock.h"
#include "mainwindow/folderopening.h"
#include "sheet/datafolder.h"
#include "sheet/fillstart.h"
#include "sheet/labelfill.h"
#include "sheet/labelkinds.h"
#include "sheet/labelshift.h"
#include "sheet/sheetpage.h"

#include <QWidget>

#include <QHash>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class CellGrid;
class FindBox;
class GridScrollArea;
struct LabelTemplate;
class QCheckBox;
class IniDocument;
class KindThumbnail;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TextStylePanel;
class LabelDialog;
class LabelEditing;
class SupportWindow;
class SplashWindow;
class LabelCell;
class PageCountField;
class PreviewWindow;

namespace PrintRun {
struct Margins;
}
namespace LabelList {
struct Collected;
}

// The main window: its grid shows the page document's 70 cells, and the
// window has the document load and save pages around page turns and kind
// changes, and keeps the text styles of the current kind in its style panels.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up step, run once on the first activation.
    void startUp();

    // Kind change to 1..4, also to the kind shown.
    void chooseKind(int kind);
    void nextPage();
    void previousPage();
    void zoomOut();
    void zoomIn();
    void preview();
    // The preview of the cells on screen as the print run prepares it; null
    // when the kind has no sheet or the margins leave no room (then said).
    std::unique_ptr<PreviewWindow> makePreview();
    // The current kind's template with the margins and the panels' styles
    // and "自動縮小" set; empty for a kind without a sheet.
    std::optional<LabelTemplate> preparedSheet(int kind, const PrintRun::Margins &margins) const;
    void previewButtonReleased(Qt::MouseButton button);
    void exitProgram();
    void openSupport();
    void cellClicked(int number);
    // 尋找 (Ctrl+F): the find box, created on first use.
    void openFind();
    // A chosen find hit: the shown page is saved (stopping if that fails),
    // kind and page switch as a kind change does, and the cell is focused.
    // False when the save failed.
    bool showLabel(int kind, int page, int cell);

    // Keyboard entry on the grid's current cell (mainwindow_entry.cpp).
    // Opens the editing dialog on cell `number`; after a confirm the next
    // cell becomes current, and from the keyboard cell 70 turns the page.
    void editCell(int number, const QString &typed, bool fromKeyboard);
    void clearCurrentCell();
    void copyCurrentCell();
    void cutCurrentCell();
    void pasteClipboard();
    // 清除本頁: every label of the shown page cleared as one edit, after a
    // question.
    void clearPage();
    // 插入空白標籤 or 刪除並上移 at the current cell (mainwindow_fill.cpp):
    // the pages it writes under the progress dialog, a failure told.
    void shiftLabels(LabelShift::Direction direction);
    // Fills cells from the current cell on as a paste does; `action` names
    // it in the undo history and the report of rows left out ("貼上").
    // Returns the plan when it was carried out whole.
    std::optional<LabelFill::Plan> fillRows(const QList<LabelFill::Row> &rows,
                                            const QString &action);
    // The same with each row put back at the page and cell it names.
    std::optional<LabelFill::Plan> fillAtPlaces(const QList<LabelFill::Row> &rows,
                                                const QString &action);
    // 匯入名單: a list file, its columns mapped to fields, filled as a paste
    // from where the user chooses.
    void importList();
    // 匯出名單: the kind's labels, every page or a range, to a CSV or .xlsx
    // file chosen by the user.
    void exportList();

    // Style panel handlers, each shared by the three panels.
    void fontChosen();
    void sizeChanged();
    void colorPicked();
    void autoShrinkClicked();
    // Stores the panels of the current kind in its style sections; returns
    // false when sys.ini cannot be written (told once a run) and in a run
    // that writes nothing, which keeps them for itself.
    bool storeStyles();

    // Writes the shown page under the kind and page it was loaded as, then
    // the kind's text styles. Shows one message and returns false when the
    // page was not written; a failure to store the styles is told once a
    // run and stops nothing.
    bool savePage();
    // Reads the kind and its styles from sys.ini, sets the window up for the
    // kind, and fills the cells from the current page's file. A page file
    // that exists but cannot be read is told here and recorded: leaving the
    // page then asks before its edits are dropped, since a save would fail.
    void loadPage();
    // The kind stored in sys.ini, its styles read into the style panels.
    int readKind();
    void showKindControls();
    void focusCellTop(const QString &number);

    // The label editing dialog, created once at start-up after this window.
    void setEditor(LabelDialog *editor);
    // The splash and support windows, created once at start-up.
    void setSplash(SplashWindow *splash) { m_splash = splash; }
    void setSupport(SupportWindow *support) { m_support = support; }
    // The folder as the start or a switch opened it: read-only, or written
    // only while `lock` still names this copy. A folder used before is left
    // with its lock; the folder is remembered for the next start.
    void useFolder(FolderAccess access, std::unique_ptr<FolderLock> lock);
    // 開啟資料夾 and 新資料夾 (mainwindow_switch.cpp): the shown page left as
    // a page turn leaves it, the new folder locked as at start, then its
    // settings and page 1 shown; false when the window stays where it was.
    bool openFolder(const QString &folder);
    void chooseFolder();
    // A folder for a new season, with the settings of this one and no pages.
    void makeSeasonFolder();
    // A folder opened for viewing and printing only: nothing is written,
    // every save gives the write message, and settings changed hold for
    // this run only. A writing window turns read-only so when another copy
    // takes its folder over.
    void setReadOnly();
    bool readOnly() const { return m_folder.readOnly(); }

    TextStylePanel *stylePanel(StylePanel panel) const { return panelFor(panel); }
    // The page shown, its cells, its state and its history.
    PageDocument *document() const { return m_document; }
    int kind() const;
    const QString &kindStem() const;
    bool loading() const { return m_loading != 0; }
    int page() const;
    bool hasUnsavedChanges() const;
    CellGrid *grid() const { return m_grid; }
    QCheckBox *autoShrinkBox() const { return m_autoShrink; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLeftColumn(QWidget *column);
    QWidget *buildTopBar();
    QWidget *buildBottomBar();
    // Saves, stores the kind and loads its page; false when a save failed.
    bool showKindPage(int kind, int page);
    // Loads page `page` of the kind stored in sys.ini.
    void loadPage(int page);
    void showPageNumber();
    // The grid shows the document's cells.
    void showCells(const QList<int> &cells);
    void commitTypedPage();
    bool typedPageTaken();
    bool leavePage();
    void reportSettingsFailure(const FileFailure &failure);
    // "岑禾 v3.2 — 2027年", with （唯讀） while nothing is written.
    void showTitle();
    void rememberFolder();
    // Into `folder` once the shown page was left.
    bool switchFolder(const QString &folder);
    // Tells, once, that another copy took the folder over, with the write
    // it refused; false when there is nothing to tell.
    bool tellTakeover(const FileFailure &refused);
    // After settings were stored: in a run that writes nothing tells the
    // takeover, or for a `deliberate` change once that settings are kept
    // for this run only.
    void tellSettingsKept(bool deliberate);
    // The margin dialog over `parent`; true when 確定 stored the margins.
    bool editMargins(QWidget *parent);
    void showFailure(const FileFailure &failure, const QString &consequence = {});
    LabelCell *cellNamed(const QString &number) const;
    TextStylePanel *panelFor(StylePanel panel) const;
    bool applyStoredStyles(const IniDocument &settings, int kind);
    void setUpEntry();
    void turnPage(int step);
    // Makes a cell current, the page turning to it (the shown page left as
    // a page turn leaves it); false when the shown page could not be left.
    bool showCell(const FillStart::Place &place);
    void pushCellEdit(const QList<LabelFill::Placed> &placed, const QString &action);
    // Asks before cells with text are overwritten, carries the fill out and
    // reports the rows left out; the plan when it was carried out whole.
    std::optional<LabelFill::Plan> carryOutFill(const PageDocument::FillPlan &fill,
                                                const QString &action);
    // A fill across pages (mainwindow_fill.cpp): the document's passes of
    // page writes under the progress dialog, and what came of them told.
    bool applyFill(const PageDocument::FillPlan &fill, const QString &action);
    PageDocument::PagesWritten underProgress(const PageDocument::Pass &pass);
    void tellPagesWritten(const PageDocument::PagesWritten &written);
    void moveHistory(bool back);
    void tellHistoryMove(const PageDocument::HistoryMove &move);
    void tellInterruptedFill();
    // Writes an export's list and tells how it went (mainwindow_export.cpp).
    void writeList(const QString &path, const LabelList::Collected &collected);
    // The inner size on a screen large enough for it.
    static constexpr QSize StartSize{1018, 851};
    void addZoomKeys();
    // Keyboard focus back to the grid cell that had it last, else cell 1.
    void focusGrid();
    // The red corner of the cells printing would cut, judged by the
    // document: every cell again after a change of styles or margins, the
    // cells the document changed.
    void judgeFit();
    void showCutMarks(const QList<int> &cells);

    int m_loading = 0;

    bool m_activated = false;
    bool m_committingPage = false;
    bool m_settingsReported = false; // sys.ini trouble is told once a run
    bool m_takeoverTold = false;
    bool m_settingsKeptTold = false; // a run that writes nothing said so
    bool m_recentReported = false; // cenhe.ini trouble is told once a run
    std::unique_ptr<FolderLock> m_lock; // of the folder in use, when it has one
    DataFolder m_folder; // where pages and sys.ini go, or that they do not
    PageDocument *m_document = nullptr;

    LabelDialog *m_labelDialog = nullptr;
    std::unique_ptr<LabelEditing> m_labelEditing;
    SplashWindow *m_splash = nullptr;
    SupportWindow *m_support = nullptr;
    FindBox *m_findBox = nullptr;
    std::array<KindThumbnail *, 4> m_thumbnails{};
    TextStylePanel *m_namePanel = nullptr; // name
    TextStylePanel *m_addressPanel = nullptr; // address
    TextStylePanel *m_thirdPanel = nullptr; // third field
    QLineEdit *m_pageField = nullptr;
    PageCountField *m_pageCount = nullptr; // pages a print run covers
    QToolButton *m_nextPageButton = nullptr;
    QToolButton *m_previousPageButton = nullptr;
    CellGrid *m_grid = nullptr;
    GridScrollArea *m_gridArea = nullptr;
    QCheckBox *m_autoShrink = nullptr;
    QPushButton *m_previewButton = nullptr;
};
