/*
 * Shows the contributors as tiles above a graph of the chosen one. A read goes out through the
 * view model; on success the first tile is chosen, and `showChartView` sets the graph, the sizes
 * and the tiles together, as it does for a later tap. A failure goes to `showFailure`, whose retry
 * starts the read again. The frames measured in `viewDidLoad` are the base of every later layout,
 * so they must be taken before the first fitting.
 */
#include "app/Modules/Dashboard/View/ContributorChangeViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/ListEmptyStates.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Modules/Dashboard/DataController/DashboardDataController.h"
#include "app/Modules/Dashboard/ViewModel/AumCellViewModel.h"
#include "platform/rx/Error.h"
#include "platform/services/LineChartView.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

#include <algorithm>

namespace plenwick {

ContributorCollectionViewCell::~ContributorCollectionViewCell() = default;

void ContributorCollectionViewCell::configureCell(ContributorCellViewModel const& contributorVm, bool isCellSelected)
{
    auto const& scheme = contributorVm.contributorModelObj;
    schemeNameLabel->setText(scheme.schemeName.value_or(""));
    // Both cases set a colour, since a reused cell may still have the blue of a chosen tile.
    schemeNameLabel->setTextColor(isCellSelected ? AppColors::blue : AppColors::grey);
    schemeAmountLabel->setText(rupeesFixedTwo(scheme.changeInNav));
    schemePercentLabel->setText(contributorVm.percentChangeInNav());
    schemePercentLabel->setTextColor(contributorVm.isFalling() ? fallingColor : risingColor);
}

ContributorChangeViewController::ContributorChangeViewController()
    : API(std::make_shared<DashboardDataController>())
{
}

ContributorChangeViewController::~ContributorChangeViewController() = default;

void ContributorChangeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    setUpLineChartView();
    // Nearly the full width, so each row holds one tile; `fitGraphUnderTiles` counts on that when
    // it takes the tiles for rows.
    collectionView->collectionViewLayout().itemSize = { view()->bounds().width() - 10, 52 };
    // Kept from before any resizing, so a short list now does not limit a longer one later.
    tilesArea_ = collectionView->frame();
    graphFoot_ = lineChartView->frame().maxY();
    // The chart was hidden by the setup above, so this gives the list the graph's room too.
    fitGraphUnderTiles(0);
    using Tile = std::pair<ContributorCellViewModel, bool>;
    collectionView->rx()
        .items<ContributorCollectionViewCell>(tiles_.asObservable(), "ContributorCollectionViewCell",
            [](int, Tile const& tile, ContributorCollectionViewCell& cell) { cell.configureCell(tile.first, tile.second); })
        .disposed(disposeBag);
    collectionView->rx().itemSelected().subscribe([this](ui::IndexPath indexPath) { showChartView(indexPath.item()); }).disposed(disposeBag);
}

void ContributorChangeViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // When the sheet closes this page appears again, but Done has already sent its own read and a
    // plain close changes nothing. The flag is reset below, so it skips one appearance only.
    if (!isFilterTapped)
        contributorChangeData();
    isFilterTapped = false;
}

void ContributorChangeViewController::filterTapped()
{
    isFilterTapped = true;
    auto filter = instantiate<ContributorChangeFilterViewController>(AppStoryboard::dashboard);
    if (!filter)
        return;
    // The sheet opens with the page's present period and count marked.
    filter->initializeViewModel(viewModel.frequencyFilter, viewModel.numberOfContributors);
    filter->onApplyFilter = weakCall(&ContributorChangeViewController::didApplyFilter);
    present(filter, true);
}

void ContributorChangeViewController::didApplyFilter(ContributorFilterModel const& model)
{
    // A field missing from the filter keeps the page's value. Both are stored before the read,
    // which takes them from the view model.
    viewModel.frequencyFilter = model.frequencyFilter.value_or(viewModel.frequencyFilter);
    viewModel.numberOfContributors = model.numberOfContributors.value_or(viewModel.numberOfContributors);
    contributorChangeData();
}

void ContributorChangeViewController::setUpLineChartView()
{
    // Stays hidden until the first successful reply; a later failure does not hide it again.
    lineChartView->setHidden(true);
    lineChartView->dragEnabled = true;
    lineChartView->rightAxisEnabled = false;
    lineChartView->xAxisValueFormatter = dateValueText;
}

