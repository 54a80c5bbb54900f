// AddTaxResidencyViewModel.h - one tax residency being entered or edited, and its two lists.
#pragma once

#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/AddTaxResidencyModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

using CountryRowsReply = Reply<std::vector<CountryViewModel>>;
using TaxIdTypeRowsReply = Reply<std::vector<TaxIdTypeViewModel>>;

/// Every setter writes the entry (an empty text as empty text), then calls `valueChanged`.
/// An entry opened in a country the wheel does not offer starts without its country.
class AddTaxResidencyViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    explicit AddTaxResidencyViewModel(std::optional<AddTaxResidencyModel> modelObj);

    AddTaxResidencyModel addTaxResidencyModel;
    std::function<void()> valueChanged;

    std::string const& countryName() const { return countryName_; }
    std::string const& taxIdType() const { return taxIdType_; }
    std::string const& taxIdNumber() const { return taxIdNumber_; }
    void setCountryName(std::string text);
    void setTaxIdType(std::string text);
    void setTaxIdNumber(std::string text);
    void setCountryCode(std::string code);
    void setTaxIdTypeCpde(std::string code);

    /// Country, type and number all given.
    bool validateField() const;
    /// Gives the type's text back to an entry that carries only its code.
    void updateTaxIdType(std::vector<TaxIdTypeViewModel> const& taxIdTypeViewModels);
    /// The rows without "US", "CA" and India ("IN", or a row named "India").
    static std::vector<CountryViewModel> filterCountryList(std::vector<CountryViewModel> const& countryList);

    /// Each: one reply on the main thread, shared with a replay of one; never errors.
    rx::Observable<CountryRowsReply> countryList(std::shared_ptr<CreateFolioAPI> const& API);
    rx::Observable<TaxIdTypeRowsReply> taxIdTypeList(std::shared_ptr<CreateFolioAPI> const& API);

private:
    void changed();

    std::string countryName_;
    std::string taxIdType_;
    std::string taxIdNumber_;
};

}
