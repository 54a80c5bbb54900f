// FatcaDetailsViewModel.h - the FATCA and PEP page's part of the folio, its lists and validity.
#pragma once

#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/FatcaDetailsModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

using AddressTypeRowsReply = Reply<std::vector<AddressTypeViewModel>>;

/// Every setter writes the text and the model's field alike, then calls `valueChanged` and
/// reports validity through `isAllFieldValid`.
class FatcaDetailsViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// A model without a PEP declaration gets "NONE".
    explicit FatcaDetailsViewModel(std::optional<FatcaDetailsModel> modelObj);

    std::function<void(bool)> isAllFieldValid;
    std::function<void()> valueChanged;

    FatcaDetailsModel fatcaDetailsModel;

    std::string const& birthPlaceName() const { return birthPlaceName_; }
    std::string const& politicalStatus() const { return politicalStatus_; }
    std::string const& birthCountryName() const { return birthCountryName_; }
    std::string const& addressType() const { return addressType_; }
    void setBirthPlaceName(std::string text);
    void setPoliticalStatus(std::string text);
    void setBirthCountryName(std::string text);
    void setAddressType(std::string text);
    void setCountryCode(std::string code);
    void setAddressTypeCode(std::string code);

    bool validateField() const;
    /// Pick the saved country's row (default "IN") and show its name.
    void updateCountryName(std::vector<CountryViewModel> const& countryViewModels);
    /// Likewise for the address type (default "RESIDENTIAL").
    void updateAddressTypeDescription(std::vector<AddressTypeViewModel> const& addressTypeViewModels);

    /// Each: one reply on the main thread, shared with a replay of one; never errors.
    rx::Observable<Reply<std::vector<CountryViewModel>>> countryList(std::shared_ptr<CreateFolioAPI> const& API);
    rx::Observable<AddressTypeRowsReply> addressTypeList(std::shared_ptr<CreateFolioAPI> const& API);

private:
    void changed();

    std::string birthPlaceName_;
    std::string politicalStatus_;
    std::string birthCountryName_;
    std::string addressType_;
};

}
