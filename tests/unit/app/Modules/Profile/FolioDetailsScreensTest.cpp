// A folio's details screen and its KYC update, as a finger drives them over the fake transport.
#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/Profile/View/DetailsViewController.h"
#include "app/Modules/Profile/View/FolioDetailsViewController.h"
#include "app/Modules/Profile/View/FolioEditContactViewController.h"
#include "app/Modules/Profile/View/FolioUpdateKycViewController.h"
#include "app/Modules/Profile/ViewModel/FolioUpdateKycViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/services/KeyboardManager.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextMetric.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/KeyboardWalk.h"
#include "tests/support/SignedInShell.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/unit/app/Modules/Profile/ScreenTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

using namespace plenwick;

namespace {

// Picker rows follow this order: row 0 is Business with code "01", row 1 is Service with code
// "02". The tests choose by row and expect the code.
Dict const occupations { { "investorOccupations", Dict::array({ Dict { { "occupationCode", "01" }, { "occupationDescription", "Business" } },
                                                      Dict { { "occupationCode", "02" }, { "occupationDescription", "Service" } } }) } };
// The codes are numbers here, while the saved values and the sent body hold them as text, so the
// form has to match 3 with "3". The code is also not the row: "5-10 Lacs" is row 1.
Dict const slabs { { "incomeSlabList", Dict::array({ Dict { { "incomeCode", 1 }, { "incomeDescription", "Below 1 Lac" } },
                                           Dict { { "incomeCode", 3 }, { "incomeDescription", "5-10 Lacs" } } }) } };
// Holds a slab and a net worth at once. The slab wins: the form then opens with both net worth
// fields empty. Tests that want the net worth shown remove or spoil the slab in a copy.
Dict const saved { { "occupation", "02" }, { "annualIncomeSlab", "3" }, { "netWorth", "500000" },
    { "netWorthDate", "01-Jan-2020" }, { "politicalStatus", "NONE" } };

class FolioDetailsScreensTest : public ::testing::Test {
protected:
    // The helpers push onto tab 0, so the tabs have to be there first.
    FolioDetailsScreensTest() { app.installTabs(); }

    // Works on its own copy of the reply and hands it back with the delay set.
    net::FakeReply delayed(net::FakeReply reply, double delay)
    {
        reply.delay = delay;
        return reply;
    }

    /// The KYC form of "F1", its three replies arriving after the given delays.
    std::shared_ptr<FolioUpdateKycViewController> openKyc(std::array<double, 3> delays, Dict const& savedValues = saved)
    {
        // Replies are given out in the order the requests are made: occupations, slabs, saved
        // values. The delays change only the order of arrival, so this queue order has to match
        // the form's requests.
        app.shell.replies.push_back(delayed(test::envelope(true, "ok", occupations), delays[0]));
        app.shell.replies.push_back(delayed(test::envelope(true, "ok", slabs), delays[1]));
        app.shell.replies.push_back(delayed(test::envelope(true, "ok", savedValues), delays[2]));
        auto screen = instantiate<FolioUpdateKycViewController>(AppStoryboard::profile);
        screen->folioNumber = "F1";
        app.push(0, screen);
        // Longer than the longest delay in use, 3 seconds, so the form returned has had its three
        // replies.
        app.driver.advance(4);
        return screen;
    }

    // Opens the details screen with its three replies queued in request order: the record, the KYC
    // flag, the FATCA status. The flag "N" makes the KYC read Incomplete.
    std::shared_ptr<FolioDetailsViewController> openDetails(std::optional<std::string> folio, Dict const& details)
    {
        app.shell.replies.push_back(test::envelope(true, "ok", details));
        app.shell.replies.push_back(test::envelope(true, "ok", Dict { { "supplementaryKycFlag", "N" } }));
        app.shell.replies.push_back(test::envelope(true, "ok", Dict { { "fatcaStatus", "FATCA Pending" } }));
        auto screen = instantiate<FolioDetailsViewController>(AppStoryboard::profile);
        screen->folioNumber = std::move(folio);
        app.push(0, screen);
        app.driver.advance(1);
        return screen;
    }

    std::vector<net::FakeTransport::Recorded> requestsTo(EndPointUrl endPoint) const { return test::requestsTo(app, endPoint); }

