/*
 * Turns the text streams of a nominee form into checked result streams, and writes accepted values
 * into `nomineeModel` on the way. `bind` builds one stream per field and then calls `bindResult`,
 * which joins them into two partial answers and one final answer. The date of birth also drives
 * `isMinorNominee`, which decides whether the guardian counts in that answer. The country list
 * runs the other way: its rows look up the name for the saved code and put it into the country
 * variable. `bind` has to run before the result streams are read or a country name can be filled
 * in.
 */
#include "app/Modules/FolioCreation/ViewModel/AddNomineeViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Helper/Extension/UpperCased.h"
#include "app/Modules/FolioCreation/ViewModel/ReferenceRows.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/rx/Rx.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace plenwick {

AddNomineeViewModel::AddNomineeViewModel(std::optional<NomineeDetailsModel> modelObj)
    : nomineeModel(modelObj ? std::move(*modelObj) : NomineeDetailsModel::fromDict(Dict::object()))
{
    // The flag starts from the saved record, with a missing value read as not a minor; the date of
    // birth is not examined here, only when its stream delivers a text.
    isMinorNominee.setValue(nomineeModel.minor.value_or(false));
}

void AddNomineeViewModel::changed()
{
    if (valueChanged)
        valueChanged();
}

void AddNomineeViewModel::checkMinor(std::string const& text)
{
    // Text that does not parse leaves both minor flags as they were, so a half-entered date does
    // not switch the guardian rule.
    auto date = DateFormatter("dd-MMM-yyyy").dateFrom(text);
    if (!date)
        return;
    bool minor = verifyIfNomineeIsMinor(*date);
    // The variable and the record carry the same answer and must be set together: `bindResult`
    // reads the variable, while the record is what gets kept. `changed` comes last so that its
    // listener finds both updated.
    isMinorNominee.setValue(minor);
    nomineeModel.minor = minor;
    changed();
}

void AddNomineeViewModel::bind(Input const& input, ValidationService const& validationService)
{
    // These variables are kept because the view model also writes to the form, as
    // `updateCountryName` does with the country.
    dob = input.dob;
    relationship = input.relationship;
    countryName = input.country;
    // The rules below hold this pointer, so the service must live as long as the streams are in
    // use.
    auto const* rules = &validationService;
    // Each value is checked once; a success is written by `write`.
    auto validated = [this](rx::Observable<std::string> const& text, std::function<ValidationResult(std::string const&)> rule,
                         std::function<void(NomineeDetailsModel&, std::string const&)> write) {
        // The write is a side effect of the map, so the result has to be shared: without
        // `shareReplay`, each subscriber would run the rule, the write and `changed` again for the
        // same value.
        return text
            .map([this, rule, write](std::string const& value) {
                auto result = rule(value);
                if (result.isValid()) {
                    write(nomineeModel, value);
                    changed();
                }
                return result;
            })
            .shareReplay(1);
    };
    auto textLength = [rules](std::string const& value) { return rules->validateTextLength(value); };
    // Writes into the address go only to an address that exists.
    auto address = [](std::function<void(NomineeAddressModel&, std::string const&)> write) {
        // With no address in the record the value is dropped, yet the field's result still reports
        // it as valid and `changed` still runs.
        return [write](NomineeDetailsModel& model, std::string const& value) {
            if (model.nomineeAddress)
                write(*model.nomineeAddress, value);
        };
    };

    validatedNomineeName = validated(input.nomineeName, [rules](std::string const& value) { return rules->validateNomineeName(value); },
        [](NomineeDetailsModel& model, std::string const& value) { model.nomineeName = value; });
    validatedGuardianName = validated(input.guardianName, textLength,
        [](NomineeDetailsModel& model, std::string const& value) { model.guardianName = value; });
    // The limit is read through `this` for each value, so a new `maxNomineePercentage` applies
    // from the next text on; a share already checked is not checked again.
    validatedProportion = validated(input.proportion,
        [this, rules](std::string const& value) { return rules->validateProportion(value, maxNomineePercentage); },
        [](NomineeDetailsModel& model, std::string const& value) {
            long long share = 0;
            // The whole text must be a number: "25" stores 25, while for "25.5" the parser stops
            // at the point, `end` falls short of the text's end and the earlier percentage stays.
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), share);
            if (error == std::errc() && end == value.data() + value.size())
                model.percentage = share;
        });
    // This field does not use `validated` because every text, accepted or not, also goes to
    // `checkMinor`. An accepted date can therefore call `valueChanged` twice, the first time with
    // the new date beside the old minor flag.
    validatedDOB = input.dob.asObservable()
                       .map([this, textLength](std::string const& value) {
                           auto result = textLength(value);
                           if (result.isValid()) {
                               nomineeModel.dob = value;
                               changed();
                           }
                           checkMinor(value);
                           return result;
                       })
                       .shareReplay(1);
    // The rule sees the text as entered; only the stored copy goes through `upperCased`.
    validatedRelationship = validated(input.relationship.asObservable(),
        [rules](std::string const& value) { return rules->validateRelationship(value); },
        [](NomineeDetailsModel& model, std::string const& value) { model.nomineeRelation = upperCased(value); });
    // Only the country's name is written here; the address's `countryCode` is left alone and has
    // to be set separately.
    validatedCountry = validated(input.country.asObservable(), textLength,
        address([](NomineeAddressModel& place, std::string const& value) { place.country = value; }));
    validatedAddressLine1 = validated(input.addressLine1, textLength,
        address([](NomineeAddressModel& place, std::string const& value) { place.addressLine1 = value; }));
    // No rule applies, so an emptied line overwrites the earlier text, unlike the other address
    // fields. The constant true lets the line take part in `valuesValid1`.
    validatedAddressLine2 = input.addressLine2
                                .map([this](std::string const& value) {
                                    if (nomineeModel.nomineeAddress) {
                                        nomineeModel.nomineeAddress->addressLine2 = value;
                                        changed();
                                    }
                                    return true;
                                })
                                .shareReplay(1);
    validatedState = validated(input.state, textLength,
        address([](NomineeAddressModel& place, std::string const& value) { place.state = value; }));
    validatedCity = validated(input.city, textLength,
        address([](NomineeAddressModel& place, std::string const& value) { place.city = value; }));
    validatedPinCode = validated(input.pincode, [rules](std::string const& value) { return rules->validatePostalCode(value); },
        address([](NomineeAddressModel& place, std::string const& value) { place.pinCode = value; }));
    bindResult();
}

