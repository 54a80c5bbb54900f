// AddNomineeViewModel.h - one nominee being entered or edited: its field rules, the minor check,
// the share limit and the country list.
#pragma once

#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/NomineeDetailsModel.h"
#include "app/Modules/FolioCreation/ViewModel/AddTaxResidencyViewModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class ValidationService;

/// Every value a field delivers runs through its rule; only a success is written into
/// `nomineeModel` (a refused or emptied field leaves the earlier value). Each result stream is
/// shared with a replay of one, so the message under a field and the form's validity come from
/// one evaluation. The streams exist once `bind` has run; they capture the view model, so they
/// must not outlive it.
class AddNomineeViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        rx::Observable<std::string> nomineeName;
        rx::Observable<std::string> proportion;
        rx::Variable<std::string> dob;
        rx::Variable<std::string> relationship;
        rx::Observable<std::string> addressLine1;
        rx::Observable<std::string> addressLine2;
        rx::Variable<std::string> country;
        rx::Observable<std::string> state;
        rx::Observable<std::string> city;
        rx::Observable<std::string> pincode;
        rx::Observable<std::string> guardianName;
    };

    /// A new nominee (an empty record with an empty address) when none is given.
    explicit AddNomineeViewModel(std::optional<NomineeDetailsModel> modelObj);

    std::optional<rx::Observable<ValidationResult>> validatedNomineeName;
    std::optional<rx::Observable<ValidationResult>> validatedGuardianName;
    std::optional<rx::Observable<ValidationResult>> validatedProportion;
    std::optional<rx::Observable<ValidationResult>> validatedDOB;
    std::optional<rx::Observable<ValidationResult>> validatedRelationship;
    std::optional<rx::Observable<ValidationResult>> validatedCountry;
    std::optional<rx::Observable<ValidationResult>> validatedAddressLine1;
    /// Always true: address line 2 may stay empty.
    std::optional<rx::Observable<bool>> validatedAddressLine2;
    std::optional<rx::Observable<ValidationResult>> validatedState;
    std::optional<rx::Observable<ValidationResult>> validatedCity;
    std::optional<rx::Observable<ValidationResult>> validatedPinCode;
    /// Name, share, address line 1 (and a guardian for a minor) valid.
    std::optional<rx::Observable<bool>> valuesValid1;
    /// Country, state, city, pin code, date of birth and relationship valid.
    std::optional<rx::Observable<bool>> valuesValid2;
    /// Whether Done may be pressed.
    std::optional<rx::Observable<bool>> allValuesValid;
    /// The screen's variables, kept here so both write the same values.
    std::optional<rx::Variable<std::string>> countryName;
    std::optional<rx::Variable<std::string>> dob;
    std::optional<rx::Variable<std::string>> relationship;
    rx::Variable<bool> isMinorNominee { false };
    /// The highest share this nominee may get; set by the nominee page.
    int maxNomineePercentage = 0;
    NomineeDetailsModel nomineeModel;
    /// Called after every change of `nomineeModel`.
    std::function<void()> valueChanged;

    void bind(Input const& input, ValidationService const& validationService);
    void bindResult();

    /// Younger than 18 on the device's calendar now: a minor until the 18th birthday, in any
    /// time zone; a date in the future is a minor's.
    static bool verifyIfNomineeIsMinor(dispatch::Time selectedDate);
    /// "dd-MMM-yyyy" in the device's time zone.
    static std::string dateToString(dispatch::Time date);

    /// One reply on the main thread, its records as rows; a list shows the saved code's name
    /// first (`updateCountryName`). Shared with a replay of one; never errors.
    rx::Observable<CountryRowsReply> countryList(std::shared_ptr<CreateFolioAPI> const& API);
    /// Puts the name of the row whose code is the address's code into `countryName`.
    void updateCountryName(std::vector<CountryViewModel> const& countryViewModels);

private:
    void changed();
    void checkMinor(std::string const& text);
};

}
