// The payment pages keep a field's warning room under it, and no more: the row that follows
// stands past the warning and its gap, closer than the caption a field would float there.
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormRows.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/NamedView.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;

namespace {

TEST(PaymentWarningRoom, theRowUnderTheLastFieldFollowsItsWarningRoom)
{
    test::ManualClockScope clock;
    registerAllStoryboards();
    double const room = CustomTextField::warningTop + CustomTextField::warningHeight + FormRows::gap;
    struct Case {
        char const* board;
        char const* scene;
        char const* field;
        char const* next; // the row under the field's warning room
        char const* words; // a text taking turns with the warning in its room, if any
    };
    Case const cases[] = {
        { "Purchase", "NEFTPaymentViewController", "verifyUTRNoField", "declarationLabel", nullptr },
        { "Purchase", "ZORVFundsPaymentViewController", "bankBranchNameField", "declarationLabel", nullptr },
        { "SIP", "SipPaymentViewController", "selectBankTextField", "otmExpiryDateValidationLabel", "maxAmountValidationLabel" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.scene);
        auto controller = ui::instantiate(c.board, c.scene);
        ASSERT_NE(controller, nullptr);
        auto* root = controller->view();
        auto* field = test::viewNamed(*root, c.field);
        auto* next = test::viewNamed(*root, c.next);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(next, nullptr);
        ASSERT_EQ(field->superview(), next->superview());
        double below = next->frame().minY() - field->frame().maxY();
        EXPECT_GE(below, room) << c.next << " leaves the warning its room";
        EXPECT_LE(below, room + FormRows::captionRise) << c.next << " follows the warning's room, no blank band between";
        if (c.words) {
            auto* words = test::viewNamed(*root, c.words);
            ASSERT_NE(words, nullptr);
            EXPECT_DOUBLE_EQ(words->frame().minY(), field->frame().maxY() + CustomTextField::warningTop)
                << c.words << " stands where the warning does";
            EXPECT_LE(words->frame().maxY(), next->frame().minY()) << c.words << " stays within the room";
        }
    }
}

}
