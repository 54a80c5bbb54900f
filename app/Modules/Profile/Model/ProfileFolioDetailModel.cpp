/*
 * Turns one folio-detail reply into a typed record, leaving a missing or misshapen part empty
 * instead of failing as a whole. ProfileFolioDetailModel::fromDict drives the work: it passes each
 * array through list together with the entry type's own fromDict, and reads the contact and
 * guardian parts only when they are JSON objects. Flags go through a helper that accepts both
 * forms the server uses.
 */
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"

#include "platform/json/Dict.h"

#include <algorithm>

namespace plenwick {

// This reply sends its flags as booleans or as 1 and 0.
static std::optional<bool> flag(Dict const& dictValues, std::string_view key)
{
    // This tests whether a boolean was found, not whether it is true, so false is returned here as
    // well. Only otherwise is an integer tried: 1 gives true, 0 gives false, and a number such as
    // 2 gives nothing.
    if (auto value = dict::boolean(dictValues, key))
        return value;
    auto const* found = dict::member(dictValues, key);
    if (found && found->is_number_integer()) {
        auto number = found->get<long long>();
        if (number == 0 || number == 1)
            return number == 1;
    }
    return std::nullopt;
}

template<class Entry, class Reader>
static auto list(Dict const& dictValues, std::string_view key, Reader read)
    -> std::optional<std::vector<Entry>>
{
    auto const* items = dict::member(dictValues, key);
    // The whole array is checked before any entry is read, so the reader is given objects only. Of
    // three nominees with one null, none is kept: the result is no list, not a list of two. An
    // empty array gives an empty list, which callers can tell from a missing one.
    if (!items || !items->is_array()
        || !std::all_of(items->begin(), items->end(), [](Dict const& item) { return item.is_object(); }))
        return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(items->size());
    for (auto const& item : *items)
        entries.push_back(read(item));
    return entries;
}

std::shared_ptr<BankListModel> BankListModel::fromDict(Dict const& dictValues)
{
    // Banks are held by shared pointer, unlike the nominees, mandates and joint holders, so copies
    // of a folio record share the same bank objects and a change made through one copy shows in
    // the others.
    auto bank = std::make_shared<BankListModel>();
    bank->accountNumber = dict::string(dictValues, "accountNumber");
    bank->accountType = dict::string(dictValues, "accountType");
    bank->bankName = dict::string(dictValues, "bankName");
    bank->branchCity = dict::string(dictValues, "branchCity");
    bank->defaultBank = flag(dictValues, "defaultBank");
    bank->ifscCode = dict::string(dictValues, "ifscCode");
    bank->payoutMethod = dict::string(dictValues, "payoutMethod");
    bank->micrNumber = dict::string(dictValues, "micrNumber");
    bank->branchName = dict::string(dictValues, "branchName");
    return bank;
}

NomineeModel NomineeModel::fromDict(Dict const& dictValues)
{
    // Designated initialisers must follow the order in which the struct declares its fields, so
    // reordering those fields stops this and the three readers below from compiling.
    return {
        .nomineeAddress = dict::string(dictValues, "address1"),
        .firstName = dict::string(dictValues, "firstName"),
        .relation = dict::string(dictValues, "relation"),
        .percentage = dict::integer(dictValues, "percentage"),
    };
}

JointHolderModel JointHolderModel::fromDict(Dict const& dictValues)
{
    return {
        .aadharStatus = dict::string(dictValues, "aadharStatus"),
        .firstName = dict::string(dictValues, "firstName"),
        .kycstatus = dict::string(dictValues, "kycstatus"),
        .panNumber = dict::string(dictValues, "panNumber"),
    };
}

OTMModel OTMModel::fromDict(Dict const& dictValues)
{
    // The three dates stay as the texts received, unparsed; maxAmount is the one value read as a
    // number.
    return {
        .bankName = dict::string(dictValues, "bankName"),
        .accountType = dict::string(dictValues, "accountType"),
        .accountNumber = dict::string(dictValues, "accountNumber"),
        .registrationDate = dict::string(dictValues, "registrationDate"),
        .startDate = dict::string(dictValues, "startDate"),
        .expiredDate = dict::string(dictValues, "expiredDate"),
        .maxAmount = dict::integer(dictValues, "maxAmount"),
        .umrNumber = dict::string(dictValues, "umrNumber"),
    };
}

GuardianDetailModel GuardianDetailModel::fromDict(Dict const& dictValues)
{
    // The keys are short because they sit inside "guardianDetails", so this reader must be given
    // that nested object and not the whole reply.
    return {
        .guardianDOB = dict::string(dictValues, "dob"),
        .guardianKYC = dict::string(dictValues, "kyc"),
        .guardianName = dict::string(dictValues, "name"),
        .guardianPan = dict::string(dictValues, "pan"),
        .guardianRelation = dict::string(dictValues, "relation"),
        .aadharStatus = dict::string(dictValues, "aadharStatus"),
    };
}

ProfileFolioDetailModel ProfileFolioDetailModel::fromDict(Dict const& dictValues)
{
    ProfileFolioDetailModel model;
    model.bankDetails = list<std::shared_ptr<BankListModel>>(dictValues, "bankDetails", BankListModel::fromDict);
    model.investments = list<SchemeModel>(dictValues, "investments", SchemeModel::fromDict);
    model.nominees = list<NomineeModel>(dictValues, "nominees", NomineeModel::fromDict);
    // The key is the singular "otm", although it holds an array.
    model.otms = list<OTMModel>(dictValues, "otm", OTMModel::fromDict);
    model.jointHolders = list<JointHolderModel>(dictValues, "jointHolders", JointHolderModel::fromDict);
    if (auto const* contact = dict::member(dictValues, "contactDetails"); contact && contact->is_object()) {
        model.emailId = dict::string(*contact, "emailId");
        model.mobileNumber = dict::string(*contact, "mobileNumber");
    }
    if (auto const* guardian = dict::member(dictValues, "guardianDetails"); guardian && guardian->is_object()) {
        // An empty object still produces a guardian record, with all its fields empty, so this
        // flag is what tells it from a real guardian: {} gives false, {"name": "A"} gives true.
        // When the key is missing or not an object, neither field is touched.
        model.isGuardianDetailAvailable = !guardian->empty();
        model.guardianDetailModel = GuardianDetailModel::fromDict(*guardian);
    }
    model.folioHoldingMode = dict::string(dictValues, "folioHoldingMode");
    model.folioTaxStatus = dict::string(dictValues, "folioTaxStatus");
    model.cobmEnabled = flag(dictValues, "cobmEnabled");
    model.prospectFolio = flag(dictValues, "prospectFolio");
    model.aadharStatus = dict::string(dictValues, "aadharStatus");
    return model;
}

}
