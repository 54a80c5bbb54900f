/*
 * Turns the JSON of a profile reply into plain value structs from the outside in: the top-level
 * builder picks out the nested objects, and each of those reads its own keys through the dict
 * helpers. A part that is an object is built even when none of its fields can be read. Nothing is
 * reported, so a caller learns of bad input only from an empty optional.
 */
#include "app/Modules/Profile/Model/ProfileModel.h"

#include "platform/json/Dict.h"

#include <algorithm>

namespace plenwick {

ProfileAccDetailModel ProfileAccDetailModel::fromDict(Dict const& dictValues)
{
    // Filled by position: both members are texts, so swapping these two lines or the members would
    // still compile and mix the values up.
    return { dict::string(dictValues, "emailId"), dict::string(dictValues, "userId") };
}

ProfileBasicInfoModel ProfileBasicInfoModel::fromDict(Dict const& dictValues)
{
    return {
        .addressType = dict::string(dictValues, "addressType"),
        .dob = dict::string(dictValues, "dob"),
        .kycStatus = dict::string(dictValues, "kycStatus"),
        .kycVerified = dict::boolean(dictValues, "kycVerified"),
        .mobileNo = dict::string(dictValues, "mobileNo"),
        .name = dict::string(dictValues, "name"),
        .panNumber = dict::string(dictValues, "panNumber"),
        .permanentAddress = dict::string(dictValues, "permanentAddress"),
        .taxStatus = dict::string(dictValues, "taxStatus"),
    };
}

TaxDetailModel TaxDetailModel::fromDict(Dict const& dictValues)
{
    return {
        dict::string(dictValues, "taxCountry"),
        dict::string(dictValues, "taxIdentificationNumber"),
        dict::string(dictValues, "taxIdentificationType"),
    };
}

// The object test comes first, so the values of a plain text or number are never walked. An empty
// object passes and yields an entry with three empty fields.
static bool isObjectOfTexts(Dict const& entry)
{
    return entry.is_object()
        && std::all_of(entry.begin(), entry.end(), [](Dict const& value) { return value.is_string(); });
}

static std::optional<std::vector<TaxDetailModel>> readTaxDetails(Dict const& dictValues)
{
    auto const* list = dict::member(dictValues, "outSideIndiaTaxDetails");
    // Every entry is checked before one is built: two good entries and a third with a numeric
    // value give none, not two. An empty array passes and gives an empty list.
    if (!list || !list->is_array() || !std::all_of(list->begin(), list->end(), isObjectOfTexts))
        return std::nullopt;
    std::vector<TaxDetailModel> details;
    for (auto const& entry : *list)
        details.push_back(TaxDetailModel::fromDict(entry));
    return details;
}

ProfileFatcaModel ProfileFatcaModel::fromDict(Dict const& dictValues)
{
    return {
        .addressType = dict::string(dictValues, "addressType"),
        .countryOfBirth = dict::string(dictValues, "countryOfBirth"),
        .netWorth = dict::string(dictValues, "netWorth"),
        .occupation = dict::string(dictValues, "occupation"),
        .outSideIndiaTaxDetails = readTaxDetails(dictValues),
        .placeOfBirth = dict::string(dictValues, "placeOfBirth"),
        .politicalStatus = dict::string(dictValues, "politicalStatus"),
        .taxOutsideIndia = dict::boolean(dictValues, "taxOutsideIndia"),
    };
}

template<class Part>
static std::optional<Part> readPart(Dict const& dictValues, std::string_view key)
{
    auto const* part = dict::member(dictValues, key);
    if (!part || !part->is_object())
        return std::nullopt;
    return Part::fromDict(*part);
}

ProfileModel ProfileModel::fromDict(Dict const& dictValues)
{
    return {
        .accountDetail = readPart<ProfileAccDetailModel>(dictValues, "accountDetails"),
        .basicInfo = readPart<ProfileBasicInfoModel>(dictValues, "basicInfo"),
        .fatca = readPart<ProfileFatcaModel>(dictValues, "fatca"),
        .profileImageUrl = dict::string(dictValues, "profileImageUrl"),
    };
}

}
