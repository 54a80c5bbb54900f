// ContributorChangeViewController.h - the dashboard's third page: the schemes that moved most,
// a tile each, and the chosen one's NAV graph.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/Dashboard/View/ContributorChangeFilterViewController.h"
#include "app/Modules/Dashboard/ViewModel/ContributorChangeViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

namespace services {
class LineChartView;
}

namespace plenwick {

class ContributorCollectionViewCell final : public ui::CollectionViewCell {
public:
    using ui::CollectionViewCell::CollectionViewCell;
    ~ContributorCollectionViewCell() override;

    ui::Outlet<ui::Label> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<ui::Label> schemeAmountLabel { this, "schemeAmountLabel" };
    ui::Outlet<ui::Label> schemePercentLabel { this, "schemePercentLabel" };

    void configureCell(ContributorCellViewModel const& contributorVm, bool isCellSelected);

    static constexpr ui::Color risingColor = ui::Color::rgb255(57, 181, 74);
    static constexpr ui::Color fallingColor = ui::Color::rgb255(242, 22, 22);
};

/// Reads each time it comes into view (no progress overlay), but not when the filter sheet
/// closes; a tile shows its scheme's graph; the filter sheet's Done reads again. An empty list
/// says so in the tiles' room.
class ContributorChangeViewController final : public ui::ViewController,
                                              public ToastMessage,
                                              public NoRecordViewProtocol {
public:
    ContributorChangeViewController();
    ~ContributorChangeViewController() override;

    ui::Outlet<ui::CollectionView> collectionView { this, "collectionView" };
    ui::Outlet<services::LineChartView> lineChartView { this, "lineChartView" };
    ContributorChangeViewModel viewModel;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<DashboardAPI> API;
    int selectedSchemeIndex = 0;
    bool isFilterTapped = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void retryActionTapped();
    void filterTapped();
    void didApplyFilter(ContributorFilterModel const& model);

    /// Draws the graph of the tile at `schemeIndex`; nothing for an index beyond the tiles.
    void showChartView(int schemeIndex);
    void setUpLineChartView();

private:
    void contributorChangeData();
    void showFailure(std::string const& message);
    /// Shortens the list to its `count` tiles (no longer than the scene made it) and lets the
    /// graph take the room freed above it, so no blank band parts the two. While the graph is
    /// hidden (until its reply), the list takes its room down to the graph's foot.
    void fitGraphUnderTiles(size_t count);

    /// The list's frame as the scene made it: the most room the tiles take beside the graph.
    ui::Rect tilesArea_;
    /// Where the graph's foot lies.
    double graphFoot_ = 0;
    rx::Variable<std::vector<std::pair<ContributorCellViewModel, bool>>> tiles_ { {} };

public:
    rx::DisposeBag disposeBag;
};

}
