// TransactionDataController.h - the transaction lookups over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"

namespace plenwick {

/// Keeps nothing between calls: each builds its URL, body and headers afresh. GETs carry no
/// query, POSTs a JSON body.
class TransactionDataController final : public MakeTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<EuinListReply> euinList(std::string const& arn) override;
    rx::Observable<FolioListReply> folioList() override;
    rx::Observable<SchemeListReply> folioSchemes(std::string const& folioNumber, TransactType transactionType) override;
    rx::Observable<SchemeListReply> sourceSchemes(std::string const& folioNumber, TransactType transactionType) override;
    rx::Observable<SchemeListReply> switchEnabledSchemes(bool isMinor, bool isThroughDirtributor,
        TransactType transactionType) override;
    rx::Observable<SchemeValueReply> folioSchemeValue(std::string const& folio, std::string const& schemeCode,
        std::string const& transactionType) override;
    rx::Observable<SchemeTypeReply> schemeType() override;
    rx::Observable<BankListReply> bankList(std::string const& folioNumber, std::string const& schemeCode) override;
    rx::Observable<PreviousDistributorReply> previousTransactionDistributorDetail(std::string const& folioNumber) override;
};

/// The path segments after "/folio/schemes" for a type: "dtp", "flex-index-enabled", or
/// "flex" and "stp"; none for the others.
std::vector<std::string> folioSchemesSegments(TransactType transactionType);
/// The piece after "/scheme/ALL" for a type ("switchenabled"); "swpenabled" for the types
/// without one of their own.
std::string enabledSchemesPiece(TransactType transactionType);

}
