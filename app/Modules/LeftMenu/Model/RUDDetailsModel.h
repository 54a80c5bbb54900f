// RUDDetailsModel.h - one folio's unclaimed payouts, and the request for them.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// One unclaimed payout; each field only from text.
struct RUDDetailsModel {
    std::optional<std::string> folioNumber;
    std::optional<std::string> checkDigitNumber;
    std::optional<std::string> rudNumber;
    std::optional<std::string> rudDate;
    std::optional<std::string> warrantType;
    std::optional<std::string> warrantNumber;
    std::optional<std::string> schemeCode;
    std::optional<std::string> micrNumber;
    std::optional<std::string> amount;
    std::optional<std::string> reasonCode;
    std::optional<std::string> reMailDate;
    std::optional<std::string> reMailMode;
    std::optional<std::string> warrantSentFlag;
    std::optional<std::string> remarks;

    static RUDDetailsModel fromDict(Dict const& dictValues);
    bool operator==(RUDDetailsModel const&) const = default;
};

/// Each list only when its key holds a list of objects: none and empty show differently.
struct RUDDetailsListModel {
    std::optional<std::vector<RUDDetailsModel>> unclaimedDividendsArray; ///< "unClaimedDividends"
    std::optional<std::vector<RUDDetailsModel>> unclaimedRedemptionsArray; ///< "unClaimedRedemptions"

    static RUDDetailsListModel fromDict(Dict const& dictValues);
    bool operator==(RUDDetailsListModel const&) const = default;
};

struct RUDTableCellViewModel {
    std::optional<RUDDetailsModel> modelObj;
    /// "₹ " and the amount kept to two decimals (halves away from zero), grouped; 0 when it
    /// is not decimal text.
    std::string amount() const;
    bool operator==(RUDTableCellViewModel const&) const = default;
};

using RUDDetailsReply = Reply<RUDDetailsListModel>;

class RUDDetailsAPI {
public:
    virtual ~RUDDetailsAPI();
    /// POST "/folio/unclaimed/info" with the body as given; one reply, never an error.
    virtual rx::Observable<RUDDetailsReply> unclaimedFoliosAPI(Dict const& parameters) = 0;
};

class RUDDataController final : public RUDDetailsAPI, public DataControllerProtocol {
public:
    rx::Observable<RUDDetailsReply> unclaimedFoliosAPI(Dict const& parameters) override;
};

}
