// The profile's replies: what is read, what is refused, and that nothing is converted.
#include "app/Modules/Profile/Model/CompleteFatcaModel.h"
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "app/Modules/Profile/Model/ProfileModel.h"
#include "platform/json/Dict.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Feeds JSON literals through parse into the models' fromDict and compares the fields that come
// out. The tests hold the models to the same habits: a value of the wrong type leaves its field
// empty instead of being converted, and a list with an unacceptable element is refused whole.
// Since parse turns unreadable text into an empty object, a slip in a literal shows up as missing
// fields and not as an error.
Dict parse(char const* text)
{
    return dict::parse(text).value_or(Dict::object());
}

TEST(ProfileModelTest, readsEachPartOnlyFromAnObjectUnderItsOwnKey)
{
    // An empty object must equal a default-built model, so no field is filled in with a stand-by
    // value.
    EXPECT_EQ(ProfileModel::fromDict(Dict::object()), ProfileModel {});

    // Each part but the last is wrong in its own way: a misspelt key, an array in place of an
    // object, and a number where a text belongs.
    auto model = ProfileModel::fromDict(parse(R"({
        "accountDetail": {"emailId": "singular@x.in"},
        "basicInfo": ["not", "an", "object"],
        "fatca": {"netWorth": 2500000, "occupation": "Service", "taxOutsideIndia": true},
        "profileImageUrl": "https://host/p.png"})"));
    EXPECT_FALSE(model.accountDetail) << "the key is \"accountDetails\"";
    EXPECT_FALSE(model.basicInfo);
    ASSERT_TRUE(model.fatca);
    EXPECT_FALSE(model.fatca->netWorth) << "a number is no text";
    // The rejected net worth costs only itself; its neighbours in the same object are still read.
    EXPECT_EQ(model.fatca->occupation, "Service");
    EXPECT_EQ(model.fatca->taxOutsideIndia, true);
    EXPECT_EQ(model.profileImageUrl, "https://host/p.png");

    auto full = ProfileModel::fromDict(parse(R"({
        "accountDetails": {"emailId": "a@b.in", "userId": "demo"},
        "basicInfo": {"name": "Asha", "kycVerified": "true", "mobileNo": 9876543210}})"));
    EXPECT_EQ(full.accountDetail, (ProfileAccDetailModel { "a@b.in", "demo" }));
    ASSERT_TRUE(full.basicInfo);
    EXPECT_EQ(full.basicInfo->name, "Asha");
    EXPECT_FALSE(full.basicInfo->kycVerified) << "a text is no flag";
    // The number is sent without quotes, so it is not taken as a text.
    EXPECT_FALSE(full.basicInfo->mobileNo);
}

