/*
 * Keeps the last good investment snapshot and turns its asset-class rows into what the overview
 * page draws. Pie entries and colours come from separate passes over one list and are matched by
 * position, so both filter through `hasSlice`. Tiles leave out only the total row.
 */
#include "app/Modules/Dashboard/ViewModel/InvestorOverviewViewModel.h"

#include "platform/rx/Schedulers.h"

#include <cctype>

namespace plenwick {

// Upper-cases the first letter after the start or a space and lower-cases the rest: "EQUITY" gives
// "Equity", "mid cap" gives "Mid Cap".
static std::string capitalised(std::string text)
{
    bool wordStart = true;
    for (auto& letter : text) {
        // The <cctype> functions are undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        auto byte = static_cast<unsigned char>(letter);
        letter = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
        wordStart = std::isspace(byte) != 0;
    }
    return text;
}

static bool isTotalRow(AumModel const& aum) { return aum.aumType == "Total"; }
// An absent percentage compares unequal to 0.0, so that class keeps a slice of value 0 and its
// colour.
static bool hasSlice(AumModel const& aum) { return !isTotalRow(aum) && aum.percentage != 0.0; }

std::vector<services::PieChartDataEntry> InvestorSnapshotViewModel::chartData() const
{
    std::vector<services::PieChartDataEntry> entries;
    for (auto const& aum : investmentSnapshotModel.aumAndSchemesStatsList.value_or(std::vector<AumModel> {})) {
        if (hasSlice(aum))
            entries.push_back({ aum.percentage.value_or(0), capitalised(aum.aumType.value_or("")), aum.amount });
    }
    return entries;
}

std::vector<ui::Color> InvestorSnapshotViewModel::chartColor() const
{
    std::vector<ui::Color> colors;
    for (auto const& aum : investmentSnapshotModel.aumAndSchemesStatsList.value_or(std::vector<AumModel> {})) {
        if (hasSlice(aum))
            colors.push_back(color(aumTypeOf(aum.aumType)));
    }
    return colors;
}

std::vector<AumCellViewModel> InvestorSnapshotViewModel::aumVMs() const
{
    std::vector<AumCellViewModel> tiles;
    for (auto const& aum : investmentSnapshotModel.aumAndSchemesStatsList.value_or(std::vector<AumModel> {})) {
        if (!isTotalRow(aum))
            tiles.push_back({ aum });
    }
    return tiles;
}

rx::Observable<InvestmentSnapshotReply> InvestorOverviewViewModel::investorSnapshot(std::shared_ptr<DashboardAPI> const& API)
{
    // The switch to the main queue precedes the map, so `snapshotVM` is written there. The map
    // captures `this`, so the view model must outlive the subscription.
    return API->investmentSnapshot()
        .observeOn(rx::MainScheduler::instance)
        .map([this](InvestmentSnapshotReply const& reply) {
            if (reply.success && reply.payload)
                snapshotVM = InvestorSnapshotViewModel { *reply.payload };
            // A failed reply passes on its message but loses any payload.
            return InvestmentSnapshotReply { reply.success, reply.message, reply.success ? reply.payload : std::nullopt };
        })
        .shareReplay(1);
}

}
