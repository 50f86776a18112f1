#pragma once

#include "sheet/sheetpage.h"

#include <QDir>
#include <QList>
#include <QString>

#include <optional>

// Where print, find and fill read the labels of a folder: every page from
// its file, except the page on screen, which is read as edited, saved or
// not. Page files are only read.
class PageSource
{
public:
    // The page on screen and its cells as edited.
    struct Shown {
        int kind = 0;
        int page = 0;
        SheetPage::Cells cells;
    };

    explicit PageSource(QDir folder = QDir(), std::optional<Shown> shown = std::nullopt);

    const QDir &folder() const { return m_folder; }
    const std::optional<Shown> &shown() const { return m_shown; }
    bool isShown(int kind, int page) const;

    // The pages of `kind` in order: those with a page file, and the page
    // shown even before its file exists.
    QList<int> pageNumbers(int kind) const;
    // The page file of page `page` of `kind`.
    QString path(int kind, int page) const;
    // Page `page` of `kind`: as shown, else as its file holds it (empty
    // cells for no file), with the reason when the file could not be read.
    SheetPage::PageRead read(int kind, int page) const;

private:
    QDir m_folder;
    std::optional<Shown> m_shown;
};
