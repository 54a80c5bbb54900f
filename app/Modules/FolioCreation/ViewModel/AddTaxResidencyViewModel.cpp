/*
 * Holds one tax residency while it is edited, keeping the shown texts beside the record that will
 * be handed on. The setters write a text to both places and then report the change, whereas the
 * codes live in the record alone. The two list requests turn replies into rows on the main thread;
 * the country rows are filtered by the same test the constructor applies to an opened entry, and
 * the type rows also restore the text of a saved type code.
 */
#include "app/Modules/FolioCreation/ViewModel/AddTaxResidencyViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

namespace {

// The form asks about residency in countries other than India; the US and Canada are not
// declared here either.
bool isOfferedCountry(std::optional<std::string> const& code, std::optional<std::string> const& name)
{
    // A missing code or name differs from every literal here, so a new entry with neither passes.
    // The name test catches a record called "India" that carries no code; the comparisons are
    // exact, including case.
    return code != "US" && code != "CA" && code != "IN" && name != "India";
}

}

AddTaxResidencyViewModel::AddTaxResidencyViewModel(std::optional<AddTaxResidencyModel> modelObj)
    : addTaxResidencyModel(modelObj ? std::move(*modelObj) : AddTaxResidencyModel::fromDict(Dict::object()))
{
    // An entry in a country the wheel does not offer waits for one it does.
    if (!isOfferedCountry(addTaxResidencyModel.countryNameCode, addTaxResidencyModel.countryName)) {
        addTaxResidencyModel.countryName.reset();
        addTaxResidencyModel.countryNameCode.reset();
    }
    // The texts are copied after the country check, so a dropped country shows as empty and
    // `validateField` fails until another is chosen.
    countryName_ = addTaxResidencyModel.countryName.value_or("");
    taxIdType_ = addTaxResidencyModel.taxIdType.value_or("");
    taxIdNumber_ = addTaxResidencyModel.taxIdNumber.value_or("");
}

void AddTaxResidencyViewModel::changed()
{
    if (valueChanged)
        valueChanged();
}

void AddTaxResidencyViewModel::setCountryName(std::string text)
{
    // The copy has to come before the move in the next statement, which leaves `text` without a
    // reliable value.
    countryName_ = text;
    addTaxResidencyModel.countryName = std::move(text);
    changed();
}

void AddTaxResidencyViewModel::setTaxIdType(std::string text)
{
    taxIdType_ = text;
    addTaxResidencyModel.taxIdType = std::move(text);
    changed();
}

void AddTaxResidencyViewModel::setTaxIdNumber(std::string text)
{
    taxIdNumber_ = text;
    addTaxResidencyModel.taxIdNumber = std::move(text);
    changed();
}

void AddTaxResidencyViewModel::setCountryCode(std::string code)
{
    // The name is not touched, so choosing a country takes this call and `setCountryName`, and
    // `valueChanged` runs for each.
    addTaxResidencyModel.countryNameCode = std::move(code);
    changed();
}

void AddTaxResidencyViewModel::setTaxIdTypeCpde(std::string code)
{
    addTaxResidencyModel.taxIdTypeCode = std::move(code);
    changed();
}

bool AddTaxResidencyViewModel::validateField() const
{
    // Only the texts count: an entry with a type code but no type text is incomplete until
    // `updateTaxIdType` finds its row.
    return !countryName_.empty() && !taxIdType_.empty() && !taxIdNumber_.empty();
}

void AddTaxResidencyViewModel::updateTaxIdType(std::vector<TaxIdTypeViewModel> const& taxIdTypeViewModels)
{
    auto code = addTaxResidencyModel.taxIdTypeCode.value_or("");
    for (auto const& row : taxIdTypeViewModels) {
        // Going through the setter updates the text and the record and calls `valueChanged`. A
        // code found in no row leaves the text as it was.
        if (row.taxIdTypeModel.value.value_or("") == code)
            setTaxIdType(row.taxIdTypeModel.description.value_or(""));
    }
}

std::vector<CountryViewModel> AddTaxResidencyViewModel::filterCountryList(std::vector<CountryViewModel> const& countryList)
{
    std::vector<CountryViewModel> kept;
    for (auto const& row : countryList) {
        if (isOfferedCountry(row.countryModel.countryCode, row.countryModel.countryName))
            kept.push_back(row);
    }
    return kept;
}

rx::Observable<CountryRowsReply> AddTaxResidencyViewModel::countryList(std::shared_ptr<CreateFolioAPI> const& API)
{
    // Switching to the main thread before the map means the rows are built there too.
    return API->countryList(Dict { { "", "" } })
        .observeOn(rx::MainScheduler::instance)
        .map([](CountryListReply const& reply) {
            // The payload stays unset when the reply has none, so a caller can tell a missing list
            // from one that is empty after filtering.
            CountryRowsReply result { reply.success, reply.message, std::nullopt };
            if (reply.payload) {
                std::vector<CountryViewModel> rows;
                for (auto const& record : *reply.payload)
                    rows.push_back({ record });
                result.payload = filterCountryList(rows);
            }
            return result;
        })
        .shareReplay(1);
}

rx::Observable<TaxIdTypeRowsReply> AddTaxResidencyViewModel::taxIdTypeList(std::shared_ptr<CreateFolioAPI> const& API)
{
    return API->taxIdTypeList(Dict { { "", "" } })
        .observeOn(rx::MainScheduler::instance)
        .map([this](TaxIdTypeListReply const& reply) {
            TaxIdTypeRowsReply result { reply.success, reply.message, std::nullopt };
            if (reply.payload) {
                std::vector<TaxIdTypeViewModel> rows;
                for (auto const& record : *reply.payload)
                    rows.push_back({ record });
                // This must come before `rows` is moved into the result. It also means the entry
                // has its type text, and `valueChanged` has run, before a subscriber sees the
                // reply; sharing keeps a second subscriber from repeating it.
                updateTaxIdType(rows);
                result.payload = std::move(rows);
            }
            return result;
        })
        .shareReplay(1);
}

}
