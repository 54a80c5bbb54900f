// TransactionFilterViewController.h - the sheet on which the history's filter is edited.
#pragma once

#include "app/Modules/Transactions/View/FilterSheetViewController.h"
#include "platform/ui/Outlet.h"

#include <functional>
#include <memory>
#include <optional>

namespace plenwick {

/// Dates, amounts, one status and one type over a copy of the history's filter. Done hands the
/// copy back and closes; close discards it; Reset shows the defaults. Validates nothing.
class TransactionFilterViewController final : public FilterSheetViewController {
public:
    TransactionFilterViewController();
    ~TransactionFilterViewController() override;

    ui::Outlet<ui::TableView> fileterTableView { this, "fileterTableView" };
    std::optional<TransactionFilterViewModel> viewModel;
    /// Told the filter on Done (the list's `weakCall`).
    std::function<void(TransactionFilterModel const&)> onApplyFilter;

    void viewDidLoad() override;
    void doneTapped();
    void resetTapped();

    void textFieldDidEndEditing(ui::TextField& textField) override;

    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;
};

}
