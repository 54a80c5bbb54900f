/*
 * Turns each dashboard read into one request of the shared pipeline: an endpoint, a method,
 * parameters with their encoding, and the reader that builds the model for the reply. The three
 * methods differ only in those values and pass the pipeline's observable straight on to the
 * caller.
 */
#include "app/Modules/Dashboard/DataController/DashboardDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"

namespace plenwick {

// Defined here because the interface only declares it; the destructor of every derived class calls
// it.
DashboardAPI::~DashboardAPI() = default;

rx::Observable<InvestmentSnapshotReply> DashboardDataController::investmentSnapshot()
{
    return baseDataController().request<InvestmentSnapshotModel>(
        { .endPoint = EndPointUrl::investmentSnapshot, .method = RequestMethod::post, .parameters = Dict::object(), .encoding = RequestEncoding::JSONEncoding },
        readModel<InvestmentSnapshotModel>);
}

rx::Observable<TransactionSnapshotReply> DashboardDataController::transactionSnapshot()
{
    // The parameters of a GET go into the URL, so the empty object leaves the request without a
    // query.
    return baseDataController().request<TransactionSnapshotModel>(
        { .endPoint = EndPointUrl::recentSnapshot, .method = RequestMethod::get, .parameters = Dict::object(), .encoding = RequestEncoding::URLEncoding },
        readModel<TransactionSnapshotModel>);
}

rx::Observable<ContributorChangeReply> DashboardDataController::contributorChange(std::string const& frequencyFilter, int numberOfContributors)
{
    // The count travels as a JSON number, not as text.
    return baseDataController().request<ContributorChangeModel>(
        { .endPoint = EndPointUrl::contributorChange,
            .method = RequestMethod::post,
            .parameters = Dict { { "frequencyFilter", frequencyFilter }, { "numberOfContributors", numberOfContributors } },
            .encoding = RequestEncoding::JSONEncoding },
        readModel<ContributorChangeModel>);
}

}
