// The payout bank page's view model: the source the wizard hands over decides when the bank list
// is asked again, and a chosen bank decides Next.
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/SelectBankViewModel.h"

#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Either part can be left out, which is how the steps below describe a source without a scheme.
std::optional<SourceSchemeModel> source(std::optional<std::string> folio, std::optional<std::string> scheme)
{
    SourceSchemeModel model;
    model.folioNumber = std::move(folio);
    model.schemeCode = std::move(scheme);
    return model;
}

// One view model goes through the steps in order, and each is judged against the source handed
// over just before it, so the order matters. B counts as new in the last step although it was seen
// earlier, because the source in between had no scheme.
TEST(SelectBankViewModelTest, onlyANewSchemeAsksForTheListAgain)
{
    SelectBankViewModel viewModel(std::nullopt);
    struct Step {
        char const* why;
        std::optional<SourceSchemeModel> source;
        bool changed;
    };
    Step const steps[] = {
        { "the first scheme", source("F1", "A"), true },
        { "the same scheme", source("F1", "A"), false },
        { "another scheme", source("F1", "B"), true },
        { "without a scheme there is nothing to ask for", source("F2", std::nullopt), false },
        { "a scheme again after none", source("F2", "B"), true },
    };
    for (auto const& step : steps) {
        SCOPED_TRACE(step.why);
        viewModel.isSchemeValueChanged = false; // as the page lowers it when it asks
        viewModel.prepare(step.source);
        EXPECT_EQ(viewModel.isSchemeValueChanged, step.changed);
        // Folio and scheme are taken over in each step, also where no new list is asked for.
        EXPECT_EQ(viewModel.folioNumber, step.source->folioNumber);
        EXPECT_EQ(viewModel.schemeCode, step.source->schemeCode);
    }
}

TEST(SelectBankViewModelTest, aBankWithANameEnablesNextAndInInstantRedemptionOnlyAnEligibleOne)
{
    SelectBankViewModel viewModel(std::nullopt);
    // Recording starts before the first check, so the five values are the one held at the start
    // and one for each of the four checks.
    test::Recorder<bool> valid(viewModel.isValid.asObservable());
    viewModel.validateBank(false);
    viewModel.bankModel.bankName = "DEMO BANK";
    viewModel.validateBank(false);
    viewModel.bankModel.bankEligible = "N";
    viewModel.bankModel.bankInfo = "Not linked for instant payouts";
    viewModel.validateBank(false);
    viewModel.validateBank(true);
    // No name gives false and a name gives true. Being ineligible changes nothing in a normal
    // redemption, and only the instant one turns it to false.
    EXPECT_EQ(valid.values(), (std::vector<bool> { false, false, true, true, false }));
    // The bank's own information text goes along with the refusal.
    EXPECT_EQ(viewModel.bankEligibleForTransact.value(), (std::pair<bool, std::string> { false, "Not linked for instant payouts" }));
}

}
