/*
 * Builds the lookup requests of the transaction flows and pairs each with a reader that turns the
 * reply's data into models. The type of transaction steers the path: small mapping functions
 * translate it into segments, and the instant redemption gets a source-scheme path of its own. A
 * reader returns nothing when the data lacks the expected shape, which leaves the reply without a
 * payload. The controller holds no state, so the lookups can be made in any order. Request keys
 * and reply keys differ between endpoints, even for the same thing, and can't be unified here
 * alone.
 */
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/ListReader.h"
#include "app/Modules/BaseDataController/RequestBody.h"
#include "platform/json/Dict.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

// The interface's destructor needs one definition in the program even though its other methods are
// pure, because destroying an implementation runs it too.
MakeTransactionAPI::~MakeTransactionAPI() = default;

namespace {

// The reader keeps the bare pointer and runs when the reply arrives, long after this call, so the
// key must be a string literal or live equally long.
template<class Model>
PayloadReader<std::vector<Model>> listReader(char const* key)
{
    return [key](Dict const& data) { return readListUnder<Model>(data, key); };
}

// The flags travel as path segments, so they are spelled out as text.
char const* flag(bool value)
{
    return value ? "true" : "false";
}

}

std::vector<std::string> folioSchemesSegments(TransactType transactionType)
{
    switch (transactionType) {
    case TransactType::dtp:
    case TransactType::flexIndex:
        return { std::string(value(transactionType)) };
    // Two entries make two path segments; a single "flex/stp" would have its slash encoded as part
    // of one segment.
    case TransactType::flexSTP:
        return { "flex", "stp" };
    default:
        return {};
    }
}

std::string enabledSchemesPiece(TransactType transactionType)
{
    switch (transactionType) {
    case TransactType::sip:
        return "sipenabled";
    case TransactType::purchase:
        return "purchaseenabled";
    case TransactType::stp:
        return "stpenabled";
    case TransactType::dtp:
        return "dtpenabled";
    case TransactType::switchTrans:
        return "switchenabled";
    case TransactType::flexIndex:
        return "flex-index-enabled";
    case TransactType::flexSTP:
        return "flexstpenabled";
    // Redemption types such as instantRedeem also land here, so a new type needs its own case
    // unless the "swpenabled" list suits it.
    default:
        return "swpenabled";
    }
}

rx::Observable<EuinListReply> TransactionDataController::euinList(std::string const& arn)
{
    // The prefix is added here, so the caller passes the bare number: "123" asks for "ARN-123",
    // while "ARN-123" would ask for "ARN-ARN-123".
    return baseDataController().request<EuinListModel>(plainGet(EndPointUrl::listEuin, { "ARN-" + arn }),
        [](Dict const& data) -> std::optional<EuinListModel> {
            auto euins = readListUnder<EuinModel>(data, "euinList");
            if (!euins)
                return std::nullopt;
            // A missing distributor name does not spoil the reply: the EUINs are delivered with
            // the name left empty. A missing list does, through the check above.
            return EuinListModel { std::move(*euins), dict::string(data, "distributorName") };
        });
}

rx::Observable<FolioListReply> TransactionDataController::folioList()
{
    return baseDataController().request<std::vector<FolioModel>>(plainGet(EndPointUrl::listActiveFolio),
        listReader<FolioModel>("folioList"));
}

rx::Observable<SchemeListReply> TransactionDataController::folioSchemes(std::string const& folioNumber,
    TransactType transactionType)
{
    // The type goes into the body for every type, while the path names it just for those
    // folioSchemesSegments knows.
    Dict body = { { "folioNumber", folioNumber }, { "transactionType", std::string(value(transactionType)) } };
    return baseDataController().request<std::vector<SchemeModel>>(
        jsonPost(EndPointUrl::folioSchemes, std::move(body), folioSchemesSegments(transactionType)),
        listReader<SchemeModel>("schemes"));
}

rx::Observable<SchemeListReply> TransactionDataController::sourceSchemes(std::string const& folioNumber,
    TransactType transactionType)
{
    // The other types ignore folioNumber, so an empty one is fine for them and must not be
    // rejected before this test.
    if (transactionType != TransactType::instantRedeem)
        return baseDataController().request<std::vector<SchemeModel>>(plainGet(EndPointUrl::sourceSchemes),
            listReader<SchemeModel>("schemeList"));
    // The folio is the path's id: without one the request would ask for "/scheme//instantRedemption".
    if (folioNumber.empty())
        return rx::just(SchemeListReply { false, store::localizedString(genericFailureMessage), std::nullopt });
    return baseDataController().request<std::vector<SchemeModel>>(
        plainGet(EndPointUrl::sourceSchemes, { folioNumber, "instantRedemption" }), listReader<SchemeModel>("schemeList"));
}

rx::Observable<SchemeListReply> TransactionDataController::switchEnabledSchemes(bool isMinor, bool isThroughDirtributor,
    TransactType transactionType)
{
    // The segments count by position: a purchase for an adult through a distributor asks for
    // "purchaseenabled", "false", "true". Swapping the two flags would still form a valid path,
    // but for another list.
    return baseDataController().request<std::vector<SchemeModel>>(
        plainGet(EndPointUrl::switchEnabledSchemes,
            { enabledSchemesPiece(transactionType), flag(isMinor), flag(isThroughDirtributor) }),
        listReader<SchemeModel>("schemeList"));
}

rx::Observable<SchemeValueReply> TransactionDataController::folioSchemeValue(std::string const& folio,
    std::string const& schemeCode, std::string const& transactionType)
{
    // The folio goes under "folioNo" here and in the previous-transaction lookup, but under
    // "folioNumber" in folioSchemes and bankList.
    Dict body = { { "schemeCode", schemeCode }, { "transactionType", transactionType }, { "folioNo", folio } };
    return baseDataController().request<SchemeValueModel>(jsonPost(EndPointUrl::schemeValue, std::move(body)),
        readModel<SchemeValueModel>);
}

rx::Observable<SchemeTypeReply> TransactionDataController::schemeType()
{
    // There is nothing to ask by, yet the POST still carries a JSON body, an empty object.
    return baseDataController().request<std::vector<std::string>>(jsonPost(EndPointUrl::schemeType, Dict::object()),
        [](Dict const& data) -> std::optional<std::vector<std::string>> {
            auto const* types = dict::member(data, "schemeType");
            if (!types || !types->is_array())
                return std::nullopt;
            std::vector<std::string> texts;
            for (auto const& type : *types) {
                // One element that is not text drops the whole list: ["A", 3] gives no payload,
                // while [] gives an empty list. A shortened list would hide that types were lost.
                if (!type.is_string())
                    return std::nullopt;
                texts.push_back(type.get<std::string>());
            }
            return texts;
        });
}

rx::Observable<BankListReply> TransactionDataController::bankList(std::string const& folioNumber,
    std::string const& schemeCode)
{
    Dict body = { { "schemeCode", schemeCode }, { "folioNumber", folioNumber } };
    return baseDataController().request<std::vector<BankModel>>(jsonPost(EndPointUrl::schemebankList, std::move(body)),
        listReader<BankModel>("bankList"));
}

rx::Observable<PreviousDistributorReply> TransactionDataController::previousTransactionDistributorDetail(
    std::string const& folioNumber)
{
    return baseDataController().request<PreviousDistributorDetailsModel>(
        jsonPost(EndPointUrl::previousTransaction, Dict { { "folioNo", folioNumber } }),
        readModel<PreviousDistributorDetailsModel>);
}

}
