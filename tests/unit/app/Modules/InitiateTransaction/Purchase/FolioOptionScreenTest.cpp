// The folio option screen: which folio a purchase starts on, and the hand-over to the wizard.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Opens the folio option screen on a scripted list of folios, then checks which folio it starts on
// and what Proceed hands over to the purchase or SIP wizard. The screen's type, view model,
// request, saved flag and server reply are all set before it is shown, because it asks for the
// list as it appears. Each wizard is then read from the top of the navigation stack, where Proceed
// has put it.
Dict folio(std::string const& number, bool active, std::string const& name = "Asha")
{
    return { { "folioNumber", number }, { "activeFlag", active }, { "investorName", name } };
}

class FolioOptionScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // A preset is the folio the investor came from. It fills the view model and also a purchase
    // request with scheme S01, so a test can see that the scheme survives the hand-over when the
    // folio is replaced.
    std::shared_ptr<FolioOptionViewController> showScreen(TransactType type, std::optional<std::string> preset,
        Dict const& folios, bool saved = false)
    {
        auto screen = instantiate<FolioOptionViewController>(AppStoryboard::purchase);
        screen->transactType = type;
        screen->viewModel = std::make_shared<FolioOptionViewModel>(preset);
        if (preset) {
            screen->viewModel->purchaseRequestModel = PurchaseRequestModel::fromDict(
                Dict { { "folioNumber", *preset }, { "schemeCode", "S01" } });
        }
        screen->isSavedTransaction = saved;
        script("/folio/active-list", test::envelope(true, "OK", Dict { { "folioList", folios } }));
        showRoot(screen);
        settle();
        return screen;
    }
};

TEST_F(FolioOptionScreenTest, theListsFirstActiveFolioReplacesAHoldingsFolioUnlessSaved)
{
    struct Case {
        char const* why;
        Dict folios;
        bool saved;
        char const* shown;
    };
    // The preset is F2 in each case. With both folios active the list's first, F1, replaces it.
    // With F1 inactive the first active one is F2. A saved transaction keeps F2 although F1 is
    // active and stands first.
    Case const cases[] = {
        { "first active folio", Dict::array({ folio("F1", true), folio("F2", true) }), false, "F1" },
        { "first folio inactive", Dict::array({ folio("F1", false), folio("F2", true) }), false, "F2" },
        { "a saved transaction", Dict::array({ folio("F1", true), folio("F2", true) }), true, "F2" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto screen = showScreen(TransactType::purchase, "F2", c.folios, c.saved);
        EXPECT_EQ(screen->titleLabel->text(), "Make Purchase");
        EXPECT_EQ(screen->folioTextField->text(), c.shown);
        EXPECT_TRUE(screen->proceedButton->isEnabled());

        ASSERT_TRUE(driver.tap(screen->proceedButton));
        settle();
        auto* wizard = dynamic_cast<MakePurchaseViewController*>(stack->topViewController());
        ASSERT_NE(wizard, nullptr);
        // The wizard must get the folio on display and not the preset. In the first case that is
        // F1, while the scheme is still S01 from the preset's request.
        EXPECT_EQ(wizard->viewModel->requestModel.folioId, c.shown);
        EXPECT_EQ(wizard->viewModel->requestModel.purchaseSchemeModel->schemeCode, "S01");
        EXPECT_EQ(wizard->isSavedTransaction, c.saved);
    }
}

TEST_F(FolioOptionScreenTest, aSipTakesTheFoliosInvestorNameAndAnEmptyListKeepsProceedOff)
{
    // No preset is given, so both the folio and the name can only come from the list. "Ravi"
    // differs from the helper's default name, which shows that the value was taken from this
    // entry.
    auto screen = showScreen(TransactType::sip, std::nullopt, Dict::array({ folio("F9", true, "Ravi") }));
    EXPECT_EQ(screen->titleLabel->text(), "Make SIP");
    ASSERT_TRUE(screen->viewModel->sipRequestModel);
    EXPECT_EQ(screen->viewModel->sipRequestModel->investorNameBasedOnFolio, "Ravi");
    ASSERT_TRUE(driver.tap(screen->proceedButton));
    settle();
    auto* wizard = dynamic_cast<MakeSipViewController*>(stack->topViewController());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->viewModel->requestModel.folioId, "F9");

    // With no folio in the list there is nothing to hand over, so Proceed stays off and the field
    // stays empty.
    auto empty = showScreen(TransactType::purchase, std::nullopt, Dict::array());
    EXPECT_FALSE(empty->proceedButton->isEnabled());
    EXPECT_EQ(empty->folioTextField->text(), "");
}

TEST_F(FolioOptionScreenTest, aMinorsNewFolioIsNotYetOffered)
{
    auto screen = showScreen(TransactType::purchase, std::nullopt, Dict::array({ folio("F1", true) }));
    EXPECT_FALSE(screen->isMinor);
    ASSERT_TRUE(driver.tap(screen->minorButton));
    EXPECT_TRUE(screen->isMinor);
    // The new-folio action is called directly while the minor choice is on. It answers with a
    // notice, and the screen stays usable: the self button still switches the choice back.
    screen->proceedWithNewFolioAction();
    EXPECT_TRUE(driver.isTextShown("Under Development"));
    ASSERT_TRUE(driver.tap(screen->selfButton));
    EXPECT_FALSE(screen->isMinor);
}

}
