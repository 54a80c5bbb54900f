// SCListFilterViewController.h - the sheet on which the plan list's status is chosen.
#pragma once

#include "app/Modules/SystematicCorner/ViewModel/SCFilterViewModel.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

class FilterRadioTableViewCell;

/// Five radio rows under "Status". A tap moves the mark on the sheet's copy of the filter;
/// Done hands the copy to `onApplyFilter` and closes; close discards it. Sends no request.
class SCListFilterViewController final : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    SCListFilterViewController();
    ~SCListFilterViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    std::optional<SCFilterViewModel> viewModel;
    std::vector<SCFilterSection> sections;
    /// Told the filter on Done (the list's `weakCall`).
    std::function<void(SCFilterModel const&)> onApplyFilter;

    /// Before the view loads: a copy of the list's filter, its status marked ("" when none).
    void intializeViewModel(SCFilterModel const& filterModel);
    void viewDidLoad() override;
    /// Hides the floating transact button.
    void viewWillAppear(bool animated) override;
    void doneTapped();
    void dissmissTapped();

    int numberOfSections(ui::TableView&) override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<std::string> titleForHeaderInSection(ui::TableView&, int section) override;
    double heightForHeaderInSection(ui::TableView&, int section) override;
    void willDisplayHeaderView(ui::TableView&, ui::View& view, int section) override;
    void didSelectRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;

private:
    static void radioCellBgImage(ui::IndexPath indexPath, FilterRadioTableViewCell& cell, int rowsInSection);
};

}
