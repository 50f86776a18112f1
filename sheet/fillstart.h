#pragma once

#include "sheet/pagesource.h"

// Where a paste or an import of a kind's labels starts filling.
namespace FillStart {

struct Place {
    int page = 1;
    int cell = 1; // 1 to 70
};

// The first cell after the last label of `kind` that holds text, over every
// page file of the kind in the folder of `pages` and the page shown (as
// edited); page 1 cell 1 when no label does. A page file that cannot be
// read may hold labels: the fill starts on the page after it.
Place afterLastFilled(const PageSource &pages, int kind);

} // namespace FillStart
