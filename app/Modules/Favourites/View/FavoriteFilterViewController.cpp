/*
 * Edits the favourites' filter on a sheet. Ended text edits and tapped types go into the view
 * model's copy, and Done passes that copy to `onApplyFilter`. Without a view model the sheet has
 * no sections and ignores edits.
 */
#include "app/Modules/Favourites/View/FavoriteFilterViewController.h"

#include "app/Modules/Transactions/View/FilterSheetTable.h"

namespace plenwick {

FavoriteFilterViewController::FavoriteFilterViewController() = default;
FavoriteFilterViewController::~FavoriteFilterViewController() = default;

void FavoriteFilterViewController::viewDidLoad()
{
    FilterSheetViewController::viewDidLoad();
    loadTable(tableView, viewModel ? viewModel->populateSections() : std::vector<FavoriteFilterSection> {});
}

void FavoriteFilterViewController::doneTapped()
{
    // A date still being edited reaches the filter first.
    view()->endEditing(true);
    if (viewModel && viewModel->favouritefilterModel) {
        if (onApplyFilter)
            onApplyFilter(*viewModel->favouritefilterModel);
    }
    // The sheet closes even when there was no filter or no callback to tell.
    dismiss(true);
}

// The field's tag selects the bound: 1 is the start date, 2 the end date; other tags are ignored.
void FavoriteFilterViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (!viewModel)
        return;
    if (textField.tag == 1)
        viewModel->setFromDate(textField.text());
    else if (textField.tag == 2)
        viewModel->setToDate(textField.text());
}

std::shared_ptr<ui::TableViewCell> FavoriteFilterViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    return filterSheetCell(table, sections, viewModel, indexPath, 1, selfAs<FilterTextFieldDelegate>());
}

void FavoriteFilterViewController::didSelectRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* row = filterItem(sections, indexPath);
    if (!row || !viewModel)
        return;
    // Only section 1 holds types; a row without a value sets "".
    if (indexPath.section == 1)
        viewModel->setTransactionType(row->value.value_or(""));
    // The section is reloaded after the change, so its cells are built from the new filter.
    table.reloadSections({ indexPath.section }, false);
}

}
