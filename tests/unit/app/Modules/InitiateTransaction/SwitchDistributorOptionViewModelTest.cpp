// The distributor page's state from a saved or pre-filled model: the Yes/No and EUIN choices it
// starts with, the code it sends and whether Next may start enabled.
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"

#include "platform/json/Dict.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Variable<bool>::value() cannot be read (its buffer of bools gives no reference), so the
// last value comes from a subscription.
bool isValid(SwitchDistributorOptionViewModel const& viewModel)
{
    // The subscription is expected to hand over the current value at once. If nothing has arrived,
    // the answer is false, so a false result covers both "told invalid" and "told nothing yet".
    Recorder<bool> valid(viewModel.isValid.asObservable());
    return !valid.values().empty() && valid.values().back();
}

TEST(SwitchDistributorOptionViewModel, startsFromTheSavedCode)
{
    // `opted` is the code held in the model after construction, which can differ from the saved
    // one: a saved "Q" is expected to end as "Y", and nothing saved as "N".
    struct Case {
        char const* why;
        Dict saved;
        bool through;
        bool selfDeclared;
        std::string opted;
        bool valid;
    };
    Case const cases[] = {
        { "nothing saved: direct", Dict::object(), false, false, "N", true },
        { "direct", { { "euinOpted", "N" }, { "brokerCode", "ARN-1" } }, false, false, "N", true },
        { "self-declared with an ARN", { { "euinOpted", "Z" }, { "brokerCode", "ARN-12345" } }, true, true, "Z", true },
        { "an EUIN without its name", { { "euinOpted", "Y" }, { "brokerCode", "ARN-12345" }, { "euinCode", "E1" } }, true, false, "Y", false },
        { "an EUIN with its name", { { "euinOpted", "Y" }, { "brokerCode", "ARN-12345" }, { "euinCode", "E1" }, { "euinName", "Ann" } },
            true, false, "Y", true },
        { "an unknown code counts as through a distributor", { { "euinOpted", "Q" }, { "brokerCode", "ARN-12345" } }, true, false, "Y", false },
        { "a sub-broker ARN without its code", { { "euinOpted", "Z" }, { "brokerCode", "ARN-12345" }, { "subBrokerArn", "ARN-9" } },
            true, true, "Z", false },
        { "an ARN too long", { { "euinOpted", "Z" }, { "brokerCode", "ARN-12345678901" } }, true, true, "Z", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The choices are read before validate() runs, so they are shown to come from construction
        // alone.
        SwitchDistributorOptionViewModel viewModel(DistributorModel::fromDict(c.saved));
        EXPECT_EQ(viewModel.isThroughDistributor(), c.through);
        EXPECT_EQ(viewModel.isSelfDeclr(), c.selfDeclared);
        EXPECT_EQ(viewModel.distributorModel.euinOpted, c.opted);
        viewModel.validate();
        EXPECT_EQ(isValid(viewModel), c.valid);
    }
}

TEST(SwitchDistributorOptionViewModel, theChoicesKeepTheSentCodeInStep)
{
    // No saved model at all, so each value checked below comes from the setters.
    SwitchDistributorOptionViewModel viewModel(std::nullopt);
    viewModel.setIsThroughDistributor(true);
    EXPECT_EQ(viewModel.distributorModel.euinOpted, "Y");
    viewModel.setArnNumber("ARN-12345");
    EXPECT_EQ(viewModel.arnNumber(), "12345");
    EXPECT_EQ(viewModel.distributorModel.arnNumber, "ARN-12345") << "never twice the prefix";
    // Self-declaring turns "Y" into "Z" and lifts the need for an EUIN, so the page is valid here
    // without one and without a call to validate().
    viewModel.setIsSelfDeclr(true);
    EXPECT_EQ(viewModel.distributorModel.euinOpted, "Z");
    EXPECT_TRUE(isValid(viewModel));

    // Both are set while Yes is still chosen, so that the switch to No has a sub-broker it could
    // wrongly clear.
    viewModel.setSubBrokerARN("55");
    viewModel.setSubBrokerCode("SB");
    viewModel.setIsThroughDistributor(false);
    EXPECT_EQ(viewModel.distributorModel.euinOpted, "N");
    EXPECT_EQ(viewModel.distributorModel.arnNumber, "") << "the ARN goes with Yes";
    EXPECT_EQ(viewModel.distributorModel.subBrokerARN, "ARN-55") << "the sub-broker stays";
    EXPECT_FALSE(viewModel.isSelfDeclr());
    // An empty number must stay empty and not become a bare "ARN-" in the model.
    viewModel.setArnNumber("");
    EXPECT_EQ(viewModel.distributorModel.arnNumber, "");
}

}
