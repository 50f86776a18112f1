#pragma once

#include "composition/labeltemplate.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class LabelComposer;

// Whether a cell's text would be cut when printed (the red mark of the
// grid), judged as the print run composes the label with the sheet set
// here. A cell's text is judged once: turning back to a page seen before,
// or undoing an edit, finds its judgement; a sheet with other margins,
// fonts or sizes judges afresh, and its measured fonts are kept meanwhile.
class CellFit
{
public:
    CellFit();
    ~CellFit();

    // The current kind's sheet with its margins and styles; none for a kind
    // without a sheet, where nothing is cut. True when it judges otherwise
    // from now on.
    bool setSheet(const std::optional<LabelTemplate> &sheet);
    bool isCut(int cell, const QStringList &lines) const;

private:
    std::unique_ptr<LabelComposer> m_judge;
    mutable QHash<QString, bool> m_judged; // by cell and the text of its boxes
};