void ContributorChangeViewController::contributorChangeData()
{
    // The handler takes the tiles from the view model and only the outcome from `reply`, so the
    // model must have stored the contributors before the reply gets here.
    viewModel.contributorChange(API)
        .subscribe(
            [this](ContributorChangeReply const& reply) {
                if (!reply.success) {
                    showFailure(reply.message);
                    return;
                }
                // What the read brings is seen: the error or empty state of an earlier one goes.
                removeErrorViews(*this);
                removeNoRecordView();
                // Must come before the fitting below, which gives the list the graph's room as
                // long as the chart is hidden.
                lineChartView->setHidden(false);
                if (viewModel.contributorsVMs().empty()) {
                    // An empty list leaves no tile to tap and no graph of an old scheme; the
                    // tiles' room says there are none rather than lie blank.
                    tiles_.setValue({});
                    lineChartView->setData(std::nullopt);
                    // Gives the list its full height back first, because the notice is placed over
                    // the list's frame.
                    fitGraphUnderTiles(0);
                    addNoRecordsFoundView(*this, collectionView->frame());
                } else {
                    // A new list starts at its first scheme, since an index chosen in the old list
                    // may mean another scheme now.
                    showChartView(0);
                }
            },
            [this](std::exception_ptr error) { showFailure(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void ContributorChangeViewController::showChartView(int schemeIndex)
{
    auto contributors = viewModel.contributorsVMs();
    // With five contributors 0 to 4 pass; otherwise the graph, the tiles and the chosen index stay
    // as they are.
    if (schemeIndex < 0 || schemeIndex >= static_cast<int>(contributors.size()))
        return;
    lineChartView->setData(ContributorChangeViewModel::chartData(contributors[static_cast<size_t>(schemeIndex)]));
    selectedSchemeIndex = schemeIndex;
    std::vector<std::pair<ContributorCellViewModel, bool>> tiles;
    // All tiles are built anew, so the one chosen before loses its mark as the new one gains it.
    for (size_t index = 0; index < contributors.size(); ++index)
        tiles.emplace_back(contributors[index], static_cast<int>(index) == schemeIndex);
    // The size is read before the next line moves the tiles away.
    fitGraphUnderTiles(tiles.size());
    tiles_.setValue(std::move(tiles));
}

void ContributorChangeViewController::fitGraphUnderTiles(size_t count)
{
    // There is no area to share out before `viewDidLoad` has measured it.
    if (tilesArea_.isEmpty())
        return;
    if (lineChartView->isHidden()) {
        collectionView->setFrame({ tilesArea_.origin, { tilesArea_.width(), graphFoot_ - tilesArea_.minY() } });
        return;
    }
    auto const& layout = collectionView->collectionViewLayout();
    double rows = static_cast<double>(count);
    // Spacing lies only between rows: with a spacing of 10 and no insets, three tiles of 52 need 3
    // * 52 + 2 * 10 = 176. For no tiles the formula would count -1 gaps, so the full height is
    // used.
    double tiles = count == 0 ? tilesArea_.height()
                              : rows * layout.itemSize.height + (rows - 1) * layout.minimumLineSpacing + layout.sectionInset.top
            + layout.sectionInset.bottom;
    // In an area 300 high, three such tiles take 176, while six need 362 and are cut to 300,
    // leaving the rest to scrolling.
    double listHeight = std::min(tilesArea_.height(), tiles);
    collectionView->setFrame({ tilesArea_.origin, { tilesArea_.width(), listHeight } });
    auto graph = lineChartView->frame();
    double graphTop = tilesArea_.minY() + listHeight + 16;
    // The foot stays put and only the top moves: with the list at 100 and 176 high, the graph
    // starts at 292, and a foot at 600 leaves it 308.
    lineChartView->setFrame({ graph.minX(), graphTop, graph.width(), graph.maxY() - graphTop });
}

void ContributorChangeViewController::showFailure(std::string const& message)
{
    // A failed read says nothing of whether there are contributors.
    removeNoRecordView();
    // Tiles and graph from an earlier read are not touched here.
    addErrorView(*this, message, weakCall(&ContributorChangeViewController::retryActionTapped));
    showToastMessage(message);
}

void ContributorChangeViewController::retryActionTapped()
{
    // Removed at the tap, so the old error does not stand while the new read is out.
    removeErrorViews(*this);
    contributorChangeData();
}

}
