// The user ID form on the smallest phone: a rule's message under a field keeps clear of the
// caption that floats over the next field once it holds text, on both registration roads.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/LoginAndRegistration/View/CreateAccountViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserIdViewController.h"
#include "platform/ui/Label.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/PhoneScreen.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

using test::frameInWindow;

// Both screens are checked by one helper that takes their common form type. PhoneScreen is the
// first base, so it is constructed before the sign-in fixture and destroyed after it.
class UserIdFormLayoutTest : private test::PhoneScreen, public ::testing::Test, protected test::SignInScreenFixture {
protected:
    void expectWarningsClear(UserIdFormViewController& form)
    {
        // A precondition: on a wider screen the measurements below would say nothing about the
        // smallest phone.
        ASSERT_EQ(form.view()->bounds().width(), 320);
        form.editTapped();
        // Each value breaks a rule and still fills its field: three characters where six and eight
        // are needed, and a confirmation that differs from the password.
        replaceText(form.userIdTextField, "abc");
        replaceText(form.passwordTextField, "Abc");
        replaceText(form.confirmPasswordTextField, "Abcd");
        driver.dismissKeyboard();
        settle();
        EXPECT_EQ(form.userIdTextField->warningLabel->text(), "Minimum Length of User ID should be 6");
        EXPECT_EQ(form.passwordTextField->warningLabel->text(), "Minimum Length of Password should be 8");

        CustomTextField* const fields[] = { form.userIdTextField, form.passwordTextField, form.confirmPasswordTextField };
        // Compares neighbours, 0 with 1 and 1 with 2. The last field has no caption below it, so
        // its warning is measured against the submit button after the loop.
        for (size_t i = 0; i + 1 < std::size(fields); ++i) {
            // The labels belong to different fields, so their frames compare only in window
            // coordinates.
            double warningFoot = frameInWindow(*fields[i]->warningLabel).maxY();
            ASSERT_NE(fields[i + 1]->placeholderLabel->superview(), nullptr) << "a filled field floats its caption";
            EXPECT_LE(warningFoot, frameInWindow(*fields[i + 1]->placeholderLabel).minY())
                << fields[i]->name << "'s warning runs into " << fields[i + 1]->name << "'s caption";
        }
        EXPECT_LE(frameInWindow(*form.confirmPasswordTextField->warningLabel).maxY(), frameInWindow(*form.submitButton).minY());
    }
};

TEST_F(UserIdFormLayoutTest, aRulesMessageStandsClearOfTheNextCaptionOnCreateUserId)
{
    expectWarningsClear(*show<CreateUserIdViewController>(AppStoryboard::loginAndRegistration));
}

TEST_F(UserIdFormLayoutTest, aRulesMessageStandsClearOfTheNextCaptionOnRegister)
{
    expectWarningsClear(*show<CreateAccountViewController>(AppStoryboard::loginAndRegistration));
}

}
