/*
 * Routes the sheet's input into a view model: a text field is stored when its editing ends, a
 * radio row when it is tapped. Done and Reset both end an open edit first, so that typed text is
 * stored before the model is handed over or reset. Without a view model the handlers store
 * nothing.
 */
#include "app/Modules/Transactions/View/TransactionFilterViewController.h"

#include "app/Modules/Transactions/View/FilterSheetTable.h"

namespace plenwick {

TransactionFilterViewController::TransactionFilterViewController() = default;
TransactionFilterViewController::~TransactionFilterViewController() = default;

void TransactionFilterViewController::viewDidLoad()
{
    FilterSheetViewController::viewDidLoad();
    loadTable(fileterTableView, viewModel ? viewModel->populateSections() : std::vector<Section> {});
}

void TransactionFilterViewController::doneTapped()
{
    // An edit still open reaches the filter first.
    view()->endEditing(true);
    if (viewModel && viewModel->transactionfilterModel) {
        if (onApplyFilter)
            onApplyFilter(*viewModel->transactionfilterModel);
    }
    dismiss(true);
}

void TransactionFilterViewController::resetTapped()
{
    if (!viewModel)
        return;
    // Ended later, an open field would write its old text over the defaults.
    view()->endEditing(true);
    viewModel->resetData();
    fileterTableView->reloadData();
}

void TransactionFilterViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (!viewModel)
        return;
    // The tag tells the fields apart: 1 and 2 are the dates, 3 and 4 the amounts. Amount text that
    // cannot be read leaves the stored amount as it was.
    switch (textField.tag) {
    case 1:
        viewModel->setFromDate(textField.text());
        break;
    case 2:
        viewModel->setToDate(textField.text());
        break;
    case 3:
        viewModel->setFromAmount(textField.text());
        break;
    case 4:
        viewModel->setToAmount(textField.text());
        break;
    default:
        break;
    }
}

std::shared_ptr<ui::TableViewCell> TransactionFilterViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    return filterSheetCell(table, sections, viewModel, indexPath, 2, selfAs<FilterTextFieldDelegate>());
}

void TransactionFilterViewController::didSelectRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* row = filterItem(sections, indexPath);
    if (!row || !viewModel)
        return;
    // These numbers follow the order of populateSections, where 2 is the status group and 3 the
    // type group; reordering one means changing the other. Tapping "Rejected" stores "REJECTED".
    if (indexPath.section == 2)
        viewModel->setTransactionStatus(row->value.value_or(""));
    else if (indexPath.section == 3)
        viewModel->setTransactionType(row->value.value_or(""));
    table.reloadSections({ indexPath.section }, false);
}

}
