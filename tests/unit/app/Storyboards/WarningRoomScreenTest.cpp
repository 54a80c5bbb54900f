// On both phones, a form's fields keep their warnings' room: as a field's warning appears and
// clears, nothing else on the screen moves, so a tap aimed at the next field still finds it.
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/FolioCreation/View/AddNomineeViewController.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Modules/LoginAndRegistration/View/CreateAccountViewController.h"
#include "app/Modules/LoginAndRegistration/View/ResetPasswordViewController.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/ui/Label.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace plenwick;

namespace {

/// A screen shown, and the fields whose warnings it judges.
struct WarnedForm {
    // The form holds its screen because `fields` are bare pointers into that screen's view tree.
    // Keep the form alive for as long as they are used.
    std::shared_ptr<ui::ViewController> screen;
    std::vector<CustomTextField*> fields;
};

/// Every field of `view`'s tree that shows.
void shownFields(ui::View& view, std::vector<CustomTextField*>& found)
{
    // A hidden view ends the walk for its whole subtree, so a field inside a hidden container is
    // left out even when the field itself is not marked hidden.
    if (view.isHidden())
        return;
    if (auto* field = dynamic_cast<CustomTextField*>(&view)) {
        found.push_back(field);
        return;
    }
    for (auto const& sub : view.subviews())
        shownFields(*sub, found);
}

using Frames = std::map<ui::View const*, ui::Rect>;

/// Where every view of the screen shows, but for `field` and what it holds (its warning).
Frames framesBeside(ui::View& view, CustomTextField const& field)
{
    // Keyed by address, so two snapshots compare only while the same view objects live: a view
    // rebuilt in between would count as moved.
    Frames frames;
    // A named std::function rather than `auto`, since the lambda has to call itself.
    std::function<void(ui::View&)> walk = [&](ui::View& at) {
        // The field's own frame is left out with its subtree. If the field grew to fit its
        // warning, that would show only through its ancestors' frames or the neighbours it pushes.
        if (&at == &field || at.isHidden())
            return;
        // Window coordinates, so that a shifted container shows in the frames of the views it
        // holds as well as in its own.
        frames[&at] = test::frameInWindow(at);
        for (auto const& sub : at.subviews())
            walk(*sub);
    };
    walk(view);
    return frames;
}

/// The views that stand elsewhere in `now` than in `before` (or show no more): their names, and
/// how many without one.
std::string moved(Frames const& before, Frames const& now)
{
    std::string names;
    int unnamed = 0;
    // The check runs one way, from `before`: with A and B before and A and C now, B is reported
    // and C is not.
    for (auto const& [view, frame] : before) {
        auto found = now.find(view);
        // Hidden views never enter a snapshot, so a view that got hidden is missing from `now` and
        // counts as moved.
        if (found != now.end() && found->second == frame)
            continue;
        if (view->name.empty())
            ++unnamed;
        else
            names += view->name + " ";
    }
    // A moved view named "save" and two nameless ones give "save and 2 unnamed". The text is empty
    // only when nothing moved, which is what the test compares with.
    return unnamed ? names + "and " + std::to_string(unnamed) + " unnamed" : names;
}

class WarningRoomScreenTest : public test::OnEachPhone<test::SignInScreenFixture>, public ::testing::Test {
protected:
    // `open` is a function so that listing the cases builds no screen: each form is opened when
    // the test reaches it.
    struct Case {
        char const* form;
        char const* message; // the longest its fields show
        std::function<WarnedForm()> open;
    };

    // Settles before gathering, because the walk takes just the fields showing at that moment; one
    // revealed later would go unjudged.
    template<class Screen>
    WarnedForm everyField(std::shared_ptr<Screen> const& screen)
    {
        showRoot(screen);
        settle();
        WarnedForm shown { screen, {} };
        shownFields(*screen->view(), shown.fields);
        return shown;
    }

    // A new fake for each form, answering its four lists with true, an empty text and no entries,
    // so the forms are laid out without list data.
    std::shared_ptr<test::FakeCreateFolioAPI> folioLists()
    {
        auto api = std::make_shared<test::FakeCreateFolioAPI>();
        api->onBankName = test::FakeCreateFolioAPI::reply(BankNameListReply { true, "", {} });
        api->onPayoutMechanism = test::FakeCreateFolioAPI::reply(PayoutMechanismListReply { true, "", {} });
        api->onAccountType = test::FakeCreateFolioAPI::reply(AccountTypeListReply { true, "", {} });
        api->onCountry = test::FakeCreateFolioAPI::reply(CountryListReply { true, "", {} });
        return api;
    }

