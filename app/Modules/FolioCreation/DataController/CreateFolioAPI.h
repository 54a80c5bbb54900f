// CreateFolioAPI.h - the folio wizard's reference lists and the cheque-leaf upload.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/FolioCreation/Model/AccountTypeModel.h"
#include "app/Modules/FolioCreation/Model/AddressTypeModel.h"
#include "app/Modules/FolioCreation/Model/CountryModel.h"
#include "app/Modules/FolioCreation/Model/IncomeSlabModel.h"
#include "app/Modules/FolioCreation/Model/OccupationModel.h"
#include "app/Modules/FolioCreation/Model/PayoutMechanismModel.h"
#include "app/Modules/FolioCreation/Model/TaxIdTypeModel.h"
#include "app/Modules/FolioCreation/Model/TaxStatusModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {
class Image;
}

namespace plenwick {

using TaxStatusListReply = Reply<std::vector<TaxStatusModel>>;
using OccupationListReply = Reply<std::vector<OccupationModel>>;
using IncomeSlabListReply = Reply<std::vector<IncomeSlabModel>>;
using CountryListReply = Reply<std::vector<CountryModel>>;
using AddressTypeListReply = Reply<std::vector<AddressTypeModel>>;
using TaxIdTypeListReply = Reply<std::vector<TaxIdTypeModel>>;
using BankNameListReply = Reply<std::vector<BankNameModel>>;
using PayoutMechanismListReply = Reply<std::vector<PayoutMechanismModel>>;
using AccountTypeListReply = Reply<std::vector<AccountTypeModel>>;
/// The uploaded image's address on success; the server's message otherwise.
using ChequeLeafUploadReply = Reply<std::string>;

/// Each list operation delivers one reply, then completes; never an error. The payload is the
/// list under the operation's key of "data", one record per element in reply order; a list
/// holding anything but objects gives no payload, an empty one an empty list.
class CreateFolioAPI {
public:
    using UploadResponseBlock = std::function<void(ChequeLeafUploadReply const&)>;

    virtual ~CreateFolioAPI();
    /// POST "/folio/tax-status" ({"taxStatusFilter": "MINOR" or "ADULT"}); "taxStatus".
    virtual rx::Observable<TaxStatusListReply> taxStatusList(Dict const& parameters) = 0;
    /// GET "/folio/occupation"; "investorOccupations".
    virtual rx::Observable<OccupationListReply> occupationList(Dict const& parameters) = 0;
    /// GET "/folio/income-slab"; "incomeSlabList".
    virtual rx::Observable<IncomeSlabListReply> annualIncomeList(Dict const& parameters) = 0;
    /// GET "/folio/country-list"; "countries".
    virtual rx::Observable<CountryListReply> countryList(Dict const& parameters) = 0;
    /// POST "/folio/address-type"; "addressTypeResponses".
    virtual rx::Observable<AddressTypeListReply> addressTypeList(Dict const& parameters) = 0;
    /// POST "/folio/taxId-type"; "taxIdTypeResponses".
    virtual rx::Observable<TaxIdTypeListReply> taxIdTypeList(Dict const& parameters) = 0;
    /// GET "/folio/bank-list"; "bankList".
    virtual rx::Observable<BankNameListReply> bankNameList(Dict const& parameters) = 0;
    /// GET "/folio/payout-mechanism"; "payoutMechanisms".
    virtual rx::Observable<PayoutMechanismListReply> payoutMechanismList(Dict const& parameters) = 0;
    /// GET "/folio/bank/account-type-list/<code>", no query; "bankAccountTypes". Without a
    /// code nothing is sent and the reply is a failure.
    virtual rx::Observable<AccountTypeListReply> accountTypeListWithTaxStatus(std::string const& taxStatusCode) = 0;
    /// Multipart upload to "/folio/<id>/bankDetails/chequeLeaf/upload". `folioNumber` is the
    /// unfinished folio's id; without one nothing is sent. Success needs a reply whose "status"
    /// is true and whose "data" holds a text "fileUrl"; the block runs once.
    virtual void uploadChequeLeafForFolio(ui::Image const& image, std::string const& folioNumber,
        UploadResponseBlock responseBlock) = 0;
};

}
