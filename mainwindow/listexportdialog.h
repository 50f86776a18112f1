#pragma once

#include "lists/listoutput.h"

#include <QDialog>

#include <optional>
#include <utility>

class QRadioButton;
class QSpinBox;

// The export dialog: the kind shown, every page of it or a range of
// pages, and the file's format (CSV or an .xlsx workbook).
class ListExportDialog : public QDialog
{
    Q_OBJECT

public:
    // `kindName` names the kind shown ("姓名標籤"); the range offered
    // starts as 1 to `lastPage`.
    ListExportDialog(const QString &kindName, int lastPage, QWidget *parent = nullptr);

    // The pages chosen, none for every page.
    std::optional<std::pair<int, int>> pageRange() const;
    ListOutput::Format format() const;

private:
    QRadioButton *m_allPages = nullptr;
    QSpinBox *m_from = nullptr;
    QSpinBox *m_to = nullptr;
    QRadioButton *m_csv = nullptr;
};
