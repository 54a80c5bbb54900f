// MakeTransactionAPI.h - the lookups every transaction flow makes before it can build a request.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/EuinModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/FolioModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/PreviousDistributorDetailsModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeValueModel.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace plenwick {

/// The EUINs of an ARN, with the distributor's name.
using EuinListReply = Reply<EuinListModel>;
using FolioListReply = Reply<std::vector<FolioModel>>;
using SchemeListReply = Reply<std::vector<SchemeModel>>;
using SchemeValueReply = Reply<SchemeValueModel>;
/// The scheme types, in the server's order.
using SchemeTypeReply = Reply<std::vector<std::string>>;
using BankListReply = Reply<std::vector<BankModel>>;
using PreviousDistributorReply = Reply<PreviousDistributorDetailsModel>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes; it never errors. A failure carries the pipeline's or the server's
/// message and no payload. A successful reply whose data lacks the expected key or shape (a
/// list with an element that is no object, say) has no payload; an empty list is an empty list.
class MakeTransactionAPI {
public:
    virtual ~MakeTransactionAPI();

    /// The EUINs of a distributor: GET ".../getEuin/ARN-<arn>", the ARN as one encoded segment.
    virtual rx::Observable<EuinListReply> euinList(std::string const& arn) = 0;
    /// The investor's folios, inactive ones included.
    virtual rx::Observable<FolioListReply> folioList() = 0;
    /// The schemes held in a folio that may be used for the type.
    virtual rx::Observable<SchemeListReply> folioSchemes(std::string const& folioNumber, TransactType transactionType) = 0;
    /// The source schemes: those of the folio open for instant redemption for `instantRedeem`
    /// (not sent without a folio), every source scheme for the other types.
    virtual rx::Observable<SchemeListReply> sourceSchemes(std::string const& folioNumber, TransactType transactionType) = 0;
    /// Every scheme enabled for the type.
    virtual rx::Observable<SchemeListReply> switchEnabledSchemes(bool isMinor, bool isThroughDirtributor,
        TransactType transactionType) = 0;
    /// The holdings of a scheme in a folio; `transactionType` is sent as given.
    virtual rx::Observable<SchemeValueReply> folioSchemeValue(std::string const& folio, std::string const& schemeCode,
        std::string const& transactionType) = 0;
    virtual rx::Observable<SchemeTypeReply> schemeType() = 0;
    /// The payout banks of a folio and scheme.
    virtual rx::Observable<BankListReply> bankList(std::string const& folioNumber, std::string const& schemeCode) = 0;
    /// The distributor of the folio's previous transaction.
    virtual rx::Observable<PreviousDistributorReply> previousTransactionDistributorDetail(std::string const& folioNumber) = 0;
};

}
