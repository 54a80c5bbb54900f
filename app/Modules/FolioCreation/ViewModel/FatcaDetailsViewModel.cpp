/*
 * Holds the FATCA answers as texts for the page and as model fields, and keeps the two in step.
 * Setters write both, then report through the page's callbacks. The list requests turn API records
 * into rows and pass them to the update methods, which use the same setters, so an arriving list
 * can change the answers and the reported validity. Codes live in the model alone, while validity
 * looks only at the texts.
 */
#include "app/Modules/FolioCreation/ViewModel/FatcaDetailsViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

FatcaDetailsViewModel::FatcaDetailsViewModel(std::optional<FatcaDetailsModel> modelObj)
    : fatcaDetailsModel(modelObj ? std::move(*modelObj) : FatcaDetailsModel::fromDict(Dict::object()))
{
    // Set before the texts are copied below, so an absent declaration reads "NONE" and counts as
    // filled in; a present but empty one stays empty and fails `validateField`.
    if (!fatcaDetailsModel.politicalStatus)
        fatcaDetailsModel.politicalStatus = "NONE";
    birthPlaceName_ = fatcaDetailsModel.birthPlaceName.value_or("");
    politicalStatus_ = fatcaDetailsModel.politicalStatus.value_or("");
    birthCountryName_ = fatcaDetailsModel.birthCountryName.value_or("");
    addressType_ = fatcaDetailsModel.addressType.value_or("");
}

void FatcaDetailsViewModel::changed()
{
    if (valueChanged)
        valueChanged();
    if (isAllFieldValid)
        isAllFieldValid(validateField());
}

void FatcaDetailsViewModel::setBirthPlaceName(std::string text)
{
    // Copied here because the next line moves from `text`.
    birthPlaceName_ = text;
    fatcaDetailsModel.birthPlaceName = std::move(text);
    changed();
}

void FatcaDetailsViewModel::setPoliticalStatus(std::string text)
{
    politicalStatus_ = text;
    fatcaDetailsModel.politicalStatus = std::move(text);
    changed();
}

void FatcaDetailsViewModel::setBirthCountryName(std::string text)
{
    birthCountryName_ = text;
    fatcaDetailsModel.birthCountryName = std::move(text);
    changed();
}

void FatcaDetailsViewModel::setAddressType(std::string text)
{
    addressType_ = text;
    fatcaDetailsModel.addressType = std::move(text);
    changed();
}

void FatcaDetailsViewModel::setCountryCode(std::string code)
{
    fatcaDetailsModel.birthCountryCode = std::move(code);
    changed();
}

void FatcaDetailsViewModel::setAddressTypeCode(std::string code)
{
    fatcaDetailsModel.addressTypeCode = std::move(code);
    changed();
}

bool FatcaDetailsViewModel::validateField() const
{
    return !birthCountryName_.empty() && !addressType_.empty() && !politicalStatus_.empty() && !birthPlaceName_.empty();
}

void FatcaDetailsViewModel::updateCountryName(std::vector<CountryViewModel> const& countryViewModels)
{
    // An empty list leaves the code absent, so a later list with rows can still bring in the
    // default. With no saved code and one "IN" row, the code is set here and the name below, so
    // `changed` runs twice.
    if (!fatcaDetailsModel.birthCountryCode && !countryViewModels.empty())
        setCountryCode("IN");
    for (auto const& row : countryViewModels) {
        // A row without a code compares as "", matching only a saved code that is present but
        // empty. If several rows match, the last name stays; if none does, the earlier name is
        // kept.
        if (row.countryModel.countryCode.value_or("") == fatcaDetailsModel.birthCountryCode)
            setBirthCountryName(row.countryModel.countryName.value_or(""));
    }
}

void FatcaDetailsViewModel::updateAddressTypeDescription(std::vector<AddressTypeViewModel> const& addressTypeViewModels)
{
    if (!fatcaDetailsModel.addressTypeCode && !addressTypeViewModels.empty())
        setAddressTypeCode("RESIDENTIAL");
    for (auto const& row : addressTypeViewModels) {
        if (row.addressTypeModel.value.value_or("") == fatcaDetailsModel.addressTypeCode)
            setAddressType(row.addressTypeModel.addressDescription.value_or(""));
    }
}

rx::Observable<Reply<std::vector<CountryViewModel>>> FatcaDetailsViewModel::countryList(std::shared_ptr<CreateFolioAPI> const& API)
{
    // The map captures `this`, so the view model must outlive the subscription. Switching to the
    // main scheduler before the map makes the update, and the page callbacks it fires, run there.
    return API->countryList(Dict { { "", "" } })
        .observeOn(rx::MainScheduler::instance)
        .map([this](CountryListReply const& reply) {
            Reply<std::vector<CountryViewModel>> result { reply.success, reply.message, std::nullopt };
            if (reply.payload) {
                std::vector<CountryViewModel> rows;
                for (auto const& record : *reply.payload)
                    rows.push_back({ record });
                updateCountryName(rows);
                result.payload = std::move(rows);
            }
            return result;
        })
        .shareReplay(1);
}

rx::Observable<AddressTypeRowsReply> FatcaDetailsViewModel::addressTypeList(std::shared_ptr<CreateFolioAPI> const& API)
{
    return API->addressTypeList(Dict { { "", "" } })
        .observeOn(rx::MainScheduler::instance)
        .map([this](AddressTypeListReply const& reply) {
            AddressTypeRowsReply result { reply.success, reply.message, std::nullopt };
            // A reply without records keeps its success flag and message and leaves the address
            // type untouched.
            if (reply.payload) {
                std::vector<AddressTypeViewModel> rows;
                for (auto const& record : *reply.payload)
                    rows.push_back({ record });
                updateAddressTypeDescription(rows);
                result.payload = std::move(rows);
            }
            return result;
        })
        .shareReplay(1);
}

}
