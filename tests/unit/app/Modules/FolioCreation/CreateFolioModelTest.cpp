// A saved folio read back into the request model, and the body of a save and a submission.
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"

#include "platform/json/Dict.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Without an applicant the body gets minor false and an empty PAN, which the expected bodies of
// the short tests count on.
Dict body(CreateFolioModel const& model, FolioApplicant applicant = {})
{
    return folioRequestDict(model, applicant);
}

TEST(CreateFolioModel, anEmptyDictionaryGivesTheLeastBody)
{
    auto model = CreateFolioModel::fromDict(Dict::object());
    // Reading an empty dictionary must set nothing, so the result equals a model nobody has
    // touched.
    EXPECT_EQ(model, CreateFolioModel {});
    // Unset parts are left out of the body and not sent as null or empty. With no foreign
    // residency, payTaxInIndia is true.
    EXPECT_EQ(body(model), Dict::parse(R"({"holdmode":"SINGLE","brokerCode":"DIRECT",
        "soleApplicantDetail":{"minor":false,"panNumber":"","payTaxInIndia":true}})"));
}

TEST(CreateFolioModel, aSavedFolioRoundTripsWithTheGuardianInBothBodies)
{
    // Several saved values are here to be dropped or replaced: folioNumber, saveStep,
    // bankHolderType and countryFullName don't come back in the body, and the JOINT holding and
    // the ARN-1 broker give way to SINGLE and DIRECT.
    auto saved = Dict::parse(R"({
        "id": "F-77", "folioNumber": "1234/56", "holdmode": "JOINT", "brokerCode": "ARN-1", "saveStep": 5,
        "newFolioComplete": false,
        "soleApplicantDetail": {
            "taxStatusCode": "01", "occupation": "2", "grossAnnualIncome": 3, "netWorth": "500000",
            "netWorthDate": "05-Mar-2024", "politicalStatus": "NONE", "birthCountry": "IN", "birthCity": "Pune",
            "fatcaAddressType": "RESIDENTIAL",
            "payOutsideIndiaAddresses": [{"countryName": "GB", "countryFullName": "United Kingdom",
                                          "taxIdType": "TIN", "taxIdNumber": "X1"}]
        },
        "bankDetails": {"bankName": "First Bank", "accountType": "SB", "bankHolderType": "SELF", "ifsccode": "ABCD0123456"},
        "nominees": [{"nomineeName": "Asha", "minor": true, "guardianName": "Ravi", "percentage": 100,
                      "dob": "01-Jan-2015", "guardianAddress": {"addressLine1": "1 Road", "city": "Pune", "country": "IN"},
                      "nomineeAddress": {"addressLine1": "elsewhere"}}]
    })");
    auto model = CreateFolioModel::fromDict(saved);
    // An assertion, because the next line looks inside the optional part.
    ASSERT_TRUE(model.incomeDetailsModel);
    EXPECT_FALSE(model.incomeDetailsModel->netWorth) << "a text is no whole number";
    ASSERT_TRUE(model.addTaxResidencyModels);
    // The names shift on reading: the saved countryFullName becomes countryName, and the saved
    // countryName, GB, becomes countryNameCode. The body sends the code back under countryName.
    EXPECT_EQ(model.addTaxResidencyModels->at(0).countryName, "United Kingdom");
    EXPECT_EQ(model.addTaxResidencyModels->at(0).countryNameCode, "GB");
    ASSERT_TRUE(model.nomineeDetailsModel);
    // The model keeps one address per nominee. For a minor the guardian's address wins over the
    // nominee's own, so "elsewhere" is lost.
    EXPECT_EQ(model.nomineeDetailsModel->at(0).nomineeAddress->addressLine1, "1 Road");

    // The minor flag and PAN come from the applicant argument, not from the saved folio. The
    // single foreign residency turns payTaxInIndia to false, and netWorth is missing because its
    // text was never read as a number.
    auto expected = Dict::parse(R"({
        "holdmode": "SINGLE", "brokerCode": "DIRECT", "id": "F-77", "newFolioComplete": false,
        "soleApplicantDetail": {
            "minor": true, "panNumber": "ABCDE1234F", "taxStatusCode": "01", "occupation": "2", "grossAnnualIncome": 3,
            "netWorthDate": "05-Mar-2024", "politicalStatus": "NONE", "birthCountry": "IN", "birthCity": "Pune",
            "fatcaAddressType": "RESIDENTIAL", "payTaxInIndia": false,
            "payOutsideIndiaAddresses": [{"countryName": "GB", "taxIdType": "TIN", "taxIdNumber": "X1"}]
        },
        "bankDetails": {"bankName": "First Bank", "accountType": "SB", "ifsccode": "ABCD0123456"},
        "nominees": [{"nomineeName": "Asha", "minor": true, "guardianName": "Ravi", "percentage": 100,
                      "dob": "01-Jan-2015", "guardianAddress": {"addressLine1": "1 Road", "city": "Pune", "country": "IN"}}]
    })");
    // The wizard and the review build the same body; only the applicant and the flag differ.
    EXPECT_EQ(body(model, { true, "ABCDE1234F" }), expected);
    // Bodies are compared here, not models, since the first body no longer carries everything the
    // saved folio had, such as the country's full name.
    auto again = CreateFolioModel::fromDict(body(model, { true, "ABCDE1234F" }));
    EXPECT_EQ(body(again, { true, "ABCDE1234F" }), expected) << "what a save wrote reads back unchanged";
}

