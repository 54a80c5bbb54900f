// InvestorOverviewViewController.h - the dashboard's first page: the asset-class pie, the totals
// and a tile per class.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/Dashboard/ViewModel/InvestorOverviewViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

namespace services {
class PieChartView;
}

namespace plenwick {

/// Reads the snapshot each time it comes into view (no progress overlay); a tile opens that
/// class's details.
class InvestorOverviewViewController final : public ui::ViewController, public ToastMessage {
public:
    InvestorOverviewViewController();
    ~InvestorOverviewViewController() override;

    ui::Outlet<ui::Label> totalCostValueLabel { this, "totalCostValueLabel" };
    ui::Outlet<ui::Label> totalMarketValueLabel { this, "totalMarketValueLabel" };
    ui::Outlet<services::PieChartView> chartView { this, "chartView" };
    ui::Outlet<ui::CollectionView> collectionView { this, "collectionView" };
    InvestorOverviewViewModel viewModel;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<DashboardAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void retryActionTapped();

    void setupView();
    void setupPieChart();
    void setData(std::vector<services::PieChartDataEntry> values, std::vector<ui::Color> colors);

private:
    void snapshotData();
    void showFailure(std::string const& message);
    void tileTapped(AumCellViewModel const& tile);
    /// The tiles start under the chart where it shows; a hidden chart (until its reply) gives
    /// them its room, so the list leaves no blank band where the chart waits.
    void placeTilesUnderChart();

    rx::Variable<std::vector<AumCellViewModel>> tiles_ { {} };

public:
    rx::DisposeBag disposeBag;
};

}
