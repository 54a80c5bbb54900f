/*
 * Builds the page requests for one plan type and filter, and turns the replies into rows and a
 * count. bind sets up the pager and then sends the first filter; applyFilter and reload send
 * theirs through the same firstPage_. For a page, the pager's fetch uses body for the request and
 * page for the reply, and totalCount keeps the info of the last page that loaded for the heading.
 */
#include "app/Modules/SystematicCorner/ViewModel/SCListViewModel.h"

#include "app/Helper/Extension/SpellOut.h"
#include "platform/json/Dict.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

SCListViewModel::SCListViewModel() = default;

SCListViewModel::~SCListViewModel() = default;

void SCListViewModel::bind(Input const& input, std::shared_ptr<SystematicCornerAPI> API)
{
    list_.emplace(SCListPages::Input { .firstPage = firstPage_.asObservable(), .nextPage = input.lastRowShown, .retry = input.retry },
        [API = std::move(API), type = transactionType](SCFilterModel const& filter, int pageIndex) {
            return API->systematicCornersList(body(type, filter, pageIndex)).map(page);
        },
        NewQuery::clearsRows);
    // Subscribed before any screen: the count is current when the screen reads the reply.
    list_->replies()
        .subscribe([this](SCListPages::PageEvent const& event) {
            // A failed reply, or one without a list, leaves the earlier count in place.
            if (event.reply.success && event.reply.payload)
                totalCount = event.reply.payload->info;
        })
        .disposed(disposeBag_);
    firstPage_.onNext(filterInForce());
}

void SCListViewModel::applyFilter(SCFilterModel filterModel)
{
    scFilterModel = std::move(filterModel);
    firstPage_.onNext(filterInForce());
}

void SCListViewModel::reload()
{
    firstPage_.onNext(filterInForce());
}

void SCListViewModel::initializeFilterModel()
{
    scFilterModel = SCFilterModel { "ACTIVE" };
}

std::string SCListViewModel::schemeTitle() const
{
    return capitalized(filterInForce().statusType.value_or("")) + " " + store::localizedString("Registrations") + ": ";
}

std::string SCListViewModel::totalSchemeCount() const
{
    return std::to_string(totalCount.value_or(0));
}

Dict SCListViewModel::body(std::optional<std::string> const& transactionType, SCFilterModel const& filter, int pageIndex)
{
    return Dict { { "pageIndex", pageIndex }, { "type", transactionType.value_or("ALL") },
        { "status", filter.statusType.value_or("ALL") }, { "pageLimit", pageLimit } };
}

Reply<SCListPage> SCListViewModel::page(SCListReply const& reply)
{
    auto const& [success, message, model] = reply;
    // A success without a list stays a success with no payload, which the screen tells from a
    // failure and shows as no records.
    if (!success || !model || !model->scListModelArray)
        return { success, message, std::nullopt };
    SCListPage plans;
    plans.info = model->totalCount.value_or(0);
    plans.rows.reserve(model->scListModelArray->size());
    for (auto const& plan : *model->scListModelArray)
        plans.rows.push_back(SCListTableCellViewModel::make(plan));
    // A page below the limit is taken as the last: its totalCount becomes 0 while info keeps the
    // server's figure for the heading. With a limit of 20, 45 plans come as 20, 20 and 5, so
    // totalCount is 45, 45 and 0, and info is 45 each time.
    bool isShort = plans.rows.size() < static_cast<size_t>(pageLimit);
    plans.totalCount = isShort ? 0 : plans.info;
    return { true, message, std::move(plans) };
}

}