void AddNomineeViewModel::bindResult()
{
    // `bind` fills all the field streams before calling this, so these two stand for the whole
    // set; before `bind` the combined streams stay unset.
    if (!validatedNomineeName || !validatedCountry)
        return;
    // Nothing is delivered until every source has delivered once, the guardian included, even for
    // an adult. After that an invalid guardian blocks the form only while the minor flag is true,
    // and a change of that flag alone gives a new answer.
    valuesValid1 = rx::combineLatest(*validatedNomineeName, *validatedProportion, *validatedGuardianName, isMinorNominee.asObservable(),
        *validatedAddressLine1, *validatedAddressLine2,
        [](ValidationResult const& name, ValidationResult const& share, ValidationResult const& guardian, bool minor,
            ValidationResult const& line1, bool line2) {
            return name.isValid() && share.isValid() && line1.isValid() && line2 && (!minor || guardian.isValid());
        })
                       .shareReplay(1);
    // These six share one result type, so they can be joined as a vector; a new field of that type
    // only needs adding to this list.
    std::vector<rx::Observable<ValidationResult>> second { *validatedCountry, *validatedState, *validatedCity, *validatedPinCode,
        *validatedDOB, *validatedRelationship };
    valuesValid2 = rx::combineLatest(second)
                       .map([](std::vector<ValidationResult> const& all) {
                           return std::all_of(all.begin(), all.end(), [](ValidationResult const& result) { return result.isValid(); });
                       })
                       .shareReplay(1);
    allValuesValid = rx::combineLatest(*valuesValid1, *valuesValid2, [](bool first, bool rest) { return first && rest; }).shareReplay(1);
}

bool AddNomineeViewModel::verifyIfNomineeIsMinor(dispatch::Time selectedDate)
{
    auto now = dispatch::MainQueue::main().now();
    // The difference is compared in whole years: the day before the 18th birthday gives 17, a
    // minor, and the birthday itself gives 18, no longer one.
    return DeviceCalendar::difference(CalendarUnit::year, selectedDate, now) < 18;
}

std::string AddNomineeViewModel::dateToString(dispatch::Time date)
{
    return DateUtils().convertDateToString(date).value_or("");
}

rx::Observable<CountryRowsReply> AddNomineeViewModel::countryList(std::shared_ptr<CreateFolioAPI> const& API)
{
    // The last function hands the rows to `updateCountryName` and captures `this`, so the view
    // model must still exist when the reply arrives.
    return referenceRows<CountryViewModel>(API->countryList(Dict { { "", "" } }),
        [](CountryModel const& record) { return CountryViewModel { record }; },
        [this](std::vector<CountryViewModel> const& rows) { updateCountryName(rows); });
}

void AddNomineeViewModel::updateCountryName(std::vector<CountryViewModel> const& countryViewModels)
{
    if (!countryName)
        return;
    auto code = nomineeModel.nomineeAddress ? nomineeModel.nomineeAddress->countryCode.value_or("") : std::string();
    for (auto const& row : countryViewModels) {
        // The loop does not stop at a match, so with duplicate codes the last row's name stays.
        // With no match the variable keeps its text.
        if (row.countryModel.countryCode.value_or("") == code)
            countryName->setValue(row.countryModel.countryName.value_or(""));
    }
}

}
