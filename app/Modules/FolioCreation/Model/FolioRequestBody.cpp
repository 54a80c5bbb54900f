#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"

#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

namespace {

template<class T>
void put(Dict& object, char const* key, std::optional<T> const& value)
{
    if (value)
        object[key] = *value;
}

Dict soleApplicantDetailDict(CreateFolioModel const& model, FolioApplicant const& applicant)
{
    Dict detail = Dict::object();
    detail["minor"] = applicant.isMinor;
    detail["panNumber"] = applicant.panNumber;
    if (auto const& income = model.incomeDetailsModel) {
        put(detail, "taxStatusCode", income->taxStatusCode);
        put(detail, "occupation", income->occupationCode);
        put(detail, "grossAnnualIncome", income->annualIncomeCode);
        put(detail, "netWorth", income->netWorth);
        put(detail, "netWorthDate", income->netWorthDate);
    }
    if (auto const& fatca = model.fatcaDetailsModel) {
        put(detail, "politicalStatus", fatca->politicalStatus);
        put(detail, "birthCountry", fatca->birthCountryCode);
        put(detail, "birthCity", fatca->birthPlaceName);
        put(detail, "fatcaAddressType", fatca->addressTypeCode);
    }
    if (auto const& residencies = model.addTaxResidencyModels) {
        Dict list = Dict::array();
        for (auto const& residency : *residencies) {
            Dict entry = Dict::object();
            put(entry, "countryName", residency.countryNameCode);
            put(entry, "taxIdNumber", residency.taxIdNumber);
            put(entry, "taxIdType", residency.taxIdTypeCode);
            list.push_back(std::move(entry));
        }
        detail["payTaxInIndia"] = list.empty();
        detail["payOutsideIndiaAddresses"] = std::move(list);
    } else {
        detail["payTaxInIndia"] = true;
    }
    return detail;
}

Dict bankDetailsDict(BankDetailsModel const& bank)
{
    Dict object = Dict::object();
    put(object, "accountNumber", bank.accountNumber);
    put(object, "accountType", bank.accountTypeCode);
    put(object, "bankBranch", bank.branchName);
    put(object, "bankCity", bank.branchLocation);
    put(object, "bankName", bank.bankName);
    put(object, "bankRGTSCode", bank.bankRGTSCode);
    put(object, "chequeLeaf", bank.chequeLeaf);
    put(object, "ifsccode", bank.ifscCode);
    put(object, "micrnumber", bank.micrNumber);
    put(object, "payoutMechanism", bank.payoutMechanismCode);
    return object;
}

Dict nomineeDict(NomineeDetailsModel const& nominee)
{
    Dict address = Dict::object();
    if (auto const& given = nominee.nomineeAddress) {
        put(address, "addressLine1", given->addressLine1);
        put(address, "addressLine2", given->addressLine2);
        put(address, "addressLine3", given->addressLine3);
        put(address, "city", given->city);
        put(address, "country", given->countryCode);
        put(address, "pinCode", given->pinCode);
        put(address, "state", given->state);
    }
    Dict object = Dict::object();
    put(object, "dob", nominee.dob);
    put(object, "nomineeName", nominee.nomineeName);
    put(object, "nomineeRelation", nominee.nomineeRelation);
    put(object, "percentage", nominee.percentage);
    put(object, "title", nominee.title);
    put(object, "minor", nominee.minor);
    if (nominee.minor == true) {
        put(object, "guardianName", nominee.guardianName);
        object["guardianAddress"] = std::move(address);
    } else {
        object["nomineeAddress"] = std::move(address);
    }
    return object;
}

}

Dict folioRequestDict(CreateFolioModel const& model, FolioApplicant const& applicant)
{
    Dict body = Dict::object();
    body["holdmode"] = "SINGLE";
    body["brokerCode"] = "DIRECT";
    put(body, "id", model.folioId);
    put(body, "newFolioComplete", model.newFolioComplete);
    body["soleApplicantDetail"] = soleApplicantDetailDict(model, applicant);
    if (model.bankDetailsModel)
        body["bankDetails"] = bankDetailsDict(*model.bankDetailsModel);
    if (auto const& nominees = model.nomineeDetailsModel) {
        Dict list = Dict::array();
        for (auto const& nominee : *nominees)
            list.push_back(nomineeDict(nominee));
        body["nominees"] = std::move(list);
    }
    return body;
}

}
