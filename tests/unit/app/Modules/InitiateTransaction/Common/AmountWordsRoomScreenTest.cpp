// On every amount page, on both phones, the amount's words and the field's warning take turns in
// one room right under the field: nothing below moves as the last digit turns the warning into
// words, and no blank band stands between the field, its message and what follows.
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexTargetViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemAmountViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/SelectAmountViewController.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/NamedView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plenwick;

namespace {

/// What a page shows under its amount: the field, its words, and the row that follows them
/// (none where nothing does).
struct AmountRoom {
    // Owns the page. The three raw pointers below point into it, so they hold only while this one
    // does.
    std::shared_ptr<ui::ViewController> screen;
    CustomTextField* field = nullptr;
    ui::Label* words = nullptr;
    ui::View* next = nullptr;
};

// One page of the table. It stores a function rather than a built page because the table is filled
// during static initialisation, while each screen has to be made inside the running test, once the
// phone under test is set up.
struct AmountPageCase {
    char const* page;
    std::function<AmountRoom()> make;
    /// Whether the row that follows comes right after the room (no band of its own between).
    bool nextFollowsTheRoom;
};

// Builds the maker for pages that share the member names `valueTextField` and `amoutSpellLabel`.
// The template ties them together by those names alone, so renaming either on one page stops this
// from compiling for it. The row that follows is looked up by its name in the view tree.
template<class Page>
std::function<AmountRoom()> valuePage(AppStoryboard storyboard)
{
    return [storyboard] {
        auto page = instantiate<Page>(storyboard);
        // The view is loaded before the members are read, because the struct copies the pointers
        // as they are at that moment.
        page->loadViewIfNeeded();
        return AmountRoom { page, page->valueTextField, page->amoutSpellLabel, test::viewNamed(*page->view(), "exitLoadButton") };
    };
}

// The same for the plan pages, whose members have other names. It passes no following row, so for
// these pages the test compares just the field, its warning and its words.
template<class Page>
std::function<AmountRoom()> planPage(AppStoryboard storyboard)
{
    return [storyboard] {
        auto page = instantiate<Page>(storyboard);
        page->loadViewIfNeeded();
        return AmountRoom { page, page->stpAmountTextField, page->amountSpellLabel, nullptr };
    };
}

std::vector<AmountPageCase> const amountPages {
    { "redemption's value", valuePage<RedeemSelectValueViewController>(AppStoryboard::redemption), true },
    { "switch's amount", valuePage<SelectAmountViewController>(AppStoryboard::switchStory), true },
    { "instant redemption's amount", valuePage<InstantRedeemAmountViewController>(AppStoryboard::instantRedeem), true },
    { "purchase's scheme and amount",
        [] {
            auto page = instantiate<PurchaseSchemeViewController>(AppStoryboard::purchase);
            page->loadViewIfNeeded();
            // The amount part is revealed by hand, as no scheme is chosen here and the test needs
            // its laid-out frames.
            page->amountView->setHidden(false);
            return AmountRoom { page, page->amountTextField, page->amountsLabel, nullptr };
        },
        false },
    { "STP's plan", planPage<STPTransferOptionViewController>(AppStoryboard::stpStory), false },
    { "SWP's plan", planPage<SWPTransferOptionViewController>(AppStoryboard::swpStory), false },
    { "flex index target",
        [] {
            auto page = instantiate<FlexIndexTargetViewController>(AppStoryboard::flexIndex);
            page->loadViewIfNeeded();
            page->amountView->setHidden(false);
            return AmountRoom { page, page->amountTextField, page->spellAmountLabel, nullptr };
        },
        false },
    { "SIP's instalment",
        [] {
            auto page = instantiate<SipInstallmentViewController>(AppStoryboard::sipStory);
            page->loadViewIfNeeded();
            // Here a row does follow, yet the case below is marked false: the row must stay still
            // and clear of the warning, but the gap above it is not limited.
            return AmountRoom { page, page->investmentAmountTextField, page->amountSpellLabel, page->startMonthTextField };
        },
        false },
};

class AmountWordsRoomTest : public test::OnEachPhone<test::SignInScreenFixture>, public ::testing::Test { };

TEST_P(AmountWordsRoomTest, theWarningAndTheWordsTakeTurnsInOneRoomUnderTheField)
{
    for (auto const& each : amountPages) {
        SCOPED_TRACE(each.page);
        auto room = each.make();
        // The lambdas below dereference both pointers, so a page without them ends the whole test
        // here, including the pages after it.
        ASSERT_TRUE(room.field && room.words);
        showRoot(room.screen);
        settle();
        auto& warning = *room.field->warningLabel;
        // Puts the page in its refused state: a short amount, a warning and no words. The three
        // are set directly, so the layout is tested apart from the page's own validation. Settling
        // at the end lets the layout finish before a frame is read.
        auto refuse = [&] {
            room.field->setText("5");
            showValidationResult(warning, ValidationResult::failed("Minimum amount should be ₹ 1,000.00"));
            room.words->setText("");
            settle();
        };
        // The opposite state, with the warning emptied and the words filled in.
        auto take = [&] {
            room.field->setText("15000");
            showValidationResult(warning, ValidationResult::empty());
            room.words->setText("Fifteen Thousand Rupees Only");
            settle();
        };

        // The refused state comes first and gives the baseline. Each box is measured while its own
        // text shows: the warning's here, the words' after `take`.
        refuse();
        auto fieldRefused = test::frameInWindow(*room.field);
        auto warningBox = test::frameInWindow(warning);
        // The empty rectangle is a filler for pages with no following row; the checks that read it
        // are all under `if (room.next)`.
        auto nextRefused = room.next ? test::frameInWindow(*room.next) : ui::Rect {};
        take();
        auto wordsBox = test::frameInWindow(*room.words);
        EXPECT_NEAR(wordsBox.minY(), warningBox.minY(), 0.5) << "the words start where the warning did";
        EXPECT_NEAR(test::frameInWindow(*room.field).minY(), fieldRefused.minY(), 0.5) << "the field moved as the warning went";
        if (room.next) {
            EXPECT_NEAR(test::frameInWindow(*room.next).minY(), nextRefused.minY(), 0.5) << room.next->name << " moved as the warning went";
            EXPECT_GE(nextRefused.minY(), warningBox.maxY()) << room.next->name << " lies under the warning";
            if (each.nextFollowsTheRoom) {
                // The gap is taken from the lower of the two bottoms, as the room must hold
                // whichever text is taller. With a warning ending at 200, words ending at 204 and
                // the row at 212, the gap is 8 and passes; a row at 213 would fail.
                EXPECT_LE(nextRefused.minY() - std::max(warningBox.maxY(), wordsBox.maxY()), 8.5)
                    << "a blank band between the room and " << room.next->name;
            }
        }
        // Going back catches a layout that holds still in one direction but not in the other. Both
        // positions are compared with the first baseline, so a small drift cannot add up
        // unnoticed.
        refuse();
        EXPECT_NEAR(test::frameInWindow(*room.field).minY(), fieldRefused.minY(), 0.5) << "the field moved as the warning came back";
        if (room.next) {
            EXPECT_NEAR(test::frameInWindow(*room.next).minY(), nextRefused.minY(), 0.5) << room.next->name << " moved as the warning came back";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, AmountWordsRoomTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