    test::SignedInShell app;
};

TEST_F(FolioDetailsScreensTest, theSavedKycValuesShowTheSameWhateverOrderTheRepliesCome)
{
    // Has to start in ascending order: next_permutation stops after the last arrangement, so only
    // a sorted start gives all six. The do loop runs the first one before permuting.
    std::array<double, 3> order { 1, 2, 3 };
    do {
        SCOPED_TRACE(std::to_string(order[0]) + "," + std::to_string(order[1]) + "," + std::to_string(order[2]));
        auto screen = openKyc(order);
        EXPECT_EQ(screen->occupationField->text(), "Service");
        EXPECT_EQ(screen->grossAnnualIncomeField->text(), "5-10 Lacs");
        // The saved 500000 is not shown, because a slab was saved beside it.
        EXPECT_EQ(screen->netWorthField->text(), "");
        EXPECT_EQ(screen->netWorthDateField->text(), "");
        EXPECT_TRUE(screen->noneButton->isSelected());
        EXPECT_FALSE(screen->politicallyExposedButton->isSelected());
        // Takes the form off again, so the next round opens a new one over the same root.
        app.tab(0)->popToRootViewController(false);
        app.driver.settle();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(FolioDetailsScreensTest, saveSendsTheCodesAndTellsTheFolioDetails)
{
    auto screen = openKyc({ 1, 1, 1 });
    app.shell.replies.push_back(test::envelope(true, "Your KYC details have been updated."));
    // Calls the action directly, without scrolling to the button or tapping it.
    screen->saveAction();
    app.driver.advance(1);
    auto sent = requestsTo(EndPointUrl::kycUpdate);
    ASSERT_EQ(sent.size(), 1u);
    // The body carries the codes behind the texts "Service" and "5-10 Lacs". The net worth, left
    // out in favour of the slab, goes as empty strings and not as missing keys.
    EXPECT_EQ(dict::parse(sent[0].body), (Dict { { "folioNumber", "F1" }, { "annualIncomeSlab", "3" }, { "netWorth", "" },
                                              { "netWorthDate", "" }, { "occupation", "02" }, { "politicalStatus", "NONE" } }));
    EXPECT_NE(app.tab(0)->topViewController(), screen.get()) << "an accepted update leaves";
}

TEST_F(FolioDetailsScreensTest, aNetWorthTakesThePlaceOfTheSlabAndAnEmptyPickerAppliesNothing)
{
    auto screen = openKyc({ 1, 1, 1 });
    ASSERT_TRUE(app.driver.tap(screen->netWorthField));
    app.driver.type(screen->netWorthField, "750000");
    // Moving on to the date ends the editing of the net worth, and that is the moment the slab is
    // given up.
    ASSERT_TRUE(app.driver.tap(screen->netWorthDateField));
    EXPECT_EQ(screen->grossAnnualIncomeField->text(), "");
    EXPECT_EQ(screen->folioUpdateKycViewModel->completeFatcaModel().annualIncomeSlab, std::nullopt);
    // Putting the date wheel away applies the date it shows, as the next check reads from the
    // field.
    app.driver.dismissKeyboard();
    EXPECT_EQ(screen->netWorthDateField->text(), screen->folioUpdateKycViewModel->dateToString(screen->datePicker->date()));

    // A list held empty leaves no row to apply.
    plenwick::clearPickerRows(screen->occupationField);
    // Opening and closing the wheel with no rows must leave both the text and the stored code
    // alone.
    ASSERT_TRUE(app.driver.tap(screen->occupationField));
    app.driver.dismissKeyboard();
    EXPECT_EQ(screen->occupationField->text(), "Service");
    EXPECT_EQ(screen->folioUpdateKycViewModel->completeFatcaModel().occupationCode, "02");
}

// A saved slab the list does not hold (blank, "0", letters, a page of text) is no slab, whether
// the list comes before or after the saved values: the form opens with the saved net worth and its
// date, Save enabled, and sends them without the slab.
TEST_F(FolioDetailsScreensTest, aSavedSlabTheListLacksOpensAsTheSavedNetWorth)
{
    // Blank, zero, letters and a text of 10240 characters are tried in turn, each with both orders
    // of arrival, which makes eight rounds.
    for (std::string const& slab : { std::string(" "), std::string("0"), std::string("Z9"), std::string(10 * 1024, '7') }) {
        // Delays are for occupations, slabs and saved values. With { 1, 1, 2 } the saved values
        // come a second after the list; with { 1, 2, 1 } the list comes a second after them.
        for (auto const& [order, delays] : { std::pair { "the list first", std::array<double, 3> { 1, 1, 2 } },
                 std::pair { "the saved values first", std::array<double, 3> { 1, 2, 1 } } }) {
            // Cut to eight characters, so the long slab does not flood a failure message.
            SCOPED_TRACE("\"" + slab.substr(0, 8) + "\", " + order);
            Dict savedValues = saved;
            savedValues["annualIncomeSlab"] = slab;
            auto screen = openKyc(delays, savedValues);
            EXPECT_EQ(screen->grossAnnualIncomeField->text(), "");
            EXPECT_EQ(screen->netWorthField->text(), "500000");
            EXPECT_EQ(screen->netWorthDateField->text(), "01-Jan-2020");
            EXPECT_TRUE(screen->saveButton->isEnabled());
            EXPECT_EQ(screen->saveButton->alpha(), 1.0);

            app.shell.replies.push_back(test::envelope(true, "Your KYC details have been updated."));
            EXPECT_TRUE(app.driver.tap(screen->saveButton));
            app.driver.advance(1);
            auto sent = requestsTo(EndPointUrl::kycUpdate);
            ASSERT_FALSE(sent.empty());
            // The transport keeps the requests of earlier rounds, so the last one is this round's.
            // The unknown slab goes out as an empty string.
            EXPECT_EQ(dict::parse(sent.back().body), (Dict { { "folioNumber", "F1" }, { "annualIncomeSlab", "" }, { "netWorth", "500000" },
                                                         { "netWorthDate", "01-Jan-2020" }, { "occupation", "02" }, { "politicalStatus", "NONE" } }));
            app.tab(0)->popToRootViewController(false);
            app.driver.settle();
        }
    }
}

// A net worth of "0" empties the saved slab; clearing it again leaves neither an income nor a net
// worth, and an update without both would erase the income: Save looks disabled and sends nothing
// until a slab, or a net worth with its date, is filled in again.
TEST_F(FolioDetailsScreensTest, saveSendsNothingWhileTheFormHasNeitherIncomeNorNetWorth)
{
    struct Refill {
        char const* why;
        // Fills the form again by hand. An ASSERT that fails inside it returns from the function
        // only, and the checks after the call then report the form that was not filled.
        std::function<void(FolioUpdateKycViewController&)> fill;
        // Only these keys are compared. The second case names no date, since that comes from
        // whatever day the date wheel shows.
        Dict sent;
    };
    Refill const refills[] = {
        { "an income slab",
            [this](FolioUpdateKycViewController& screen) {
                ASSERT_TRUE(app.driver.tap(screen.grossAnnualIncomeField));
                // Row 0 is "Below 1 Lac", whose code goes out as the text "1".
                ASSERT_TRUE(app.driver.selectPickerRow(fieldPicker(screen.grossAnnualIncomeField).get(), 0));
                app.driver.dismissKeyboard();
            },
            Dict { { "annualIncomeSlab", "1" }, { "netWorth", "" }, { "netWorthDate", "" } } },
        { "a net worth and its date",
            [this](FolioUpdateKycViewController& screen) {
                ASSERT_TRUE(app.driver.tap(screen.netWorthField));
                app.driver.type(screen.netWorthField, "250000");
                ASSERT_TRUE(app.driver.tap(screen.netWorthDateField));
                // Closing the date wheel applies its date, which completes the net worth.
                app.driver.dismissKeyboard();
            },
            Dict { { "annualIncomeSlab", "" }, { "netWorth", "250000" } } },
    };
    for (auto const& refill : refills) {
        SCOPED_TRACE(refill.why);
        auto screen = openKyc({ 1, 1, 1 });
        auto* save = screen->saveButton.get();
        EXPECT_TRUE(save->isEnabled()) << "the saved values make a complete form";

        ASSERT_TRUE(app.driver.tap(screen->netWorthField));
        // The field starts empty because the slab hides the saved net worth, so the text is just
        // "0". Even that counts as a net worth and removes the slab.
        app.driver.type(screen->netWorthField, "0");
        app.driver.dismissKeyboard();
        EXPECT_EQ(screen->grossAnnualIncomeField->text(), "") << "a net worth takes the slab's place";
        EXPECT_FALSE(save->isEnabled()) << "a net worth without its date";
        ASSERT_TRUE(app.driver.tap(screen->netWorthField));
        // Clearing the net worth does not bring the slab back, which leaves the form with neither.
        app.driver.clear(screen->netWorthField);
        app.driver.dismissKeyboard();
        EXPECT_FALSE(screen->folioUpdateKycViewModel->validateField());
        EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(save->alpha(), 0.5);

        // Counted before the attempts, since requests from the earlier round are still in the
        // list.
        auto before = requestsTo(EndPointUrl::kycUpdate).size();
        // A disabled button refuses the tap.
        EXPECT_FALSE(app.driver.tap(save));
        // Goes past the disabled button, to prove that the action itself checks the form before it
        // sends.
        screen->saveAction();
        app.driver.advance(1);
        EXPECT_EQ(requestsTo(EndPointUrl::kycUpdate).size(), before) << "nothing is sent";
        EXPECT_EQ(app.tab(0)->topViewController(), screen.get());

        refill.fill(*screen);
        EXPECT_TRUE(save->isEnabled());
        EXPECT_EQ(save->alpha(), 1.0);
        app.shell.replies.push_back(test::envelope(true, "Your KYC details have been updated."));
        ASSERT_TRUE(app.driver.tap(save));
        app.driver.advance(1);
        auto sent = requestsTo(EndPointUrl::kycUpdate);
        ASSERT_EQ(sent.size(), before + 1);
        // A body that cannot be parsed becomes an empty Dict, so the comparisons fail with the
        // key's name.
        auto body = dict::parse(sent.back().body).value_or(Dict());
        for (auto const& [key, value] : refill.sent.items())
            EXPECT_EQ(body[key], value) << key;
        app.tab(0)->popToRootViewController(false);
        app.driver.settle();
    }
}

// Save tapped while Net Worth is still being typed acts on what the form shows: the field ends
// its editing first. Beside a saved slab the typed net worth then stands without its date, so
// nothing is sent and the text stays; beside a saved net worth and date, the typed one is sent.
TEST_F(FolioDetailsScreensTest, saveTappedWhileNetWorthIsTypedTakesTheTypedNetWorth)
{
    // Without a slab the form opens on the saved net worth and its date.
    Dict savedNetWorth = saved;
    savedNetWorth.erase("annualIncomeSlab");
    struct Case {
        char const* why;
        Dict savedValues;
        // Nothing means that no request may go out.
        std::optional<Dict> sent;
    };
    Case const cases[] = {
        { "a saved slab", saved, std::nullopt },
        { "a saved net worth", savedNetWorth,
            Dict { { "annualIncomeSlab", "" }, { "netWorth", "750000" }, { "netWorthDate", "01-Jan-2020" } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto screen = openKyc({ 1, 1, 1 }, c.savedValues);
        ASSERT_TRUE(screen->saveButton->isEnabled());
        ASSERT_TRUE(app.driver.tap(screen->netWorthField));
        // In the second case the field already shows 500000, and typing would add to it.
        app.driver.clear(screen->netWorthField);
        app.driver.type(screen->netWorthField, "750000");
        // The net worth is still being edited, so nothing has ended that editing before Save does.
        ASSERT_TRUE(screen->netWorthField->isFirstResponder());

        auto before = requestsTo(EndPointUrl::kycUpdate).size();
        // Queued only when a request will take it. A reply left over would go to the first request
        // of the next form and put its three replies out of step.
        if (c.sent)
            app.shell.replies.push_back(test::envelope(true, "Your KYC details have been updated."));
        EXPECT_TRUE(app.driver.tap(screen->saveButton)) << "Save takes the tap with the keyboard up";
        app.driver.advance(1);
        // The tap on Save has ended the editing, which is how the typed value reached the form.
        EXPECT_FALSE(screen->netWorthField->isFirstResponder());
        auto sent = requestsTo(EndPointUrl::kycUpdate);
        if (!c.sent) {
            EXPECT_EQ(sent.size(), before) << "nothing is sent";
            EXPECT_EQ(app.tab(0)->topViewController(), screen.get());
            EXPECT_EQ(screen->netWorthField->text(), "750000");
            EXPECT_EQ(screen->grossAnnualIncomeField->text(), "");
            EXPECT_FALSE(screen->saveButton->isEnabled()) << "a net worth without its date";
        } else {
            // Here the saved date still stands beside the new amount, so the form is complete and
            // goes out.
            ASSERT_EQ(sent.size(), before + 1);
            auto body = dict::parse(sent.back().body).value_or(Dict());
            for (auto const& [key, value] : c.sent->items())
                EXPECT_EQ(body[key], value) << key;
            EXPECT_NE(app.tab(0)->topViewController(), screen.get());
        }
        app.tab(0)->popToRootViewController(false);
        app.driver.settle();
    }
}

// A wheel passed by (next, previous, Save tapped while it is up) applies nothing: the saved
// answers are sent as they were and an empty field stays empty. Each wheel opens on its field's
// answer, so a turn goes from it and its Done keeps it.
TEST_F(FolioDetailsScreensTest, wheelsPassedByKeepTheirAnswersAndOnlyATurnOrDoneChooses)
{
    Dict savedNetWorth = saved;
    savedNetWorth.erase("annualIncomeSlab");
    struct Case {
        char const* why;
        Dict savedValues;
        // The keys that matter here; the folio number and political status are not compared.
        Dict sent;
    };
    Case const cases[] = {
        { "a saved slab", saved, Dict { { "occupation", "02" }, { "annualIncomeSlab", "3" }, { "netWorth", "" }, { "netWorthDate", "" } } },
        { "a saved net worth", savedNetWorth,
            Dict { { "occupation", "02" }, { "annualIncomeSlab", "" }, { "netWorth", "500000" }, { "netWorthDate", "01-Jan-2020" } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto screen = openKyc({ 1, 1, 1 }, c.savedValues);
        // Reads the four fields afresh at each call, so one comparison shows whether passing
        // through them changed a text.
        auto shown = [&] {
            return std::vector<std::string> { screen->occupationField->text(), screen->grossAnnualIncomeField->text(),
                screen->netWorthField->text(), screen->netWorthDateField->text() };
        };
        auto before = shown();
        EXPECT_EQ(test::stepThroughWithNextAndPrevious(app.driver, screen->occupationField.get()), 3);
        // Row 1 is the saved code "02". A wheel left on row 0 would turn a later Done into a
        // change to Business.
        EXPECT_EQ(test::pickerOf(screen->occupationField.get())->selectedRow(0), 1) << "the wheel stands on Service";
        EXPECT_EQ(shown(), before);

        app.shell.replies.push_back(test::envelope(true, "Your KYC details have been updated."));
        // Comes straight after stepping through the fields, so a wheel that had applied its row on
        // the way would show in the body.
        ASSERT_TRUE(app.driver.tap(screen->saveButton));
        app.driver.advance(1);
        auto sent = requestsTo(EndPointUrl::kycUpdate);
        ASSERT_FALSE(sent.empty());
        auto body = dict::parse(sent.back().body).value_or(Dict());
        for (auto const& [key, value] : c.sent.items())
            EXPECT_EQ(body[key], value) << key;
        app.tab(0)->popToRootViewController(false);
        app.driver.settle();
    }

    // A turn applies when the field is left by next; Done applies the row shown, the answer.
    auto screen = openKyc({ 1, 1, 1 });
    ASSERT_TRUE(app.driver.tap(screen->occupationField));
    // Turns the wheel to Business without pressing Done; going on to the next field is what
    // applies it.
    ASSERT_TRUE(app.driver.selectPickerRow(test::pickerOf(screen->occupationField.get()), 0));
    ASSERT_TRUE(services::KeyboardManager::shared().goNext(*screen->occupationField));
    app.driver.settle();
    EXPECT_EQ(screen->occupationField->text(), "Business");
    EXPECT_EQ(screen->folioUpdateKycViewModel->completeFatcaModel().occupationCode, "01");
    ASSERT_TRUE(screen->grossAnnualIncomeField->isFirstResponder());
    // Closing the keyboard stands for Done here. The income wheel was not turned, so it applies
    // the row it opened on, the saved slab.
    app.driver.dismissKeyboard();
    EXPECT_EQ(screen->grossAnnualIncomeField->text(), "5-10 Lacs");
    EXPECT_EQ(screen->folioUpdateKycViewModel->completeFatcaModel().annualIncomeSlab, "3");
}

TEST_F(FolioDetailsScreensTest, anUnreadableSavedDateLeavesTheDatePickerAndTheField)
{
    Dict odd = saved;
    // With the slab gone, the form shows the saved net worth and the odd date.
    odd.erase("annualIncomeSlab");
    // Not in the "01-Jan-2020" form the other tests save, so the wheel cannot take it over.
    odd["netWorthDate"] = "2020/01/01";
    auto screen = openKyc({ 1, 1, 1 }, odd);
    EXPECT_EQ(screen->netWorthField->text(), "500000");
    // Read before the tap, to show that opening the wheel does not move its date.
    auto before = screen->datePicker->date();
    ASSERT_TRUE(app.driver.tap(screen->netWorthDateField));
    EXPECT_EQ(screen->datePicker->date(), before);
    EXPECT_EQ(screen->netWorthDateField->text(), "2020/01/01");
}

TEST_F(FolioDetailsScreensTest, theThreeLookupsGoAtOnceAndEachReplyRefreshesTheLabels)
{
    // The delays run against the order of the requests: the record comes last, after 3 seconds,
    // and the FATCA status first, after 1. Each label can then be watched as its own reply
    // arrives.
    app.shell.replies.push_back(delayed(test::envelope(true, "ok", Dict { { "folioHoldingMode", "Single" } }), 3));
    app.shell.replies.push_back(delayed(test::envelope(true, "ok", Dict { { "supplementaryKycFlag", "Y" } }), 2));
    app.shell.replies.push_back(delayed(test::envelope(true, "ok", Dict { { "fatcaStatus", "FATCA Compliant" } }), 1));
    auto screen = instantiate<FolioDetailsViewController>(AppStoryboard::profile);
    screen->folioNumber = "F9";
    app.push(0, screen);

    // Looked at with no clock advance after the push: the three requests go out at once and do not
    // wait for each other.
    auto sent = app.shell.requests();
    ASSERT_GE(sent.size(), 3u);
    // Only the last three, as opening the shell may have sent requests of its own.
    auto last = std::vector(sent.end() - 3, sent.end());
    EXPECT_EQ(last[0].url, test::dataUrl(EndPointUrl::profileFolioDetails));
    EXPECT_EQ(dict::parse(last[0].body), (Dict { { "folioNumber", "F9" } }));
    EXPECT_EQ(last[1].url, test::dataUrl(EndPointUrl::folioKyc));
    // The KYC and FATCA lookups name the folio "folioNo", while the details lookup calls it
    // "folioNumber".
    EXPECT_EQ(dict::parse(last[1].body), (Dict { { "folioNo", "F9" } }));
    EXPECT_EQ(last[2].url, test::dataUrl(EndPointUrl::folioFatca));
    EXPECT_EQ(dict::parse(last[2].body), (Dict { { "folioNo", "F9" } }));
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "the details load under the overlay";
    // Before the replies the labels show the view model's defaults: no KYC text in red, and "NA"
    // for FATCA.
    EXPECT_EQ(screen->kycStatusLabel->text(), "");
    EXPECT_EQ(screen->kycStatusLabel->textColor(), ui::Color::rgb255(242, 22, 22));
    EXPECT_EQ(screen->fatcaLabel->text(), "NA");
    EXPECT_EQ(screen->folioNumberLabel->text(), "F9");

    // Now at 1.5 seconds: only the FATCA reply, due at 1, has come.
    app.driver.advance(1.5);
    EXPECT_EQ(screen->fatcaLabel->text(), "FATCA Compliant");
    EXPECT_EQ(screen->aadharStatusLabel->text(), "NA");
    // At 2.5 seconds the KYC flag is in and the record, due at 3, is not.
    app.driver.advance(1);
    EXPECT_EQ(screen->kycStatusLabel->text(), "Complete");
    EXPECT_EQ(screen->holdingModeLabel->text(), "");
    // At 3.5 seconds the record is in as well.
    app.driver.advance(1);
    EXPECT_EQ(screen->holdingModeLabel->text(), "Single");
    EXPECT_FALSE(app.driver.isShown(screen->guardianDetailsView));
    // Hiding the guardian's block is not enough: without the zero height it would leave a gap in
    // the page.
    EXPECT_EQ(screen->guardianHeightConstraint->constant(), 0);
}

TEST_F(FolioDetailsScreensTest, aMinorsFolioShowsItsGuardianAndEmptyListsToastInsteadOfOpening)
{
    // The record has a bank but no nominees key, so the two lists take different paths below.
    auto screen = openDetails("F1", Dict { { "guardianDetails", Dict { { "name", "G" } } },
                                          { "bankDetails", Dict::array({ Dict { { "bankName", "Alpha" } } }) } });
    EXPECT_TRUE(app.driver.isShown(screen->guardianDetailsView));
    EXPECT_EQ(screen->guardianHeightConstraint->constant(), FolioDetailsViewController::guardianBlockHeight);
    EXPECT_EQ(screen->guardianName->text(), "G");
    EXPECT_EQ(screen->guardianAadhaarStatus->text(), "NA");
    EXPECT_EQ(screen->fatcaLabel->text(), "FATCA Pending");

    screen->nomineeDetails();
    EXPECT_TRUE(test::toastShown(app, "No Nominee Found"));
    // The toast stands in place of the list; no empty screen is pushed.
    EXPECT_EQ(app.tab(0)->topViewController(), screen.get());
    screen->payoutBankDetails();
    app.driver.advance(1);
    auto* banks = dynamic_cast<DetailsViewController*>(app.tab(0)->topViewController());
    ASSERT_NE(banks, nullptr);
    EXPECT_EQ(banks->detailsType, DetailsType::bankList);
    EXPECT_EQ(banks->folioNumber, "F1");
    // The bank rows are handed on to the list screen together with the folio number.
    EXPECT_EQ(banks->payoutBankVMS->size(), 1u);
}

TEST_F(FolioDetailsScreensTest, anAcceptedKycUpdateAsksForTheFlagAgain)
{
    // An empty record is enough, since this test follows the KYC flag and not the details.
    auto details = openDetails("F1", Dict::object());
    EXPECT_EQ(details->kycStatusLabel->text(), "Incomplete");
    // The form asks for its three lists as it opens, so they are queued before updateKYC() pushes
    // it.
    app.shell.replies.push_back(test::envelope(true, "ok", occupations));
    app.shell.replies.push_back(test::envelope(true, "ok", slabs));
    app.shell.replies.push_back(test::envelope(true, "ok", saved));
    details->updateKYC();
    app.driver.advance(1);
    auto* form = dynamic_cast<FolioUpdateKycViewController*>(app.tab(0)->topViewController());
    ASSERT_NE(form, nullptr);
    // Two replies for one save: the first answers the update, the second the flag lookup that the
    // details screen sends once the update is accepted.
    app.shell.replies.push_back(test::envelope(true, "Updated"));
    app.shell.replies.push_back(test::envelope(true, "ok", Dict { { "supplementaryKycFlag", "Y" } }));
    form->saveAction();
    app.driver.advance(1);
    EXPECT_EQ(app.tab(0)->topViewController(), details.get());
    // One lookup from opening the details and one after the update.
    EXPECT_EQ(requestsTo(EndPointUrl::folioKyc).size(), 2u);
    EXPECT_EQ(details->kycStatusLabel->text(), "Complete");

    details->editContactDetailsTapped();
    app.driver.advance(1);
    auto* contacts = dynamic_cast<FolioEditContactViewController*>(app.tab(0)->topViewController());
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(contacts->emailId, "") << "no record: empty contacts";
    EXPECT_EQ(contacts->folioNumber, "F1");
}

TEST_F(FolioDetailsScreensTest, withoutAFolioNumberTheLookupsNameAnEmptyFolioAndKycOpensNothing)
{
    auto screen = openDetails(std::nullopt, Dict::object());
    EXPECT_EQ(dict::parse(requestsTo(EndPointUrl::profileFolioDetails).at(0).body), (Dict { { "folioNumber", "" } }));
    // No replies are queued for a form, because without a folio number none may open.
    screen->updateKYC();
    app.driver.advance(1);
    EXPECT_EQ(app.tab(0)->topViewController(), screen.get());
}

using FolioDetailsOnAPhoneTest = test::OnEachPhone<FolioDetailsScreensTest>;

// Pushed as the app pushes it, over the tab bar and without the "+", a folio's details run to
// the screen's foot: with or without the guardian's block, the page scrolled to its end leaves
// no band of its own below its last line, and nothing lies past the sides.
TEST_P(FolioDetailsOnAPhoneTest, thePageRunsToTheFootAndEndsWithItsContent)
{
    // The size of the phone this run stands for; the suite is repeated for each entry of
    // phoneSizes.
    auto const phone = GetParam();
    struct Case {
        char const* folio;
        Dict details;
        // The names of the views that should end the page. The list also tells the cases apart: a
        // single entry means the guardian's block is shown.
        std::vector<char const*> last;
    };
    Case const cases[] = {
        { "a folio without a guardian", Dict { { "folioHoldingMode", "Single" }, { "guardianDetails", Dict::object() } },
            { "otmButton", "jointHolderButton" } },
        { "a minor's folio", Dict { { "guardianDetails", Dict { { "guardianName", "Asha Verma" } } } }, { "guardianAadhaarStatus" } },
    };
    for (auto const& [folio, details, last] : cases) {
        SCOPED_TRACE(folio);
        auto screen = openDetails("F1", details);
        EXPECT_EQ(app.driver.isShown(screen->guardianDetailsView), last.size() == 1);
        EXPECT_FALSE(app.driver.isShown(app.tabs()->tabBar()));
        ui::ScrollView* page = nullptr;
        // The name may be in use on other screens too, so only a view inside this screen is taken.
        for (auto* found : app.driver.findAll("contentScrollView"))
            if (found->isDescendant(*screen->view()))
                page = dynamic_cast<ui::ScrollView*>(found);
        ASSERT_NE(page, nullptr);
        EXPECT_DOUBLE_EQ(test::frameInWindow(*page).maxY(), phone.height) << "the page reaches the foot";

        auto inset = page->contentInset();
        // The offset at which the content's end meets the foot. With no insets, content 1000 high
        // in a page of 812 ends at 188. Content that fits gives zero or less, held at the top
        // inset, and then there is nothing to scroll.
        double end = std::max(-inset.top, page->contentSize().height + inset.bottom - page->bounds().height());
        if (end > 0) {
            ASSERT_TRUE(app.driver.scroll(page, { 0, end }));
            app.driver.settle();
        }
        double lowest = 0;
        // Takes the lowest bottom edge among the named views, as two buttons may end the page side
        // by side.
        for (char const* name : last) {
            ui::View* view = nullptr;
            for (auto* found : app.driver.findAll(name))
                if (found->isDescendant(*screen->view()))
                    view = found;
            ASSERT_NE(view, nullptr) << name;
            ASSERT_TRUE(app.driver.isShown(view)) << name;
            lowest = std::max(lowest, test::frameInWindow(*view).maxY());
        }
        EXPECT_LE(lowest, phone.height) << "the last line in sight";
        // The 40 points apply only to a page that scrolls; a short one may leave more room under
        // its content.
        if (end > 0) {
            EXPECT_LE(phone.height - lowest, 40) << "scrolled to its end, no blank band above the foot";
        }
        test::expectFitsAcross(*screen->view(), phone);
        // Back to the root before the next case opens its own details screen.
        app.tab(0)->popViewController(false);
        app.driver.settle();
    }
}

// Long values a reply fills take the lines they need, their tops where the scene put them, and
// push the captions and buttons below: nothing runs into the next row, and each shows whole.
TEST_P(FolioDetailsOnAPhoneTest, longValuesGrowTheirRowsAndPushWhatLiesBelow)
{
    struct Case {
        char const* why;
        Dict details;
    };
    Case const cases[] = {
        { "a long e-mail", Dict { { "emailId", "rohan.mehta.investments.family.office@westernco-operativebank.example.com" } } },
        { "long holding mode and tax status", Dict { { "folioHoldingMode", "Joint - Anyone or Survivor of the holders named" },
                                                    { "folioTaxStatus", "Non-Resident Individual (Repatriable) through an NRE account" } } },
    };
    for (auto const& [why, details] : cases) {
        SCOPED_TRACE(why);
        auto screen = openDetails("F1", details);
        app.driver.settle();
        // Gathers values, captions and buttons in one list, so the overlap check covers every pair
        // of them and not just neighbours.
        std::vector<ui::View const*> shown;
        for (char const* name : { "folioNumberLabel", "holdingModeLabel", "taxStatusLabel", "aadharStatusLabel", "emailLabel",
                 "mobileLabel", "kycStatusLabel", "fatcaLabel" }) {
            ui::Label* value = nullptr;
            for (auto* found : app.driver.findAll(name))
                if (found->isDescendant(*screen->view()))
                    value = dynamic_cast<ui::Label*>(found);
            ASSERT_NE(value, nullptr) << name;
            // Measures the text at the label's present width and compares the height with what the
            // label was given. The half point allows for rounding; a missing line would be far
            // more.
            auto whole = ui::textSize(value->text().value_or(""), value->font(), value->bounds().width(), 0);
            EXPECT_LE(whole.height, value->bounds().height() + 0.5) << name << " shows every line";
            shown.push_back(value);
        }
        for (char const* name : { "holdingModeLabelCaption", "taxStatusLabelCaption", "emailLabelCaption", "mobileLabelCaption",
                 "kycStatusLabelCaption", "fatcaLabelCaption", "editContactButton", "updateKycButton", "payoutBankButton", "rudButton" }) {
            for (auto* found : app.driver.findAll(name))
                if (found->isDescendant(*screen->view()))
                    shown.push_back(found);
        }
        test::expectNoOverlap(shown);
        ui::Label* email = screen->emailLabel;
        auto* caption = app.driver.findAll("emailLabelCaption").back();
        // The long address may grow downwards only: its top stays about 2 points under the
        // caption.
        EXPECT_NEAR(test::frameInWindow(*email).minY() - test::frameInWindow(*caption).maxY(), 2, 0.5) << "the value's top under its caption";
        app.tab(0)->popViewController(false);
        app.driver.settle();
    }
}

// Scrolled to its end, the KYC form shows its enabled Save; typing Net Worth (not its last field,
// in sight there) leaves the page where it stands, the field in sight under the header, and Save
// scrolls up whole above the keyboard's bar while the field edits.
TEST_P(FolioDetailsOnAPhoneTest, theEnabledSaveTheKycFormShowedScrollsClearOfTheKeyboardWhileNetWorthIsTyped)
{
    // The keyboard manager is shared by the whole process, so what an earlier test left in it is
    // cleared here, and again at the end for the next one.
    services::KeyboardManager::shared().reset();
    auto screen = openKyc({ 1, 1, 1 });
    ASSERT_TRUE(screen->saveButton->isEnabled());
    // The button has to lie directly on the scrolling view, since the offsets below are taken from
    // its parent.
    auto* form = dynamic_cast<ui::ScrollView*>(screen->saveButton->superview());
    ASSERT_NE(form, nullptr);
    form->setContentOffset(form->maximumContentOffset());
    app.driver.settle();
    // Taken before the tap, to tell whether the keyboard moved the page.
    double atEnd = form->contentOffset().y;
    ASSERT_TRUE(app.driver.tap(screen->netWorthField));
    ASSERT_TRUE(app.driver.type(screen->netWorthField, "500000"));
    app.driver.settle();
    ASSERT_TRUE(screen->saveButton->isEnabled());
    // The keyboard's upper edge in window coordinates: on a phone 812 high with 300 covered, it
    // lies at 512.
    double keyboardTop = GetParam().height - services::KeyboardManager::shared().coveredHeight(*screen->netWorthField);
    EXPECT_EQ(form->contentOffset().y, atEnd) << "Net Worth stood in sight";
    EXPECT_LE(test::frameInWindow(*screen->netWorthField).maxY(), keyboardTop);
    EXPECT_GE(test::frameInWindow(*screen->netWorthField).minY(), test::frameInWindow(*form).minY());
    // The greatest offset is read again while the field is edited, because the keyboard lends the
    // page extra room to scroll. Without that room Save could not rise above it.
    form->setContentOffset(form->maximumContentOffset());
    EXPECT_LE(test::frameInWindow(*screen->saveButton).maxY(), keyboardTop);
    app.driver.dismissKeyboard();
    app.driver.settle();
    // Once the keyboard is gone the lent room is taken back, and the page must not stay scrolled
    // past its new end.
    EXPECT_LE(form->contentOffset().y, form->maximumContentOffset().y);
    services::KeyboardManager::shared().reset();
}

// At rest, a field tapped and left with nothing typed (a wheel put away, or the keyboard) moves
// nothing: the caption of the exposure buttons under the last field stood there before and is
// no rule of the form's to bring into sight.
TEST_P(FolioDetailsOnAPhoneTest, aFieldLeftWithNothingTypedMovesNothingAtRest)
{
    services::KeyboardManager::shared().reset();
    auto screen = openKyc({ 1, 1, 1 });
    auto* form = dynamic_cast<ui::ScrollView*>(screen->saveButton->superview());
    ASSERT_NE(form, nullptr);
    for (CustomTextField* field : { screen->grossAnnualIncomeField.get(), screen->netWorthField.get(), screen->netWorthDateField.get() }) {
        SCOPED_TRACE(field->name);
        // Each field starts from the top of the page, so one field's scrolling cannot carry over
        // to the next.
        form->setContentOffset({ 0, 0 });
        app.driver.settle();
        ASSERT_TRUE(app.driver.tap(field));
        app.driver.settle();
        ASSERT_TRUE(field->isFirstResponder());
        // A field the wheel would cover scrolls up as its editing starts; its going moves nothing
        // but what giving back the lent room needs.
        double editing = form->contentOffset().y;
        // The net worth field serves as a fixed mark on the page for all three rounds, whichever
        // field is edited.
        double netWorth = test::frameInWindow(*screen->netWorthField).minY();
        ASSERT_TRUE(app.driver.dismissKeyboard());
        app.driver.settle();
        // The page may move back only as far as the lost room demands. With an offset of 300 while
        // editing and a greatest offset of 250 afterwards it ends at 250; with 400 afterwards it
        // stays at 300.
        EXPECT_EQ(form->contentOffset().y, std::min(editing, form->maximumContentOffset().y));
        // Compared only when the offset did not have to shrink; any shift then would come from the
        // layout itself.
        if (editing <= form->maximumContentOffset().y) {
            EXPECT_EQ(test::frameInWindow(*screen->netWorthField).minY(), netWorth);
        }
    }
    services::KeyboardManager::shared().reset();
}

// The form opens again as its Save sent it, served back as the body carried it, the empty slab
// beside a net worth included: an empty slab is no slab. A net worth opens with its date and no
// slab, a slab with no net worth, and Save, enabled, sends the same again.
TEST_P(FolioDetailsOnAPhoneTest, whatASaveSentOpensAgainAndSavesAgain)
{
    services::KeyboardManager::shared().reset();
    Dict savedNetWorth = saved;
    // Set to an empty text and not removed, since that is how a save with a net worth sends the
    // slab.
    savedNetWorth["annualIncomeSlab"] = "";
    struct Case {
        char const* why;
        Dict savedValues;
        // Swaps one kind of answer for the other: the first case starts from a slab, the second
        // from a net worth.
        std::function<void(FolioUpdateKycViewController&)> fill;
        // The texts the form should show afterwards; one of the two is empty in each case.
        char const* income;
        char const* netWorth;
    };
    Case const cases[] = {
        { "a net worth with its date in place of a saved slab", saved,
            [this](FolioUpdateKycViewController& screen) {
                ASSERT_TRUE(app.driver.tap(screen.netWorthField));
                app.driver.clear(screen.netWorthField);
                app.driver.type(screen.netWorthField, "2500000");
                ASSERT_TRUE(app.driver.tap(screen.netWorthDateField));
                app.driver.dismissKeyboard();
            },
            "", "2500000" },
        { "a slab in place of a saved net worth", savedNetWorth,
            [this](FolioUpdateKycViewController& screen) {
                ASSERT_TRUE(app.driver.tap(screen.grossAnnualIncomeField));
                // Row 1 is "5-10 Lacs", the slab with code 3.
                ASSERT_TRUE(app.driver.selectPickerRow(fieldPicker(screen.grossAnnualIncomeField).get(), 1));
                app.driver.dismissKeyboard();
            },
            "5-10 Lacs", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto screen = openKyc({ 1, 1, 1 }, c.savedValues);
        auto* form = dynamic_cast<ui::ScrollView*>(screen->saveButton->superview());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(app.driver.tap(screen->occupationField));
        // Chooses Business, so the body must carry "01" in place of the saved "02".
        ASSERT_TRUE(app.driver.selectPickerRow(fieldPicker(screen->occupationField).get(), 0));
        app.driver.dismissKeyboard();
        c.fill(*screen);
        // Brings the lower end of the form into view, where the exposure button is tapped next.
        form->setContentOffset(form->maximumContentOffset());
        app.driver.settle();
        ASSERT_TRUE(app.driver.tap(screen->politicallyExposedButton));
        // Takes the form as an argument, so the same reading serves the first form and the one
        // opened again.
        auto shown = [](FolioUpdateKycViewController const& form) {
            return std::vector<std::string> { form.occupationField->text(), form.grossAnnualIncomeField->text(), form.netWorthField->text(),
                form.netWorthDateField->text() };
        };
        auto filled = shown(*screen);
        EXPECT_EQ(filled[1], c.income);
        EXPECT_EQ(filled[2], c.netWorth);
        EXPECT_EQ(filled[3].empty(), filled[2].empty()) << "a net worth comes with its date, a slab with neither";

        // Scrolls to Save, taps it, and returns the body of the last update sent, or an empty Dict
        // when there is none. It queues its own reply, so each call covers one accepted update.
        auto save = [this](FolioUpdateKycViewController& form) {
            auto* page = dynamic_cast<ui::ScrollView*>(form.saveButton->superview());
            page->setContentOffset(page->maximumContentOffset());
            app.driver.settle();
            EXPECT_TRUE(form.saveButton->isEnabled());
            EXPECT_EQ(form.saveButton->alpha(), 1.0);
            app.shell.replies.push_back(test::envelope(true, "Your KYC details have been updated."));
            EXPECT_TRUE(app.driver.tap(form.saveButton));
            app.driver.advance(1);
            auto sent = requestsTo(EndPointUrl::kycUpdate);
            return sent.empty() ? Dict() : dict::parse(sent.back().body).value_or(Dict());
        };
        auto body = save(*screen);
        // A non-empty expected income text stands for the code "3". The date is taken from the
        // form itself, as it depends on the day the wheel showed.
        EXPECT_EQ(body, (Dict { { "folioNumber", "F1" }, { "annualIncomeSlab", c.income[0] ? "3" : "" }, { "netWorth", c.netWorth },
                            { "netWorthDate", filled[3] }, { "occupation", "01" }, { "politicalStatus", "POLITICAL" } }));
        ASSERT_NE(app.tab(0)->topViewController(), screen.get()) << "an accepted update leaves";

        // Opened again over what the Save sent, as a server keeping the body serves it back.
        auto kept = body;
        // The folio number belongs to the request; the saved values that the form reads do not
        // carry it.
        kept.erase("folioNumber");
        auto again = openKyc({ 1, 1, 1 }, kept);
        // All four texts have to come back as they were, including the date read from its sent
        // form.
        EXPECT_EQ(shown(*again), filled);
        EXPECT_TRUE(again->politicallyExposedButton->isSelected());
        EXPECT_TRUE(again->folioUpdateKycViewModel->validateField());
        // The second body equals the first, folio number included, so saving and opening again
        // loses and adds nothing.
        EXPECT_EQ(save(*again), body) << "saved again unchanged, it sends the same";
        app.tab(0)->popToRootViewController(false);
        app.driver.settle();
    }
    services::KeyboardManager::shared().reset();
}

// Runs the tests of this suite once for each phone size, with phoneName supplying the readable
// part of each test's name.
INSTANTIATE_TEST_SUITE_P(Phones, FolioDetailsOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
