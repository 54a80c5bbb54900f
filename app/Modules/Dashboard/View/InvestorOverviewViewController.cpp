/*
 * Shows the investor's snapshot as a pie, two totals and a grid of tiles. Each appearance starts a
 * read; a good reply leads to setupView, which draws from viewModel.snapshotVM and pushes the
 * tiles through tiles_ to the bound collection view, while a failure leads to showFailure and its
 * Retry. The chart's hidden flag is shared state: it starts hidden, setupView reveals it, and both
 * the tile layout and the choice of error band depend on it.
 */
#include "app/Modules/Dashboard/View/InvestorOverviewViewController.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/ListEmptyStates.h"
#include "app/Modules/Dashboard/DataController/DashboardDataController.h"
#include "app/Modules/Dashboard/View/AumDetailsViewController.h"
#include "app/Modules/Dashboard/View/InvestmentOverviewCollectionViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/services/PieChartView.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

InvestorOverviewViewController::InvestorOverviewViewController()
    : API(std::make_shared<DashboardDataController>())
{
}

InvestorOverviewViewController::~InvestorOverviewViewController() = default;

void InvestorOverviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    setupPieChart();
    // Must follow setupPieChart, which hides the chart: the placement reads that flag.
    placeTilesUnderChart();
    // Two tiles fit in a row, with 30 points left over for margins and the gap: a width of 375
    // gives (375 - 30) * 0.5 = 172.5 each.
    collectionView->collectionViewLayout().itemSize = { (view()->bounds().width() - 30) * 0.5, 52 };
    // Bound once, while tiles_ is still empty; later values redraw the grid by themselves.
    // disposeBag is declared after tiles_ and so is destroyed before it, which ends these
    // subscriptions while the members they use still exist.
    collectionView->rx()
        .items<InvestmentOverviewCollectionViewCell>(tiles_.asObservable(), "InvestmentOverviewCollectionViewCell",
            [](int, AumCellViewModel const& tile, InvestmentOverviewCollectionViewCell& cell) { cell.configureCell(tile); })
        .disposed(disposeBag);
    collectionView->rx().modelSelected<AumCellViewModel>().subscribe([this](AumCellViewModel const& tile) { tileTapped(tile); }).disposed(disposeBag);
}

void InvestorOverviewViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    snapshotData();
}

// Both handlers hold the page weakly, as a reply may arrive after it is gone. A reply that arrives
// but reports no success takes the same path as a thrown error, only with the server's message in
// place of the error's text.
void InvestorOverviewViewController::snapshotData()
{
    viewModel.investorSnapshot(API)
        .subscribe(
            [weak = weakSelfAs<InvestorOverviewViewController>()](InvestmentSnapshotReply const& reply) {
                auto self = weak.lock();
                if (!self)
                    return;
                if (reply.success) {
                    // What the read brings is seen: the error of an earlier one goes.
                    removeErrorViews(*self);
                    self->setupView();
                } else
                    self->showFailure(reply.message);
            },
            [weak = weakSelfAs<InvestorOverviewViewController>()](std::exception_ptr error) {
                if (auto self = weak.lock())
                    self->showFailure(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void InvestorOverviewViewController::showFailure(std::string const& message)
{
    auto retry = weakCall(&InvestorOverviewViewController::retryActionTapped);
    // A read that fails after one was shown keeps its figures where they are: the band lies over
    // the chart, right under the totals, nothing scrolls, and the toast below keeps clear of
    // Retry. Before any was shown, the band takes the tiles' empty room.
    if (chartView->isHidden())
        addErrorView(*this, message, std::move(retry));
    else
        addErrorViewUnder(*this, *totalMarketValueLabel, message, std::move(retry));
    showToastMessage(message);
}

void InvestorOverviewViewController::retryActionTapped()
{
    // The old band goes before the new read starts, so a second failure puts up a fresh one
    // instead of adding to it.
    removeErrorViews(*this);
    snapshotData();
}

void InvestorOverviewViewController::setupPieChart()
{
    chartView->setHidden(true);
    chartView->setUserInteractionEnabled(false);
    chartView->drawEntryLabelsEnabled = false;
    chartView->entryLabelFont = AppFonts::regular(14);
    chartView->usePercentValuesEnabled = false;
    chartView->drawSlicesUnderHoleEnabled = false;
    chartView->drawHoleEnabled = true;
    chartView->holeRadiusPercent = 0.5;
    chartView->transparentCircleRadiusPercent = 0.5;
    chartView->descriptionText = "";
    chartView->centerText = "";
    chartView->rotationAngle = 270;
    chartView->rotationEnabled = false;
    chartView->highlightPerTapEnabled = true;
}

// Percent conversion is off in setupPieChart, so slices are labelled with the entry values as
// given: they must already be percentages, 20 being drawn as "20 %".
void InvestorOverviewViewController::setData(std::vector<services::PieChartDataEntry> values, std::vector<ui::Color> colors)
{
    services::PieChartDataSet dataSet;
    dataSet.entries = std::move(values);
    dataSet.sliceSpace = 2;
    dataSet.colors = std::move(colors);
    dataSet.valueFont = AppFonts::regular(11);
    dataSet.valueFormatter = percentText;
    chartView->setData(std::move(dataSet));
}

// Without a snapshot both totals lose their text and the grid empties, so no stale figures stay
// beside a missing model.
void InvestorOverviewViewController::setupView()
{
    auto const& snapshot = viewModel.snapshotVM;
    if (snapshot) {
        auto entries = snapshot->chartData();
        if (!entries.empty())
            setData(std::move(entries), snapshot->chartColor());
    }
    // Revealed before the tiles are placed; in the other order they would be laid out as if the
    // chart were still hidden and would cover it.
    chartView->setHidden(false);
    placeTilesUnderChart();
    auto const* model = snapshot ? &snapshot->investmentSnapshotModel : nullptr;
    totalCostValueLabel->setText(model ? std::optional(rupeesFixedTwo(model->totalPurchaseValue)) : std::nullopt);
    totalMarketValueLabel->setText(model ? std::optional(rupeesFixedTwo(model->totalCurrentValue)) : std::nullopt);
    tiles_.setValue(snapshot ? snapshot->aumVMs() : std::vector<AumCellViewModel> {});
}

// Moves only the top edge and keeps the bottom, so it can run any number of times with the same
// result. For a chart from y 100 to 300 and tiles ending at 600, a hidden chart gives top 100 and
// height 500, a visible one top 316 and height 284.
void InvestorOverviewViewController::placeTilesUnderChart()
{
    constexpr double gap = 16;
    auto chart = chartView->frame();
    auto tiles = collectionView->frame();
    double top = chartView->isHidden() ? chart.minY() : chart.maxY() + gap;
    collectionView->setFrame({ tiles.minX(), top, tiles.width(), tiles.maxY() - top });
}

void InvestorOverviewViewController::tileTapped(AumCellViewModel const& tile)
{
    auto details = instantiate<AumDetailsViewController>(AppStoryboard::dashboard);
    auto* navigation = navigationController();
    if (!details || !navigation)
        return;
    // The model is set before the push, since pushing may load the details view, which needs it by
    // then.
    details->viewModel = AumDetailsViewModel { tile.aumModelObj };
    navigation->pushViewController(details, true);
}

}
