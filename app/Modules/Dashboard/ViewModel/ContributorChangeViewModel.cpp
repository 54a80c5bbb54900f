/*
 * Fetches the contributors for the chosen period and count, keeps the last good payload, and turns
 * it into tiles and line-chart data. Chart x values are seconds since the start of 2001: chartData
 * subtracts the offset from Unix time and dateValueText adds it back for the axis, so both must
 * use the same constant.
 */
#include "app/Modules/Dashboard/ViewModel/ContributorChangeViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "platform/rx/Schedulers.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace plenwick {

// Seconds from the Unix epoch to 00:00:00 UTC on 1 January 2001, the chart's reference date.
static constexpr double referenceDateOffset = 978307200;

std::string ContributorCellViewModel::percentChangeInNav() const
{
    double change = contributorModelObj.percentChangeInNav.value_or(0);
    char text[64];
    // The arrow follows the sign, with zero counted as up: 1.5 gives "(1.50) ▴" and -2.5 gives
    // "(-2.50) ▾".
    std::snprintf(text, sizeof text, "(%.2f) %s", std::isfinite(change) ? change : 0.0, change < 0 ? "▾" : "▴");
    return text;
}

rx::Observable<ContributorChangeReply> ContributorChangeViewModel::contributorChange(std::shared_ptr<DashboardAPI> const& API)
{
    // The filters are read when this is called, so a later choice needs a new call. The map step
    // writes to this object, which must outlive the subscription; the shared replay keeps that
    // write from being repeated for each subscriber.
    return API->contributorChange(std::string(rawValue(frequencyFilter)), rawValue(numberOfContributors))
        .observeOn(rx::MainScheduler::instance)
        .map([this](ContributorChangeReply const& reply) {
            // A failed reply, or a good one without a payload, leaves the earlier contributors in
            // place.
            if (reply.success && reply.payload)
                contributorChangeModel = *reply.payload;
            return ContributorChangeReply { reply.success, reply.message, reply.success ? reply.payload : std::nullopt };
        })
        .shareReplay(1);
}

std::vector<ContributorCellViewModel> ContributorChangeViewModel::contributorsVMs() const
{
    std::vector<ContributorCellViewModel> tiles;
    if (contributorChangeModel && contributorChangeModel->contributorList)
        for (auto const& contributor : *contributorChangeModel->contributorList)
            tiles.push_back({ contributor });
    return tiles;
}

services::LineChartDataSet ContributorChangeViewModel::chartData(ContributorCellViewModel const& contributorsVM)
{
    auto const& scheme = contributorsVM.contributorModelObj;
    services::LineChartDataSet dataSet;
    dataSet.label = scheme.schemeName.value_or("");
    dataSet.cubicBezier = true;
    dataSet.lineWidth = 1;
    auto const dates = scheme.navDateList.value_or(std::vector<std::string> {});
    auto const values = scheme.navDataList.value_or(std::vector<double> {});
    DateUtils reader;
    // Dates and values are paired by position and the longer list's surplus is ignored: five dates
    // with three values give at most three points. An unreadable date or a non-finite value drops
    // its whole pair, so later pairs stay aligned.
    for (size_t index = 0; index < dates.size() && index < values.size(); ++index) {
        auto date = reader.convertStringToDate(dates[index]);
        if (!date || !std::isfinite(values[index]))
            continue;
        // Midnight UTC on 2 January 2001 is 978393600 in Unix time and becomes 86400 here.
        double seconds = std::chrono::duration<double>(date->time_since_epoch()).count() - referenceDateOffset;
        dataSet.entries.push_back({ seconds, values[index] });
    }
    return dataSet;
}

std::string dateValueText(double secondsSinceReferenceDate)
{
    // About 222 years either side of 2001 is the limit. It is checked before the cast, because
    // converting a floating value that the clock's integer type cannot hold is undefined.
    if (!std::isfinite(secondsSinceReferenceDate) || std::fabs(secondsSinceReferenceDate) > 7e9)
        return "";
    auto since = std::chrono::duration_cast<dispatch::Time::duration>(std::chrono::duration<double>(secondsSinceReferenceDate + referenceDateOffset));
    return DateFormatter("ddMMMyyyy").stringFrom(dispatch::Time(since));
}

}