TEST(ProfileModelTest, taxResidenciesAreTakenWholeOrNotAtAll)
{
    struct Case {
        char const* why;
        char const* json;
        // Empty means no list at all, which is not the same as 0, a list without entries.
        std::optional<size_t> count;
    };
    // A missing key is allowed but a null one is not: {} counts as an entry, so the second row
    // gives 2, while an explicit null refuses the list.
    Case const cases[] = {
        { "an empty list is a list", R"({"outSideIndiaTaxDetails": []})", 0 },
        { "entries may lack keys", R"({"outSideIndiaTaxDetails": [{"taxCountry": "US"}, {}]})", 2 },
        { "a numeric number drops every entry",
            R"({"outSideIndiaTaxDetails": [{"taxCountry": "US"}, {"taxIdentificationNumber": 12}]})", std::nullopt },
        { "a null drops every entry", R"({"outSideIndiaTaxDetails": [{"taxIdentificationNumber": null}]})", std::nullopt },
        { "an element that is no object", R"({"outSideIndiaTaxDetails": [{"taxCountry": "US"}, "SG"]})", std::nullopt },
        { "no array", R"({"outSideIndiaTaxDetails": {"taxCountry": "US"}})", std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto details = ProfileFatcaModel::fromDict(parse(c.json)).outSideIndiaTaxDetails;
        // Asserting equal presence first makes it sound to read c.count below, which holds a value
        // only when details does.
        ASSERT_EQ(details.has_value(), c.count.has_value());
        if (details) {
            EXPECT_EQ(details->size(), *c.count);
        }
    }
}

TEST(CompleteFatcaModelTest, readsFiveTextsAndTheOccupationAsItsCode)
{
    EXPECT_EQ(CompleteFatcaModel::fromDict(Dict::object()), CompleteFatcaModel {});
    // "occupation" fills occupationCode, so the result is "01" and the "99" under the field's own
    // name is ignored. The slab is a number and is dropped.
    auto model = CompleteFatcaModel::fromDict(parse(R"({
        "politicalStatus": "NONE", "annualIncomeSlab": 3, "netWorth": "100", "netWorthDate": "31-Mar-2025",
        "occupation": "01", "occupationCode": "99", "annualIncome": "Up to 1 lakh", "taxCountry": "US"})"));
    // Only the expected fields are set, so comparing whole models also proves that nothing else
    // was picked up from the literal.
    CompleteFatcaModel expected;
    expected.politicalStatus = "NONE";
    expected.netWorth = "100";
    expected.netWorthDate = "31-Mar-2025";
    expected.occupationCode = "01";
    EXPECT_EQ(model, expected);
}

TEST(ProfileFolioDetailModelTest, nestedContactsNullEntriesAndAnEmptyGuardian)
{
    auto model = ProfileFolioDetailModel::fromDict(parse(R"({
        "nominees": [{"firstName": "A", "percentage": 25.0}, null],
        "otm": [{"maxAmount": 25000}],
        "guardianDetails": {},
        "contactDetails": {"emailId": "a@b.in", "mobileNumber": 9876543210},
        "emailId": "top@b.in"})"));
    EXPECT_FALSE(model.nominees) << "one null refuses the whole list";
    ASSERT_TRUE(model.otms);
    // The list is called otms in the model but "otm" in the reply.
    ASSERT_EQ(model.otms->size(), 1u);
    EXPECT_EQ(model.otms->front().maxAmount, 25000);
    // An empty guardian object still gives a model, so its presence says nothing. Whether there
    // are details to show is told by isGuardianDetailAvailable.
    EXPECT_EQ(model.guardianDetailModel, GuardianDetailModel {});
    EXPECT_FALSE(model.isGuardianDetailAvailable);
    // The nested contact address is the one read, not the one at the top level.
    EXPECT_EQ(model.emailId, "a@b.in");
    EXPECT_FALSE(model.mobileNumber);
}

TEST(ProfileFolioDetailModelTest, anEmptyReplyGivesAnEmptyRecord)
{
    auto model = ProfileFolioDetailModel::fromDict(Dict::object());
    // These ask whether a value is present, not whether it is true: a cobmEnabled that held false
    // would fail the check below as well.
    EXPECT_FALSE(model.bankDetails || model.investments || model.nominees || model.otms || model.jointHolders);
    EXPECT_FALSE(model.guardianDetailModel || model.folioHoldingMode || model.folioTaxStatus || model.emailId);
    EXPECT_FALSE(model.mobileNumber || model.cobmEnabled || model.prospectFolio || model.aadharStatus);
    EXPECT_FALSE(model.isGuardianDetailAvailable);
    // The top-level address is no fallback when the contact details are missing.
    EXPECT_FALSE(ProfileFolioDetailModel::fromDict(parse(R"({"emailId": "top@b.in"})")).emailId);
}

TEST(ProfileFolioDetailModelTest, flagsTakeOneAndZeroAndIntegersTakeWholeNumbers)
{
    struct Case {
        char const* why;
        char const* json;
        std::optional<bool> cobmEnabled;
        std::optional<std::int64_t> percentage;
    };
    // 1 and 0 count as flags but 2 does not. 25.0 is whole and gives 25, while 25.5 is left out
    // rather than rounded.
    Case const cases[] = {
        { "booleans and integers", R"({"cobmEnabled": false, "nominees": [{"percentage": 25}]})", false, 25 },
        { "1 and 25.0", R"({"cobmEnabled": 1, "nominees": [{"percentage": 25.0}]})", true, 25 },
        { "0", R"({"cobmEnabled": 0, "nominees": [{"percentage": 25.5}]})", false, std::nullopt },
        { "texts are neither", R"({"cobmEnabled": "true", "nominees": [{"percentage": "25"}]})", std::nullopt, std::nullopt },
        { "2 is no flag", R"({"cobmEnabled": 2, "nominees": [{}]})", std::nullopt, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto model = ProfileFolioDetailModel::fromDict(parse(c.json));
        EXPECT_EQ(model.cobmEnabled, c.cobmEnabled);
        ASSERT_TRUE(model.nominees);
        // An unreadable percentage empties only that field: the nominee stays in the list, unlike
        // a null entry, which refuses the list.
        ASSERT_EQ(model.nominees->size(), 1u);
        EXPECT_EQ(model.nominees->front().percentage, c.percentage);
    }
}

TEST(ProfileFolioDetailModelTest, listsKeepTheirOrderAndBanksAreShared)
{
    auto model = ProfileFolioDetailModel::fromDict(parse(R"({
        "bankDetails": [{"accountNumber": "1", "ifscCode": "OLD00000001"}, {"accountNumber": "2", "defaultBank": true}],
        "investments": [{"schemeCode": "EQ01G", "scheme": "Equity"}],
        "jointHolders": [],
        "otms": [{"maxAmount": 1}],
        "guardianDetails": {"name": "X"}})"));
    ASSERT_TRUE(model.bankDetails);
    ASSERT_EQ(model.bankDetails->size(), 2u);
    EXPECT_EQ((*model.bankDetails)[0]->accountNumber, "1");
    EXPECT_FALSE((*model.bankDetails)[0]->defaultBank) << "missing is not false";
    EXPECT_EQ((*model.bankDetails)[1]->defaultBank, true);
    EXPECT_EQ(model.investments->front().schemeName, "Equity");
    // An empty array gives a list with nothing in it, whereas the misspelt "otms" below gives
    // none.
    ASSERT_TRUE(model.jointHolders);
    EXPECT_TRUE(model.jointHolders->empty());
    EXPECT_FALSE(model.otms) << "the key is \"otm\"";
    EXPECT_TRUE(model.isGuardianDetailAvailable);
    EXPECT_EQ(model.guardianDetailModel->guardianName, "X");

    // Copying the model copies the list, but its entries are pointers to the same banks, so a
    // write through the copy shows in the original. Holding the banks by value would break this.
    auto copy = model;
    (*copy.bankDetails)[0]->ifscCode = "NEW00000001";
    EXPECT_EQ((*model.bankDetails)[0]->ifscCode, "NEW00000001") << "every holder sees an IFSC update";
}

}
