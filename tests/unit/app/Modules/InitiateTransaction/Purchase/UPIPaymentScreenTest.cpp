// The UPI payment screen: the address check, the declaration and the approval.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Purchase/View/UPIPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/UPIPaymentViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Opens the UPI payment page with a bare request and follows one investor through it: an address
// the server does not confirm, one it does, ticking and unticking the declaration, a refused
// approval and an emptied address. Proceed depends on both the verified address and the tick, so
// the steps build on one another and their order matters. Server replies are scripted before the
// tap that asks for them.
class UPIPaymentScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // The request carries a folio but no amount, which is why the label starts at 0.0. The view
    // model is assigned before the screen is shown.
    std::shared_ptr<UPIPaymentViewController> showScreen()
    {
        PurchaseRequestModel request;
        request.folioId = "F1";
        auto screen = instantiate<UPIPaymentViewController>(AppStoryboard::purchase);
        screen->viewModel = std::make_shared<UPIPaymentViewModel>(request);
        showRoot(screen);
        settle();
        return screen;
    }

    // The envelope reports success whatever data holds, so the verdict on the address rests on
    // data alone. The reply is scripted before Verify is tapped.
    void verify(UPIPaymentViewController& screen, std::string const& address, Dict const& data)
    {
        driver.tap(screen.paymentAddressTextField);
        driver.clear(screen.paymentAddressTextField);
        driver.type(screen.paymentAddressTextField, address);
        driver.dismissKeyboard();
        script("/upi/check/virtualAddress", test::envelope(true, "OK", data));
        driver.tap(screen.verifyButton);
        settle();
    }
};

TEST_F(UPIPaymentScreenTest, aVerifiedAddressAndTheTickEnableProceed)
{
    auto screen = showScreen();
    EXPECT_EQ(screen->amountLabel->text(), "₹  0.0");
    EXPECT_TRUE(screen->verifiedInfoView->isHidden());

    verify(*screen, "asha@bank", Dict { { "name", "Asha Verma" } });
    EXPECT_NE(lastRequest().body.find("\"virtualAddress\":\"asha@bank\""), std::string::npos);
    EXPECT_FALSE(screen->verifiedInfoView->isHidden());
    EXPECT_EQ(screen->verifiedLabel->text(), "Not Verified") << "no \"valid\" counts as not valid";
    // The tick stays on although Proceed remains disabled, so the next verification enables it
    // without another tap.
    driver.tap(screen->checkButton);
    EXPECT_FALSE(screen->proceedButton->isEnabled());

    verify(*screen, "asha@bank", Dict { { "valid", true }, { "name", "Asha Verma" } });
    EXPECT_EQ(screen->verifiedLabel->text(), "Verified");
    EXPECT_EQ(screen->nameLabel->text(), "Asha Verma");
    EXPECT_TRUE(screen->proceedButton->isEnabled());
    EXPECT_EQ(screen->proceedButton->alpha(), 1.0);
    // The address is still verified, so unticking alone disables Proceed and fades it to 0.5.
    driver.tap(screen->checkButton);
    EXPECT_FALSE(screen->proceedButton->isEnabled());
    EXPECT_EQ(screen->proceedButton->alpha(), 0.5);
    // Ticked again so that the approval below can be sent.
    driver.tap(screen->checkButton);

    script("/transaction/purchase/approve", test::envelope(false, "Not approved"));
    ASSERT_TRUE(driver.tap(screen->proceedButton));
    settle();
    EXPECT_TRUE(driver.isTextShown("Not approved"));
    EXPECT_NE(lastRequest().body.find("\"folioNumber\":\"F1\""), std::string::npos);

    // The tick is still on and the address was verified earlier, yet clearing the text is enough
    // to disable Proceed.
    driver.tap(screen->paymentAddressTextField);
    driver.clear(screen->paymentAddressTextField);
    settle();
    EXPECT_FALSE(screen->proceedButton->isEnabled()) << "an empty address";
}

}
