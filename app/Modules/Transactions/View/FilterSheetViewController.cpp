/*
 * Holds the sections of a filter sheet and answers the table's questions from them. loadTable
 * stores the sections and connects the table; the counts and titles then come from the shared
 * filter helpers, which give 0 rows or no title for a section out of range. Cells and the handling
 * of finished edits are left to the derived sheets.
 */
#include "app/Modules/Transactions/View/FilterSheetViewController.h"

#include "app/Modules/Transactions/View/FilterSheetTable.h"
#include "app/Shell/ShellServices.h"

namespace plenwick {

FilterSheetViewController::~FilterSheetViewController() = default;

void FilterSheetViewController::loadTable(ui::TableView* table, std::vector<Section> built)
{
    // Stored before the reload, because the table reads its counts and titles back from this
    // vector. They are kept even when there is no table.
    sections = std::move(built);
    if (!table)
        return;
    table->dataSource = selfAs<ui::TableViewDataSource>();
    table->delegate = selfAs<ui::TableViewDelegate>();
    table->reloadData();
}

void FilterSheetViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    setFloatingButtonShown(false);
}

void FilterSheetViewController::dissmissTapped()
{
    dismiss(true);
}

int FilterSheetViewController::numberOfSections(ui::TableView&)
{
    return static_cast<int>(sections.size());
}

int FilterSheetViewController::numberOfRowsInSection(ui::TableView&, int section)
{
    return filterRowCount(sections, section);
}

std::optional<std::string> FilterSheetViewController::titleForHeaderInSection(ui::TableView&, int section)
{
    return filterSectionTitle(sections, section);
}

double FilterSheetViewController::heightForHeaderInSection(ui::TableView&, int)
{
    return 40;
}

void FilterSheetViewController::willDisplayHeaderView(ui::TableView&, ui::View& view, int)
{
    styleFilterHeader(view);
}

}
