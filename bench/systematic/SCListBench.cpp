// The systematic plan list: 10 and 1,000 plans (50 pages of 20) appended page by page as the last
// row shows, then the screen encoded as the presenter sends it; and the encoding alone beside a
// list of either length. Appended rows keep the cells shown and only visible rows are
// configured, so neither a page nor the encoding should grow with the list. Budget: 40 ms for
// the 1,000 plans in a Release build.
#include "app/Modules/SystematicCorner/DataController/SystematicCornerAPI.h"
#include "app/Modules/SystematicCorner/View/SCListViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "bench/support/PagedListScreen.h"
#include "platform/json/Dict.h"

#include <algorithm>
#include <string>

using namespace plenwick;

namespace {

/// Answers each page at once from `count` plans.
class LoadedPlans final : public SystematicCornerAPI {
public:
    explicit LoadedPlans(int count)
        : count_(count)
    {
    }

    rx::Observable<SCListReply> systematicCornersList(Dict const& parameters) override
    {
        int pageIndex = static_cast<int>(dict::integer(parameters, "pageIndex").value_or(0));
        SCListModel page;
        page.totalCount = count_;
        page.scListModelArray.emplace();
        for (int number = pageIndex * 20; number < std::min(count_, (pageIndex + 1) * 20); ++number) {
            SCModel plan;
            plan.identifier = plan.transactionId = "SIP" + std::to_string(number);
            plan.type = "SIP";
            plan.sourceScheme = "ZORV Scheme " + std::to_string(number) + " Fund - Growth";
            plan.folioNumber = "1029384756";
            plan.amount = 2500.456 + number;
            plan.status = "ACTIVE";
            plan.startDate = "01-Jan-2024";
            plan.endDate = "01-Jan-2034";
            plan.frequency = "Monthly";
            plan.actions = std::vector<std::string> { "Cancel", "TopUp" };
            page.scListModelArray->push_back(plan);
        }
        return rx::just(SCListReply { true, "OK", page });
    }
    rx::Observable<CancelTransactionReply> cancelActiveTransaction(Dict const&) override { return {}; }
    rx::Observable<SystematicSummaryReply> systematicTransactionSummary(Dict const&) override { return {}; }

private:
    int count_;
};

using Screen = bench::PagedListScreen<SCListViewController>;

std::shared_ptr<SCListViewController> make(int count)
{
    registerAllStoryboards();
    auto list = instantiate<SCListViewController>(AppStoryboard::systematicCorner);
    list->transactType = TransactType::sip;
    list->API = std::make_shared<LoadedPlans>(count);
    return list;
}

void appendPagesAndEncode(benchmark::State& state)
{
    Screen::appendPagesAndEncode(state, make);
}

void encodeOnly(benchmark::State& state)
{
    Screen::encodeOnly(state, make);
}

}

BENCHMARK(appendPagesAndEncode)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
