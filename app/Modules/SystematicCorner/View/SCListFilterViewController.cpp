/*
 * Lets the user pick one status on a private copy of the list's filter and returns that copy only
 * on Done. The caller gives the filter through intializeViewModel before presenting; viewDidLoad
 * then builds the sections that the table callbacks read. A tap goes through choose, which moves
 * both the shown mark and the copied filter, and doneTapped passes the copy to onApplyFilter.
 * Without a view model, taps change nothing and Done merely closes the sheet.
 */
#include "app/Modules/SystematicCorner/View/SCListFilterViewController.h"

#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Modules/Transactions/View/FilterSheetTable.h"
#include "app/Shell/ShellServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace plenwick {

SCListFilterViewController::SCListFilterViewController() = default;
SCListFilterViewController::~SCListFilterViewController() = default;

void SCListFilterViewController::intializeViewModel(SCFilterModel const& filterModel)
{
    viewModel = SCFilterViewModel { filterModel, filterModel.statusType.value_or("") };
}

void SCListFilterViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Filled before the table gets its data source and reloads, since the row and header callbacks
    // read it.
    sections = SCFilterViewModel::populateSections();
    tableView->dataSource = selfAs<ui::TableViewDataSource>();
    tableView->delegate = selfAs<ui::TableViewDelegate>();
    tableView->reloadData();
}

void SCListFilterViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    setFloatingButtonShown(false);
}

void SCListFilterViewController::doneTapped()
{
    if (viewModel && viewModel->scFilterModel) {
        if (onApplyFilter)
            onApplyFilter(*viewModel->scFilterModel);
    }
    dismiss(true);
}

void SCListFilterViewController::dissmissTapped()
{
    dismiss(true);
}

int SCListFilterViewController::numberOfSections(ui::TableView&)
{
    return static_cast<int>(sections.size());
}

int SCListFilterViewController::numberOfRowsInSection(ui::TableView&, int section)
{
    return filterRowCount(sections, section);
}

std::shared_ptr<ui::TableViewCell> SCListFilterViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeueReusableCell("FilterRadioTableViewCell", indexPath);
    auto* radio = dynamic_cast<FilterRadioTableViewCell*>(cell.get());
    auto const* row = filterItem(sections, indexPath);
    // A cell of another class, or a path without an item, is returned as dequeued, without being
    // configured.
    if (!radio || !row)
        return cell;
    radio->configureCell(viewModel.value_or(SCFilterViewModel {}), row->name.value_or(""), row->value.value_or(""), indexPath);
    // The card image depends on the row's place in its section, so the row count goes along with
    // the path.
    radioCellBgImage(indexPath, *radio, numberOfRowsInSection(table, indexPath.section));
    return cell;
}

void SCListFilterViewController::radioCellBgImage(ui::IndexPath indexPath, FilterRadioTableViewCell& cell, int rowsInSection)
{
    cell.bgImage->setImage(ui::Image::named(filterCardImage(indexPath, rowsInSection)));
}

std::optional<std::string> SCListFilterViewController::titleForHeaderInSection(ui::TableView&, int section)
{
    return filterSectionTitle(sections, section);
}

double SCListFilterViewController::heightForHeaderInSection(ui::TableView&, int)
{
    return 40;
}

void SCListFilterViewController::willDisplayHeaderView(ui::TableView&, ui::View& view, int)
{
    styleFilterHeader(view);
}

void SCListFilterViewController::didSelectRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* row = filterItem(sections, indexPath);
    if (!row || !viewModel)
        return;
    viewModel->choose(row->value.value_or(""));
    // The whole section is reloaded, not just the tapped row, so the mark also leaves the earlier
    // choice: going from ACTIVE to CEASED changes two rows.
    table.reloadSections({ indexPath.section }, false);
}

}
