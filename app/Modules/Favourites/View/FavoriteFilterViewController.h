// FavoriteFilterViewController.h - the sheet on which the favourites' filter is edited.
#pragma once

#include "app/Modules/Favourites/ViewModel/FavouriteFilterViewModel.h"
#include "app/Modules/Transactions/View/FilterSheetViewController.h"
#include "platform/ui/Outlet.h"

#include <functional>
#include <memory>
#include <optional>

namespace plenwick {

/// Dates and one type over a copy of the list's filter. Done hands the copy back and closes;
/// close discards it. Validates nothing.
class FavoriteFilterViewController final : public FilterSheetViewController {
public:
    FavoriteFilterViewController();
    ~FavoriteFilterViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    /// Given by the list before the sheet loads.
    std::optional<FavouriteFilterViewModel> viewModel;
    /// Told the filter on Done (the list's `weakCall`).
    std::function<void(FavouriteFilterModel const&)> onApplyFilter;

    void viewDidLoad() override;
    void doneTapped();

    void textFieldDidEndEditing(ui::TextField& textField) override;

    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;
};

}
