/*
 * Lets the user map a list file's columns to the fields of a label kind before filling. It shows a
 * preview of up to eight rows, a header checkbox, one combo box per field, and either a start
 * place or a switch that puts each row back at its own page and cell. The header checkbox drives
 * the rest: toggling it rebuilds the preview and column names, guesses the mapping again through
 * ListColumns, and offers the place option anew. After the dialog closes, chosenRows turns each
 * data row into a LabelFill::Row from the combo boxes' choices.
 */
#include "mainwindow/listimportdialog.h"

#include "mainwindow/fillstartchoice.h"
#include "sheet/listcolumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Only the preview is capped at 8 rows; chosenRows still takes every data row.
constexpr int PreviewRows = 8;

} // namespace

ListImportDialog::ListImportDialog(int kind, const QList<ListRow> &rows,
                                   const FillStart::Place &afterLast,
                                   const FillStart::Place &current, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_rows(rows)
{
    setObjectName(QStringLiteral("ListImportDialog"));
    setWindowTitle(QStringLiteral("匯入名單"));
    // The column count is the widest row's, so rows of 3 and 5 fields give 5 columns, and shorter
    // rows leave blank preview cells.
    for (const ListRow &row : rows)
        m_columns = std::max(m_columns, int(row.fields.size()));

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("lblNotice"));
    m_notice->setWordWrap(true);
    m_notice->hide();
    m_preview = new QTableWidget(this);
    m_preview->setObjectName(QStringLiteral("tblPreview"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_header = new QCheckBox(QStringLiteral("第一列是標題"), this);
    m_header->setObjectName(QStringLiteral("chkHeader"));
    const QStringList captions = ListColumns::fieldCaptions(kind);
    // The header starts checked only when the first row names fields of this kind. An empty file
    // leaves it unchecked.
    m_header->setChecked(!rows.isEmpty() && ListColumns::namesFields(kind, rows.first().fields));
    // The order matters: showColumns fills the combo boxes before chooseColumns sets their
    // indices.
    connect(m_header, &QCheckBox::toggled, this, [this] {
        showColumns();
        chooseColumns();
        offerPlaces();
    });

    auto *mapping = new QFormLayout;
    // There is one combo box per caption, in caption order, so an index into m_fields is the field
    // number that chooseColumns and chosenRows use.
    for (int field = 0; field < captions.size(); ++field) {
        auto *choice = new QComboBox(this);
        choice->setObjectName(QStringLiteral("cbbField%1").arg(field));
        mapping->addRow(captions[field], choice);
        m_fields.append(choice);
    }
    // offerPlaces cannot run yet because m_places does not exist. It is called once m_places has
    // been built.
    showColumns();
    chooseColumns();
    m_start = new FillStartChoice(afterLast, current, this);
    m_places = new QCheckBox(QStringLiteral("每個標籤放回名單「頁」「格」兩欄所寫的位置"), this);
    m_places->setObjectName(QStringLiteral("chkPlaces"));
    m_places->setToolTip(
        QStringLiteral("匯出名單寫出的檔案有這兩欄；不勾選時，照常從上面選的位置依序填入"));
    // While rows go back to their own places, the start choice has no use, so it is disabled.
    connect(m_places, &QCheckBox::toggled, m_start,
            [this](bool places) { m_start->setEnabled(!places); });
    offerPlaces();

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("匯入"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnok"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_header);
    layout->addLayout(mapping);
    layout->addWidget(m_places);
    layout->addWidget(m_start);
    layout->addWidget(buttons);
    resize(640, 560);
}

void ListImportDialog::showNotice(const QString &notice)
{
    m_notice->setText(notice);
    // An empty notice hides the label, so it takes no space in the layout.
    m_notice->setVisible(!notice.isEmpty());
}

QList<ListRow> ListImportDialog::dataRows() const
{
    // With a header, its row is left out of the data. mid(1) on an empty list gives an empty list.
    return m_header->isChecked() ? m_rows.mid(1) : m_rows;
}

// The preview and the column names offered, which follow the header choice.
void ListImportDialog::showColumns()
{
    QStringList names;
    for (int column = 0; column < m_columns; ++column) {
        // A column that the first row does not have gets an empty title through value().
        const QString title = m_header->isChecked() && !m_rows.isEmpty()
            ? m_rows.first().fields.value(column)
            : QString();
        // Column 0 titled 姓名 is shown as "第 1 欄：姓名"; an untitled column is shown as "第 1 欄".
        names.append(title.isEmpty() ? QStringLiteral("第 %1 欄").arg(column + 1)
                                     : QStringLiteral("第 %1 欄：%2").arg(column + 1).arg(title));
    }
    const QList<ListRow> shown = dataRows().mid(0, PreviewRows);
    m_preview->clear();
    m_preview->setColumnCount(m_columns);
    m_preview->setRowCount(int(shown.size()));
    m_preview->setHorizontalHeaderLabels(names);
    for (int row = 0; row < shown.size(); ++row) {
        m_preview->setVerticalHeaderItem(
            row, new QTableWidgetItem(QString::number(shown[row].sourceRow)));
        for (int column = 0; column < shown[row].fields.size(); ++column)
            m_preview->setItem(row, column, new QTableWidgetItem(shown[row].fields[column]));
    }
    // Each box is rebuilt with index 0 as "（不匯入）" and column c at index c + 1. The column count
    // never changes, so the index kept from before still names the same column, and a box with no
    // index gets 0.
    for (QComboBox *choice : std::as_const(m_fields)) {
        const int chosen = choice->currentIndex();
        choice->clear();
        choice->addItem(QStringLiteral("（不匯入）"));
        choice->addItems(names);
        choice->setCurrentIndex(std::max(chosen, 0));
    }
}

// By the header's names when the first row is one, else in column order.
void ListImportDialog::chooseColumns()
{
    const QStringList header =
        m_header->isChecked() && !m_rows.isEmpty() ? m_rows.first().fields : QStringList();
    // An entry of −1 from chooseColumns lands on index 0, "（不匯入）". chosen needs one entry per
    // field.
    const QList<int> chosen = ListColumns::chooseColumns(m_kind, header, m_columns);
    for (int field = 0; field < m_fields.size(); ++field)
        m_fields[field]->setCurrentIndex(chosen[field] + 1);
}

// Only a header names the page and cell columns.
void ListImportDialog::offerPlaces()
{
    const bool offered = m_header->isChecked() && !m_rows.isEmpty()
        && ListColumns::placeColumns(m_rows.first().fields).found();
    m_places->setEnabled(offered);
    if (!offered)
        m_places->setChecked(false);
}

QList<LabelFill::Row> ListImportDialog::chosenRows() const
{
    QList<int> chosen;
    for (const QComboBox *choice : m_fields)
        chosen.append(choice->currentIndex() - 1);
    // m_rows.first() is read only when placesChosen holds, which guarantees a header row exists.
    const ListColumns::PlaceColumns place = placesChosen()
        ? ListColumns::placeColumns(m_rows.first().fields)
        : ListColumns::PlaceColumns{};
    QList<LabelFill::Row> rows;
    for (const ListRow &row : dataRows())
        rows.append({row.sourceRow, ListColumns::valuesOf(m_kind, chosen, row.fields),
                     row.fields.value(place.page), row.fields.value(place.cell)});
    return rows;
}

bool ListImportDialog::placesChosen() const
{
    return m_places->isChecked();
}

FillStart::Place ListImportDialog::chosenStart() const
{
    return m_start->chosen();
}
