#pragma once

#include "sheet/fillstart.h"

#include <QGroupBox>

class QLabel;
class QRadioButton;

// Where an import starts filling, as the user chooses it: after the kind's
// last filled label (the default), at the current cell, or at page 1 cell
// 1; a line under the choices says where that is.
class FillStartChoice : public QGroupBox
{
    Q_OBJECT

public:
    FillStartChoice(const FillStart::Place &afterLast, const FillStart::Place &current,
                    QWidget *parent = nullptr);

    FillStart::Place chosen() const;

private:
    QRadioButton *addChoice(const QString &objectName, const QString &text);
    void showChosen();

    FillStart::Place m_afterLast;
    FillStart::Place m_current;
    QRadioButton *m_afterLastButton = nullptr;
    QRadioButton *m_currentButton = nullptr;
    QLabel *m_start = nullptr;
};