TEST(CreateFolioModel, partsAndListsCountOnlyWithTheirTypes)
{
    // Each case holds JSON as text, parsed in the loop, so one row shows both what was saved and
    // what must be sent.
    struct Case {
        char const* why;
        char const* saved;
        char const* sole; // the body's "soleApplicantDetail", with minor false and no PAN
        char const* rest; // other keys of the body beyond holdmode and brokerCode
    };
    // A value of the wrong type counts as missing: the percentage "50" is left out, as is the
    // numeric id. In a list one bad element costs the whole list, so the valid GB entry goes as
    // well and payTaxInIndia is true again. An empty list, by contrast, is kept and sent, but
    // doesn't make the applicant a foreign taxpayer. A minor's address is sent as guardianAddress
    // even when it was saved as nomineeAddress.
    Case const cases[] = {
        { "an empty applicant part", R"({"soleApplicantDetail":{}})", R"({"payTaxInIndia":true})", "{}" },
        { "an empty residency list is sent back", R"({"soleApplicantDetail":{"payOutsideIndiaAddresses":[]}})",
            R"({"payTaxInIndia":true,"payOutsideIndiaAddresses":[]})", "{}" },
        { "a text among the residencies drops the list",
            R"({"soleApplicantDetail":{"payOutsideIndiaAddresses":[{"countryName":"GB"},"x"]}})", R"({"payTaxInIndia":true})", "{}" },
        { "a numeric id is no id", R"({"id":7})", R"({"payTaxInIndia":true})", "{}" },
        { "an empty bank part and nominee list", R"({"bankDetails":{},"nominees":[]})", R"({"payTaxInIndia":true})",
            R"({"bankDetails":{},"nominees":[]})" },
        { "a nominee without an address gets an empty one",
            R"({"nominees":[{"nomineeName":"A","percentage":"50","nomineeAddress":"x"}]})", R"({"payTaxInIndia":true})",
            R"({"nominees":[{"nomineeName":"A","nomineeAddress":{}}]})" },
        { "a minor nominee saved the old way keeps its nominee address",
            R"({"nominees":[{"minor":true,"nomineeAddress":{"city":"Goa"}}]})", R"({"payTaxInIndia":true})",
            R"({"nominees":[{"minor":true,"guardianAddress":{"city":"Goa"}}]})" },
        { "an adult nominee's guardian fields stay home",
            R"({"nominees":[{"minor":false,"guardianName":"G","guardianAddress":{"city":"X"},"nomineeAddress":{"city":"Y"}}]})",
            R"({"payTaxInIndia":true})", R"({"nominees":[{"minor":false,"nomineeAddress":{"city":"Y"}}]})" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts from the case's extra keys, so a row names only what differs from the least body.
        auto expected = Dict::parse(c.rest);
        expected["holdmode"] = "SINGLE";
        expected["brokerCode"] = "DIRECT";
        // This assignment replaces the whole applicant part, so minor and panNumber have to be
        // added after it.
        expected["soleApplicantDetail"] = Dict::parse(c.sole);
        expected["soleApplicantDetail"]["minor"] = false;
        expected["soleApplicantDetail"]["panNumber"] = "";
        // The whole bodies are compared, so a key too many fails the case just as a missing one
        // does.
        EXPECT_EQ(body(CreateFolioModel::fromDict(Dict::parse(c.saved))), expected);
    }
}

}
