/*
 * Builds the JSON body of a folio from the wizard's state, the reverse of the models' `fromDict`.
 * `folioRequestDict` puts together the applicant, bank and nominee parts, each made by its own
 * helper, and `folioSaveDict` adds the save key on top. The keys must match those the models read,
 * or a saved folio would come back with fields missing. Codes are sent in place of the shown
 * descriptions.
 */
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"

#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

namespace {

// Income, FATCA and tax residencies are flattened into one object next to the applicant's own
// data. "minor" and "panNumber" come from the applicant, not the wizard's state, and are written
// even when the PAN is empty.
Dict soleApplicantDetailDict(CreateFolioModel const& model, FolioApplicant const& applicant)
{
    Dict detail = Dict::object();
    detail["minor"] = applicant.isMinor;
    detail["panNumber"] = applicant.panNumber;
    if (auto const& income = model.incomeDetailsModel) {
        putIfPresent(detail, "taxStatusCode", income->taxStatusCode);
        putIfPresent(detail, "occupation", income->occupationCode);
        putIfPresent(detail, "grossAnnualIncome", income->annualIncomeCode);
        putIfPresent(detail, "netWorth", income->netWorth);
        putIfPresent(detail, "netWorthDate", income->netWorthDate);
    }
    if (auto const& fatca = model.fatcaDetailsModel) {
        putIfPresent(detail, "politicalStatus", fatca->politicalStatus);
        putIfPresent(detail, "birthCountry", fatca->birthCountryCode);
        putIfPresent(detail, "birthCity", fatca->birthPlaceName);
        putIfPresent(detail, "fatcaAddressType", fatca->addressTypeCode);
    }
    // An unset list and an empty one both give "payTaxInIndia" true, but the empty one also sends
    // an empty "payOutsideIndiaAddresses". With one residency the flag is false and the array has
    // one entry.
    if (auto const& residencies = model.addTaxResidencyModels) {
        Dict list = Dict::array();
        for (auto const& residency : *residencies) {
            Dict entry = Dict::object();
            // The code goes out under "countryName", the key from which
            // `AddTaxResidencyModel::fromDict` reads it back as a code.
            putIfPresent(entry, "countryName", residency.countryNameCode);
            putIfPresent(entry, "taxIdNumber", residency.taxIdNumber);
            putIfPresent(entry, "taxIdType", residency.taxIdTypeCode);
            list.push_back(std::move(entry));
        }
        // The flag must be taken before the list is moved into the body on the next step, since a
        // moved-from list no longer tells how many entries it had.
        detail["payTaxInIndia"] = list.empty();
        detail["payOutsideIndiaAddresses"] = std::move(list);
    } else {
        detail["payTaxInIndia"] = true;
    }
    return detail;
}

// "accountType" and "payoutMechanism" carry the codes. The repeated account number and the bank
// holder type are left out.
Dict bankDetailsDict(BankDetailsModel const& bank)
{
    Dict object = Dict::object();
    putIfPresent(object, "accountNumber", bank.accountNumber);
    putIfPresent(object, "accountType", bank.accountTypeCode);
    putIfPresent(object, "bankBranch", bank.branchName);
    putIfPresent(object, "bankCity", bank.branchLocation);
    putIfPresent(object, "bankName", bank.bankName);
    putIfPresent(object, "bankRGTSCode", bank.bankRGTSCode);
    putIfPresent(object, "chequeLeaf", bank.chequeLeaf);
    putIfPresent(object, "ifsccode", bank.ifscCode);
    putIfPresent(object, "micrnumber", bank.micrNumber);
    putIfPresent(object, "payoutMechanism", bank.payoutMechanismCode);
    return object;
}

// The address is built first under neutral keys, and the nominee's age group then decides which
// key it goes under.
Dict nomineeDict(NomineeDetailsModel const& nominee)
{
    // Stays an empty object when the nominee has no address, and is still sent that way.
    Dict address = Dict::object();
    if (auto const& given = nominee.nomineeAddress) {
        putIfPresent(address, "addressLine1", given->addressLine1);
        putIfPresent(address, "addressLine2", given->addressLine2);
        putIfPresent(address, "addressLine3", given->addressLine3);
        putIfPresent(address, "city", given->city);
        putIfPresent(address, "country", given->countryCode);
        putIfPresent(address, "pinCode", given->pinCode);
        putIfPresent(address, "state", given->state);
    }
    Dict object = Dict::object();
    putIfPresent(object, "dob", nominee.dob);
    putIfPresent(object, "nomineeName", nominee.nomineeName);
    putIfPresent(object, "nomineeRelation", nominee.nomineeRelation);
    putIfPresent(object, "percentage", nominee.percentage);
    putIfPresent(object, "title", nominee.title);
    putIfPresent(object, "minor", nominee.minor);
    // An unset `minor` does not equal true, so such a nominee is treated as an adult: the address
    // goes under "nomineeAddress" and any guardian name is left out.
    if (nominee.minor == true) {
        putIfPresent(object, "guardianName", nominee.guardianName);
        object["guardianAddress"] = std::move(address);
    } else {
        object["nomineeAddress"] = std::move(address);
    }
    return object;
}

}

// Reads the model without changing it, so the same state can be turned into a body again.
Dict folioRequestDict(CreateFolioModel const& model, FolioApplicant const& applicant)
{
    Dict body = Dict::object();
    body["holdmode"] = "SINGLE";
    // A folio opened here is bought direct: its distributor part is the direct code alone.
    body.update(toDict(DistributorModel { .arnNumber = "DIRECT" }));
    putIfPresent(body, "id", model.folioId);
    putIfPresent(body, "newFolioComplete", model.newFolioComplete);
    body["soleApplicantDetail"] = soleApplicantDetailDict(model, applicant);
    if (model.bankDetailsModel)
        body["bankDetails"] = bankDetailsDict(*model.bankDetailsModel);
    // An empty nominee list is still sent as an empty array; an unset one leaves the key out.
    if (auto const& nominees = model.nomineeDetailsModel) {
        Dict list = Dict::array();
        for (auto const& nominee : *nominees)
            list.push_back(nomineeDict(nominee));
        body["nominees"] = std::move(list);
    }
    return body;
}

// The save key is added here and not in `folioRequestDict`, so a body built by that function alone
// does not carry it.
Dict folioSaveDict(CreateFolioModel const& model, FolioApplicant const& applicant)
{
    auto body = folioRequestDict(model, applicant);
    putIfPresent(body, saveKeyMember, model.saveKey);
    return body;
}

}