    // The lambdas capture the fixture, so the list must not outlive the test. Each message is put
    // on every field its form gives back, whether or not that field's own rules would produce it.
    std::vector<Case> cases()
    {
        return {
            { "folio bank page", "Please enter 11 alphanumeric characters, Fifth character must be 0(zero).",
                [this] {
                    // All of the page's input is set before everyField shows it, so whatever the
                    // page does on being shown finds it in place.
                    auto page = instantiate<BankDetailsViewController>(AppStoryboard::folio);
                    page->taxStatusCode = "01";
                    page->API = folioLists();
                    page->updateModel(std::nullopt, "77");
                    return everyField(page);
                } },
            { "add nominee", "Proportion should not be more than 20%",
                [this] {
                    auto form = instantiate<AddNomineeViewController>(AppStoryboard::folio);
                    form->API = folioLists();
                    return everyField(form);
                } },
            { "register's create account", "Password must be 8 to 15 characteres long",
                [this] { return everyField(instantiate<CreateAccountViewController>(AppStoryboard::loginAndRegistration)); } },
            { "reset password", "Minimum Length of Password should be 8",
                [this] {
                    auto reset = instantiate<ResetPasswordViewController>(AppStoryboard::loginAndRegistration);
                    reset->secretKey = "U-9";
                    reset->userId = "inv01";
                    return everyField(reset);
                } },
            { "STP's daily count", "Minimum Installment should be 7",
                [this] {
                    auto page = instantiate<STPTransferOptionViewController>(AppStoryboard::stpStory);
                    page->initViewModel(std::nullopt, TransactType::stp);
                    showRoot(page);
                    settle();
                    // Row 0 is the daily frequency. The pick ends with a direct call of the page's
                    // Done handler, and the settle after it lets the choice take effect before the
                    // count's view is checked.
                    driver.tap(page->selectFrequencyTextField);
                    driver.selectPickerRow(test::pickerOf(page->selectFrequencyTextField), 0);
                    page->pickerViewDone(page->selectFrequencyTextField);
                    settle();
                    // EXPECT, not ASSERT: the lambda returns a value, and ASSERT's bare return
                    // would not compile here.
                    EXPECT_FALSE(page->numberOfInstallmentView->isHidden()) << "Daily counts its transfers";
                    return WarnedForm { page, { page->installmentTextField } };
                } },
            { "STP's end date", "Number of installment should be 12",
                [this] {
                    auto page = instantiate<STPTransferOptionViewController>(AppStoryboard::stpStory);
                    page->initViewModel(std::nullopt, TransactType::stp);
                    showRoot(page);
                    settle();
                    // No frequency is picked in this case: the end date must show as the page
                    // opens.
                    EXPECT_FALSE(page->endDayView->isHidden());
                    return WarnedForm { page, { page->endDateTextField } };
                } },
        };
    }
};

TEST_P(WarningRoomScreenTest, nothingMovesAsAFieldsWarningAppearsAndClears)
{
    for (auto const& each : cases()) {
        SCOPED_TRACE(each.form);
        auto shown = each.open();
        // Without fields the loop below would check nothing and the form would pass.
        ASSERT_FALSE(shown.fields.empty());
        auto& root = *shown.screen->view();
        for (auto* field : shown.fields) {
            SCOPED_TRACE(field->name);
            auto& warning = *field->warningLabel;
            auto calm = framesBeside(root, *field);
            // The warning is set on the label directly, so no typing or validation has to lead up
            // to it.
            showValidationResult(warning, ValidationResult::failed(each.message));
            settle();
            // Proves the warning is really up; otherwise unmoved frames would mean nothing.
            ASSERT_EQ(warning.text(), each.message);
            auto warned = framesBeside(root, *field);
            showValidationResult(warning, ValidationResult::empty());
            settle();
            // Compared with `calm` rather than `warned`, so a layout that does not return to its
            // start is caught. The next field then begins from this cleared state.
            auto cleared = framesBeside(root, *field);
            EXPECT_EQ(moved(calm, warned), "") << "moved as the warning appeared";
            EXPECT_EQ(moved(calm, cleared), "") << "moved as the warning cleared";
        }
    }
}

// The whole list of forms runs once for each phone size, as a test of its own named by phoneName.
INSTANTIATE_TEST_SUITE_P(Phones, WarningRoomScreenTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
