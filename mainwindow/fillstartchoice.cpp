/*
 * Offers three radio buttons and a label that restates the chosen place. The first two buttons
 * show the place they stand for in their text. Every toggled signal reruns showChosen, which asks
 * chosen() which place applies. No pointer is kept to the third button: it is what remains when
 * neither kept button is checked, and it returns a default-constructed Place.
 */
#include "mainwindow/fillstartchoice.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString placeText(const FillStart::Place &place)
{
    return QStringLiteral("第 %1 頁第 %2 格").arg(place.page).arg(place.cell);
}

} // namespace

FillStartChoice::FillStartChoice(const FillStart::Place &afterLast, const FillStart::Place &current,
                                 QWidget *parent)
    : QGroupBox(QStringLiteral("從哪裡開始填入"), parent)
    , m_afterLast(afterLast)
    , m_current(current)
{
    setObjectName(QStringLiteral("grpStart"));
    setLayout(new QVBoxLayout);
    m_afterLastButton =
        addChoice(QStringLiteral("rdoAfterLast"),
                  QStringLiteral("接在最後一個已填的標籤之後（%1）").arg(placeText(afterLast)));
    m_currentButton = addChoice(QStringLiteral("rdoCurrent"),
                                QStringLiteral("從目前的標籤開始（%1）").arg(placeText(current)));
    addChoice(QStringLiteral("rdoFirst"),
              QStringLiteral("從第 1 頁第 1 格開始（覆蓋已有的標籤前會先詢問）"));
    // The label must exist before any button is checked, because checking one fires toggled and
    // showChosen writes to m_start.
    m_start = new QLabel(this);
    m_start->setObjectName(QStringLiteral("lblStart"));
    layout()->addWidget(m_start);
    m_afterLastButton->setChecked(true);
    showChosen();
}

QRadioButton *FillStartChoice::addChoice(const QString &objectName, const QString &text)
{
    auto *button = new QRadioButton(text, this);
    button->setObjectName(objectName);
    connect(button, &QRadioButton::toggled, this, &FillStartChoice::showChosen);
    layout()->addWidget(button);
    return button;
}

FillStart::Place FillStartChoice::chosen() const
{
    if (m_afterLastButton->isChecked())
        return m_afterLast;
    if (m_currentButton->isChecked())
        return m_current;
    // Neither kept button is checked, so rdoFirst is chosen, and it returns the
    // default-constructed Place.
    return {};
}

void FillStartChoice::showChosen()
{
    // A switch fires toggled on both buttons, so the label is rewritten twice, ending with the new
    // choice.
    m_start->setText(QStringLiteral("將從%1開始填入。").arg(placeText(chosen())));
}
