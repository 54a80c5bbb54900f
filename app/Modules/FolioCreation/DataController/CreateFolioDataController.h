// CreateFolioDataController.h - the folio reference lists and the cheque-leaf upload over the
// pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"

#include <optional>

namespace plenwick {

/// GETs carry the caller's parameters in the query string, POSTs as the JSON body.
class CreateFolioDataController final : public CreateFolioAPI, public DataControllerProtocol {
public:
    rx::Observable<TaxStatusListReply> taxStatusList(Dict const& parameters) override;
    rx::Observable<OccupationListReply> occupationList(Dict const& parameters) override;
    rx::Observable<IncomeSlabListReply> annualIncomeList(Dict const& parameters) override;
    rx::Observable<CountryListReply> countryList(Dict const& parameters) override;
    rx::Observable<AddressTypeListReply> addressTypeList(Dict const& parameters) override;
    rx::Observable<TaxIdTypeListReply> taxIdTypeList(Dict const& parameters) override;
    rx::Observable<BankNameListReply> bankNameList(Dict const& parameters) override;
    rx::Observable<PayoutMechanismListReply> payoutMechanismList(Dict const& parameters) override;
    rx::Observable<AccountTypeListReply> accountTypeListWithTaxStatus(std::string const& taxStatusCode) override;
    void uploadChequeLeafForFolio(ui::Image const& image, std::string const& folioNumber,
        UploadResponseBlock responseBlock) override;

    /// The upload's address for a folio id (percent-encoded as one path segment).
    std::string chequeLeafUploadUrl(std::string const& folioId) const;
};

/// What an upload's outcome means: success only for a readable reply whose "status" is true
/// and whose "data" holds a text "fileUrl"; otherwise the server's message, or the generic
/// failure message when it sent none.
ChequeLeafUploadReply readChequeLeafUpload(bool uploaded, std::optional<Dict> const& body);

}
