// ContributorChangeFilterViewController.h - the sheet that picks the contributor page's period
// and number of schemes.
#pragma once

#include "app/Modules/Dashboard/ViewModel/ContributorChangeFilterViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/SectionModel.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>

namespace plenwick {

class DarkContentLabel;

class ContributorFilterTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~ContributorFilterTableViewCell() override;

    ui::Outlet<DarkContentLabel> titleLabe { this, "titleLabe" };
    ui::Outlet<ui::Button> radioButton { this, "radioButton" };
};

/// Done hands the choice to `onApplyFilter` and closes; the close button closes without a word.
class ContributorChangeFilterViewController final : public ui::ViewController {
public:
    ContributorChangeFilterViewController();
    ~ContributorChangeFilterViewController() override;

    /// Told the filter on Done (the page's `weakCall`).
    std::function<void(ContributorFilterModel const&)> onApplyFilter;
    std::optional<ContributorChangeFilterViewModel> viewModel;
    ui::Outlet<ui::TableView> tableView { this, "tableView" };

    /// Before the view loads: a fresh choice of the page's period and count.
    void initializeViewModel(FrequencyFilter frequencyFilter, NumberOfContributors numberOfContributors);
    void viewDidLoad() override;
    /// Hides the floating transact button; it stays hidden after the sheet closes.
    void viewWillAppear(bool animated) override;
    void doneTapped();
    void dissmissTapped();

private:
    void reloadRows();

    rx::Variable<std::vector<ui::SectionModel<ContributionChangeFilterType>>> sections_ { {} };

public:
    rx::DisposeBag disposeBag;
};

}
