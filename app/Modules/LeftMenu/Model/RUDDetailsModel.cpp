/*
 * Reads a reply into two lists of payout records, posts the request that fetches them, and formats
 * a record's amount as rupees for a table cell. Record fields are kept as text, and the amount
 * becomes a number only for display. The two lists are read independently, so one can be absent
 * while the other is filled.
 */
#include "app/Modules/LeftMenu/Model/RUDDetailsModel.h"

#include "app/Helper/Extension/WithSeparator.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

#include <charconv>
#include <cmath>

namespace plenwick {

RUDDetailsAPI::~RUDDetailsAPI() = default;

namespace {

std::optional<std::vector<RUDDetailsModel>> payouts(Dict const& dictValues, char const* key)
{
    auto const* list = dict::member(dictValues, key);
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<RUDDetailsModel> models;
    for (auto const& item : *list) {
        // One entry that is not an object discards the whole list rather than leaving it short. An
        // empty array still gives an empty list, distinct from an absent one.
        if (!item.is_object())
            return std::nullopt;
        models.push_back(RUDDetailsModel::fromDict(item));
    }
    return models;
}

// Decimal notation only, the whole text; anything else (grouping, blanks, "inf") is 0.
double decimalOrZero(std::string const& text)
{
    double value = 0;
    auto const* begin = text.data();
    auto const* end = begin + text.size();
    // from_chars does not accept a leading plus, so it is skipped here and "+12.50" reads as 12.5.
    if (begin != end && *begin == '+')
        ++begin;
    auto [rest, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "1,250" would pass as 1 without
    // the test against end.
    if (error != std::errc() || rest != end || !std::isfinite(value))
        return 0;
    return value;
}

}

RUDDetailsModel RUDDetailsModel::fromDict(Dict const& dictValues)
{
    auto text = [&](char const* key) { return dict::string(dictValues, key); };
    // The order must match the members' declaration order; the values share one type, so swapping
    // two would still compile.
    return { text("folioNumber"), text("checkDigitNumber"), text("rudNumber"), text("rudDate"), text("warrantType"), text("warrantNumber"),
        text("schemeCode"), text("micrNumber"), text("amount"), text("reasonCode"), text("reMailDate"), text("reMailMode"),
        text("warrantSentFlag"), text("remarks") };
}

RUDDetailsListModel RUDDetailsListModel::fromDict(Dict const& dictValues)
{
    return { payouts(dictValues, "unClaimedDividends"), payouts(dictValues, "unClaimedRedemptions") };
}

std::string RUDTableCellViewModel::amount() const
{
    auto value = decimalOrZero(modelObj && modelObj->amount ? *modelObj->amount : "");
    // For example, 1234.567 becomes 123456.7, rounds to 123457 and shows as 1234.57.
    auto rounded = std::round(value * 100) / 100; // halves away from zero, in double
    return "₹ " + withSeparator(rounded);
}

rx::Observable<RUDDetailsReply> RUDDataController::unclaimedFoliosAPI(Dict const& parameters)
{
    return baseDataController().request<RUDDetailsListModel>(
        { .endPoint = EndPointUrl::unclaimedFolio, .method = RequestMethod::post, .parameters = parameters, .encoding = RequestEncoding::JSONEncoding },
        readModel<RUDDetailsListModel>);
}

}
