/*
 * Checks how a profile reply becomes a model, how the view model turns that model into names and a
 * greeting, and how the shared holder keeps the result. The tests start from one complete reply
 * and alter the keys they are about, and most go through viewModelOf, which joins the parsing and
 * the view model. The localization table and the profile holder are shared by the whole process,
 * so the tests that fill them empty them again.
 */
#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/InvestorProfileViewModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"

#include "app/CustomViews/AppColors.h"
#include "app/Helper/Protocol/BaseModelProtocol.h"
#include "platform/json/Dict.h"
#include "platform/store/LocalizationTable.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Checked at compile time: if the model stops meeting the concept, this file no longer builds.
static_assert(BaseModelProtocol<InvestorProfileModel>);

// A complete reply; each test changes only what it is about.
Dict completeProfile()
{
    // The middle name is present but empty, which differs from a missing one in the joined names,
    // and "unrelated" stands for a key the model does not read.
    return Dict::parse(R"({
        "firstName": "asha", "middleName": "", "lastName": "RAO",
        "panNumber": "ABCDE1234F", "userName": "asha.rao", "firstTimeLogin": true,
        "investorType": "EXISTING", "folioCreationEnabled": false, "handshakeToken": "h-123",
        "unrelated": 5
    })");
}

// The result of fromDict is dereferenced without a check, which relies on its giving a model for
// whatever dictionary it gets, as the test below requires.
InvestorProfileViewModel viewModelOf(Dict const& reply) { return InvestorProfileViewModel(*InvestorProfileModel::fromDict(reply)); }

TEST(InvestorProfileModel, readsEachKeyOfItsKindAndLeavesTheRestEmpty)
{
    auto model = InvestorProfileModel::fromDict(completeProfile());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->firstName, "asha");
    EXPECT_EQ(model->middleName, "");
    EXPECT_EQ(model->panNumber, "ABCDE1234F");
    EXPECT_EQ(model->userName, "asha.rao");
    EXPECT_EQ(model->firstTimeLogin, true);
    EXPECT_EQ(model->investorType, "EXISTING");
    EXPECT_EQ(model->folioCreationEnabled, false);
    EXPECT_EQ(model->handshakeToken, "h-123");

    // One reply carries five kinds of bad value: text and a number for Booleans, a null, an array
    // for text and a missing key. Each ends as an empty field; nothing is converted, so "true" and
    // 1 do not become true.
    auto reply = completeProfile();
    reply["firstTimeLogin"] = "true";        // text where a Boolean belongs
    reply["folioCreationEnabled"] = 1;       // a number is no Boolean either
    reply["panNumber"] = nullptr;
    reply["lastName"] = Dict::array({ "RAO" });
    reply.erase("investorType");
    auto mistyped = InvestorProfileModel::fromDict(reply);
    ASSERT_TRUE(mistyped) << "a model whatever the dictionary holds";
    EXPECT_EQ(mistyped->firstTimeLogin, std::nullopt);
    EXPECT_EQ(mistyped->folioCreationEnabled, std::nullopt);
    EXPECT_EQ(mistyped->panNumber, std::nullopt);
    EXPECT_EQ(mistyped->lastName, std::nullopt);
    EXPECT_EQ(mistyped->investorType, std::nullopt);
    // A bad value empties its own field and leaves its neighbours readable.
    EXPECT_EQ(mistyped->firstName, "asha");

    EXPECT_EQ(InvestorProfileModel::fromDict(Dict::array()), InvestorProfileModel {}) << "not even an object";
}

TEST(InvestorProfileViewModel, joinsTheNamePartsEachFollowedByABlank)
{
    struct Case {
        char const* why;
        Dict reply;
        char const* name;
        char const* fullName;
    };
    auto withoutMiddle = completeProfile();
    withoutMiddle.erase("middleName");
    auto padded = completeProfile();
    padded["firstName"] = "  asha\n";
    padded["middleName"] = "kumari";
    // name() joins the trimmed parts, each with a blank after it; fullName() is the same text in
    // capitals with "!" at the end. So "asha " + "RAO " gives "asha RAO " and "ASHA RAO !", and
    // with no parts just the "!" is left.
    Case const cases[] = {
        { "first in lower case, no middle name, last in upper case", withoutMiddle, "asha RAO ", "ASHA RAO !" },
        { "a present but empty part adds a blank", completeProfile(), "asha  RAO ", "ASHA  RAO !" },
        { "parts are trimmed of blanks and line ends", padded, "asha kumari RAO ", "ASHA KUMARI RAO !" },
        { "no part at all", Dict::object(), "", "!" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto viewModel = viewModelOf(c.reply);
        EXPECT_EQ(viewModel.name(), c.name);
        EXPECT_EQ(viewModel.fullName(), c.fullName);
    }
}

TEST(InvestorProfileViewModel, greetsInGreyThenTheCapitalisedUnderlinedName)
{
    // The brackets prove that the word is looked up in the table and not written into the
    // greeting.
    store::LocalizationTable::main().setEntries({ { "Welcome", "[Welcome]" } });
    auto reply = completeProfile();
    reply.erase("middleName");
    auto greeting = viewModelOf(reply).attributtedName();
    // Emptied before the checks, so that a failure cannot leave the entry to later tests; the
    // greeting is already built and does not change.
    store::LocalizationTable::main().setEntries({});

    EXPECT_EQ(greeting.string(), "[Welcome] Asha Rao ");
    auto welcome = greeting.attributesAt(0);
    EXPECT_EQ(welcome.foregroundColor, AppColors::grey);
    EXPECT_EQ(welcome.font, (ui::Font { "Roboto-Regular", 21 }));
    EXPECT_EQ(welcome.underlineStyle, std::nullopt);
    // The name's style is read at its first letter, found by search because the length of the
    // greeting depends on the translation.
    auto name = greeting.attributesAt(greeting.string().find("Asha"));
    EXPECT_EQ(name.foregroundColor, AppColors::nearBlack);
    EXPECT_EQ(name.font, (ui::Font { "Roboto-Regular", 21 }));
    EXPECT_EQ(name.underlineStyle, ui::UnderlineStyle::Single);
}

TEST(ProfileSharedManager, holdsOneProfileUntilReplacedOrCleared)
{
    auto& holder = ProfileSharedManager::shared();
    // Two calls must give the same object, or a profile stored through one would be missing
    // through the other.
    EXPECT_EQ(&holder, &ProfileSharedManager::shared());
    holder.profileInvestorViewModel = viewModelOf(completeProfile());
    auto second = completeProfile();
    second["firstName"] = "ravi";
    holder.profileInvestorViewModel = viewModelOf(second);
    // Read through a fresh call to shared(), so the check covers what other callers would see: the
    // second profile has replaced the first.
    EXPECT_EQ(ProfileSharedManager::shared().profileInvestorViewModel->investorProfileModel.firstName, "ravi");

    holder.clear();
    EXPECT_FALSE(ProfileSharedManager::shared().profileInvestorViewModel) << "a signed-out investor leaves nothing behind";
}

}
