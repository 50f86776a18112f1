/*
 * Builds the 匯出名單 dialog and reads the choices back after it closes: all pages or a from–to range,
 * and CSV or .xlsx. pageRange returns nullopt for all pages. Otherwise it orders the two spin
 * boxes' values, so the pair always runs low to high. format reads only the CSV button, because
 * the two format buttons share a parent and so exclude each other.
 */
#include "mainwindow/listexportdialog.h"

#include "sheet/labelfill.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QSpinBox *pageBox(const QString &name, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range runs from 1 to LabelFill::MaxPlacePage, and QSpinBox clamps any value outside it.
    box->setRange(1, LabelFill::MaxPlacePage);
    box->setValue(value);
    return box;
}

QRadioButton *choice(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

ListExportDialog::ListExportDialog(const QString &kindName, int lastPage, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ListExportDialog"));
    setWindowTitle(QStringLiteral("匯出名單"));
    auto *kind =
        new QLabel(QStringLiteral("匯出%1，每個標籤一列，最後兩欄是頁與格。").arg(kindName), this);
    kind->setObjectName(QStringLiteral("lblKind"));
    kind->setWordWrap(true);

    auto *pages = new QGroupBox(QStringLiteral("頁面"), this);
    // Radio buttons with the same group box as parent are auto-exclusive, so exactly one page
    // choice stays checked.
    m_allPages = choice(QStringLiteral("rbAllPages"), QStringLiteral("所有頁面"), pages);
    auto *range = choice(QStringLiteral("rbPageRange"), QStringLiteral("第"), pages);
    m_allPages->setChecked(true);
    m_from = pageBox(QStringLiteral("spnFrom"), 1, pages);
    // A lastPage of 0 or less still gives a To of 1.
    m_to = pageBox(QStringLiteral("spnTo"), std::max(lastPage, 1), pages);
    // Typing a page number chooses the range.
    for (QSpinBox *box : {m_from, m_to})
        connect(box, &QSpinBox::valueChanged, range, [range] { range->setChecked(true); });
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(range);
    rangeRow->addWidget(m_from);
    rangeRow->addWidget(new QLabel(QStringLiteral("頁到第"), pages));
    rangeRow->addWidget(m_to);
    rangeRow->addWidget(new QLabel(QStringLiteral("頁"), pages));
    rangeRow->addStretch(1);
    auto *pagesLayout = new QVBoxLayout(pages);
    pagesLayout->addWidget(m_allPages);
    pagesLayout->addLayout(rangeRow);

    auto *formats = new QGroupBox(QStringLiteral("檔案格式"), this);
    m_csv =
        choice(QStringLiteral("rbCsv"), QStringLiteral("CSV 檔（UTF-8，Excel 可開啟）"), formats);
    auto *xlsx = choice(QStringLiteral("rbXlsx"), QStringLiteral("Excel 活頁簿（.xlsx）"), formats);
    m_csv->setChecked(true);
    auto *formatsLayout = new QVBoxLayout(formats);
    formatsLayout->addWidget(m_csv);
    formatsLayout->addWidget(xlsx);

    auto *buttons = new QDialogButtonBox(this);
    // The AcceptRole button emits accepted, which closes the dialog with accept(). The caller
    // reads pageRange and format only then.
    buttons->addButton(QStringLiteral("匯出"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnok"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addWidget(pages);
    layout->addWidget(formats);
    layout->addWidget(buttons);
}

std::optional<std::pair<int, int>> ListExportDialog::pageRange() const
{
    if (m_allPages->isChecked())
        return std::nullopt;
    // Spin boxes set From 7 and To 3 give the pair (3, 7).
    return std::pair{std::min(m_from->value(), m_to->value()),
                     std::max(m_from->value(), m_to->value())};
}

ListOutput::Format ListExportDialog::format() const
{
    // xlsx is chosen whenever the CSV button is not checked.
    return m_csv->isChecked() ? ListOutput::Format::Csv : ListOutput::Format::Xlsx;
}
