#pragma once

#include "lists/listrows.h"
#include "sheet/fillstart.h"
#include "sheet/labelfill.h"

#include <QDialog>

class FillStartChoice;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

// The import dialog: the first rows of a list file, whether its first row
// is a header, and which column goes to which field of the label kind
// (by the header's names, else in order, until the user chooses).
class ListImportDialog : public QDialog
{
    Q_OBJECT

public:
    // The fill may start after the kind's last filled label `afterLast`
    // (the default), at the current cell `current` or at page 1 cell 1.
    ListImportDialog(int kind, const QList<ListRow> &rows, const FillStart::Place &afterLast,
                     const FillStart::Place &current, QWidget *parent = nullptr);

    // Says what of the file was left unread, above its rows; nothing when empty.
    void showNotice(const QString &notice);

    // The rows to fill, values in the editing dialog's field order (kind 3:
    // the seat text when a column is chosen for it, else zone, row, number).
    QList<LabelFill::Row> chosenRows() const;
    // Where the user chose the fill to start.
    FillStart::Place chosenStart() const;
    // Each row goes back to the page and cell its columns name (a list
    // 匯出名單 wrote), instead of filling from the start; offered only for
    // a header naming "頁" and "格", and off until the user asks.
    bool placesChosen() const;

private:
    void showColumns();
    void chooseColumns();
    void offerPlaces();
    QList<ListRow> dataRows() const;

    int m_kind;
    QList<ListRow> m_rows;
    int m_columns = 0;
    QLabel *m_notice = nullptr;
    QCheckBox *m_header = nullptr;
    QTableWidget *m_preview = nullptr;
    QList<QComboBox *> m_fields;
    FillStartChoice *m_start = nullptr;
    QCheckBox *m_places = nullptr;
};
