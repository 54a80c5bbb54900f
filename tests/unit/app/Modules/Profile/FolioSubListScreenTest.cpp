// A folio's sub-list screen as a finger drives it over the fake transport: the rows of each
// kind, the payout-mechanism panel, the IFSC update of a bank row and the way to a scheme's
// unclaimed amounts.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"
#include "app/Modules/LeftMenu/ViewModel/RUDDetailsViewModel.h"
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "app/Modules/Profile/View/DetailsViewController.h"
#include "app/Modules/Profile/View/FolioDetailCell/JointHolderTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/NomineeDetailTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/OTMDetailTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/PayoutBankTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailCell/RUDDetailTableViewCell.h"
#include "app/Modules/Profile/View/UpdateIFSCCodeViewController.h"
#include "app/Modules/Profile/ViewModel/FolioDetailViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/Window.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/SignedInShell.h"
#include "tests/unit/app/Modules/Profile/ScreenTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

using namespace plenwick;

namespace {

// The second mechanism has a description but no payoutCode. Choosing it in the picker therefore
// leads to an empty payMech in the update request, which the change test below relies on.
Dict const mechanisms { { "payoutMechanisms",
    Dict::array({ Dict { { "payoutCode", "NEFT" }, { "payoutDescription", "NEFT" } }, Dict { { "payoutDescription", "Cheque" } } }) } };

// Each test opens a sub-list screen on the first tab of a signed-in app and then drives it by taps
// and typing. The helpers build rows from service-shaped data, push the screen, and look at what
// it shows and what it sent. gtest constructs the fixture anew for every test, so each one works
// on its own shell.
class FolioSubListScreenTest : public ::testing::Test {
protected:
    // The tabs must be in place before a test runs, because open() pushes its screen onto tab 0.
    FolioSubListScreenTest() { app.installTabs(); }

    /// The rows the folio details screen would hand over for `data`.
    std::shared_ptr<FolioDetailViewModel> folio(Dict const& data)
    {
        // Starting from a Dict rather than from ready-made rows means the tests also pass through
        // the model's parsing. A key left out of the data then shows how the row treats an absent
        // value.
        auto viewModel = std::make_shared<FolioDetailViewModel>();
        viewModel->profileFolioDetails = ProfileFolioDetailModel::fromDict(data);
        return viewModel;
    }

    // Pushes a sub-list screen of the given kind and waits until it has settled. `hand` runs
    // synchronously inside this call, so the callers' lambdas may capture their locals by
    // reference. A second call in one test pushes another screen above the first.
    std::shared_ptr<DetailsViewController> open(DetailsType type, std::function<void(DetailsViewController&)> hand)
    {
        auto screen = instantiate<DetailsViewController>(AppStoryboard::profile);
        screen->detailsType = type;
        // The kind and its rows are handed over before the push, so the screen has them by the
        // time it is shown.
        hand(*screen);
        app.push(0, screen);
        app.driver.settle();
        return screen;
    }

    // Opens the bank list of folio F1 and lets the request for its payout mechanisms be answered.
    // A test that needs that first load to fail passes its own reply; otherwise the two mechanisms
    // above are delivered.
    std::shared_ptr<DetailsViewController> openBanks(Dict const& banks, std::optional<bool> cobmEnabled,
        net::FakeReply mechanismsReply = test::envelope(true, "ok", mechanisms))
    {
        // The reply has to be queued before the push, because opening the bank list already sends
        // the mechanisms request. Queued later, it would not be there for that request and could
        // answer a different one.
        app.shell.replies.push_back(mechanismsReply);
        auto rows = folio(Dict { { "bankDetails", banks } })->payoutBankVMS();
        auto screen = open(DetailsType::bankList, [&](DetailsViewController& vc) {
            vc.payoutBankVMS = rows;
            // The folio number comes back in the bodies of the payout and IFSC updates, where the
            // tests look for F1.
            vc.folioNumber = "F1";
            vc.cobmEnabled = cobmEnabled;
        });
        // Gives the mechanisms reply time to arrive, so that tests begin with the load finished,
        // whether it succeeded or failed.
        app.driver.advance(1);
        return screen;
    }

    // Finds a row in section 0 as the cell class the caller expects. The cast gives null when the
    // row is of another class, so a wrong cell kind shows up as a null check failing rather than
    // as a misread label.
    template<class Cell>
    Cell* row(DetailsViewController& screen, int index)
    {
        return dynamic_cast<Cell*>(screen.tableView->cellForRow(ui::IndexPath(index, 0)));
    }

    std::vector<net::FakeTransport::Recorded> requestsTo(EndPointUrl endPoint) const { return test::requestsTo(app, endPoint); }

    bool toastShown(std::string const& message) const { return test::toastShown(app, message); }

    // Judges by where the panel hangs, not by its position: it counts as shown as long as it is a
    // direct child of the screen's view. A panel that slid out but was never removed would still
    // count as shown.
    bool panelShown(DetailsViewController& screen) const
    {
        return screen.pickerContainerView->superview() == screen.view();
    }

    test::SignedInShell app;
};

TEST_F(FolioSubListScreenTest, bankRowsNumberTheBanksAndOfferChangesOnlyOffTheDefaultBankOfAnAllowingFolio)
{
    // The middle bank has neither a name nor a default flag. It proves two fallbacks at once: its
    // heading reads "2. NA", and a missing flag counts as not being the default bank.
    Dict const banks = Dict::array({ Dict { { "bankName", "Alpha" }, { "defaultBank", false } },
        Dict { { "accountNumber", "2" } }, Dict { { "bankName", "Beta" }, { "defaultBank", true } } });
    auto screen = openBanks(banks, true);
    EXPECT_EQ(screen->headerLabel->text(), "Payout Bank Details");
    char const* const headings[] = { "1. Alpha", "2. NA", "3. Beta (Default)" };
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        auto* cell = row<PayoutBankTableViewCell>(*screen, index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->bankName->text(), headings[index]);
        // Rows 0 and 1 are not the default bank and offer both buttons; row 2 is the default and
        // offers none.
        bool offered = index < 2;
        EXPECT_EQ(app.driver.isShown(cell->updateButton), offered);
        EXPECT_EQ(app.driver.isShown(cell->changeButton), offered);
        // A withheld button must also give up its width, not merely be hidden. Comparing with
        // !offered checks both directions: zero width on the default bank, and a width other than
        // zero on the rows that offer a change.
        EXPECT_EQ(cell->updateWidthConstraint->constant() == 0, !offered);
        EXPECT_EQ(cell->changeButton->frame().width() == 0, !offered);
    }
    EXPECT_EQ(row<PayoutBankTableViewCell>(*screen, 1)->ifsc->text(), "NA");
    EXPECT_EQ(row<PayoutBankTableViewCell>(*screen, 1)->accountNumber->text(), "2");

    // The same banks in a folio that does not allow changes: now rows 0 and 1 lose their buttons
    // too, so both conditions have to hold for a change to be offered.
    auto closed = openBanks(banks, false);
    for (int index = 0; index < 3; ++index) {
        auto* cell = row<PayoutBankTableViewCell>(*closed, index);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(app.driver.isShown(cell->updateButton)) << index;
        EXPECT_FALSE(app.driver.isShown(cell->changeButton)) << index;
    }
}

TEST_F(FolioSubListScreenTest, theOtherListsShowTheirTitleAndRows)
{
    // One folio feeds three screens. Several fields are left out or empty, such as the nominee's
    // birth date and address, so the same rows show both real values and placeholders.
    auto details = folio(Dict {
        { "nominees", Dict::array({ Dict { { "firstName", "Meera" }, { "relation", "" }, { "percentage", 50 } } }) },
        { "otm", Dict::array({ Dict { { "bankName", "Alpha" }, { "maxAmount", 25000 }, { "startDate", "01/02/2020" } } }) },
        { "jointHolders", Dict::array({ Dict { { "firstName", "Ravi" }, { "panNumber", "ABCDE1234F" }, { "aadharStatus", "" } } }) },
    });

    auto nominees = open(DetailsType::nomineeList, [&](DetailsViewController& vc) { vc.nominees = details->nomineesVMs(); });
    EXPECT_EQ(nominees->headerLabel->text(), "Nominee Details");
    auto* nominee = row<NomineeDetailTableViewCell>(*nominees, 0);
    ASSERT_NE(nominee, nullptr);
    EXPECT_EQ(nominee->nomineeNameLabel->text(), "1. Meera");
    // Empty and absent values are not treated alike by every field. The empty relation here stays
    // blank, while the joint holder's empty aadharStatus further down reads NA.
    EXPECT_EQ(nominee->relationshipLabel->text(), "") << "an empty relation stays empty";
    EXPECT_EQ(nominee->propotionLabel->text(), "50");
    EXPECT_EQ(nominee->dobLabel->text(), "NA");
    EXPECT_EQ(nominee->addressLabel->text(), "NA");

    auto otms = open(DetailsType::otm, [&](DetailsViewController& vc) { vc.otms = details->otmVMs(); });
    EXPECT_EQ(otms->headerLabel->text(), "OTM Details");
    auto* otm = row<OTMDetailTableViewCell>(*otms, 0);
    ASSERT_NE(otm, nullptr);
    EXPECT_EQ(otm->nameLabel->text(), "1. Alpha");
    EXPECT_EQ(otm->otmAmount->text(), "₹ 25000");
    EXPECT_EQ(otm->otmStartDate->text(), "01/02/2020");
    EXPECT_EQ(otm->umrNumber->text(), "NA");

    auto holders = open(DetailsType::jointHolder, [&](DetailsViewController& vc) { vc.jointHolders = details->jointHolderVMs(); });
    EXPECT_EQ(holders->headerLabel->text(), "Joint Holders");
    auto* holder = row<JointHolderTableViewCell>(*holders, 0);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->nameLabel->text(), "1. Ravi");
    // The row shows the masked form, so the full PAN from the data never reaches this label.
    EXPECT_EQ(holder->panLabel->text(), "XXXX1234FX");
    EXPECT_EQ(holder->aadharStatusLabel->text(), "NA");

    // With no kind chosen and nothing handed over, the screen must still open, with an empty title
    // and no rows.
    auto none = open(DetailsType::none, [](DetailsViewController&) { });
    EXPECT_EQ(none->headerLabel->text(), "");
    EXPECT_EQ(none->tableView->numberOfRows(0), 0);
}

TEST_F(FolioSubListScreenTest, theBankListLoadsMechanismsAndAChangeSlidesThePanelAndSendsTheSelectedCode)
{
    // The bank has no default flag and the folio allows changes, so its change button is there to
    // be tapped. The account number 111 identifies it in the request sent later.
    auto screen = openBanks(Dict::array({ Dict { { "accountNumber", "111" } } }), true);
    auto loads = requestsTo(EndPointUrl::payoutMechanismCobm);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].method, "GET");
    EXPECT_FALSE(panelShown(*screen)) << "opening the list never shows the panel";

    // Counted just before the tap, so animations from opening the screen are left out and the tap
    // must add exactly one.
    auto animationsBefore = app.window->animations().size();
    ASSERT_TRUE(app.driver.tap(row<PayoutBankTableViewCell>(*screen, 0)->changeButton));
    ASSERT_TRUE(panelShown(*screen));
    // The panel is placed from the foot of the view: its top lies 260 above the bottom edge. On a
    // view 800 high, for example, that is 540.
    double bottom = screen->view()->bounds().height();
    EXPECT_DOUBLE_EQ(screen->pickerContainerView->frame().origin.y, bottom - 260);
    ASSERT_EQ(app.window->animations().size(), animationsBefore + 1);
    EXPECT_DOUBLE_EQ(app.window->animations().back().duration, 0.3);
    EXPECT_EQ(requestsTo(EndPointUrl::payoutMechanismCobm).size(), 1u) << "a loaded list is not fetched again";

    // Row 1 is the mechanism without a code. Choosing it tells the selected row apart from the
    // first one, whose code NEFT would otherwise be sent.
    ASSERT_TRUE(app.driver.selectPickerRow(screen->pickerView, 1));
    // The update is refused here to show that the panel leaves the view even then, with the
    // service's message as a toast.
    app.shell.replies.push_back(test::envelope(false, "Not allowed"));
    ASSERT_TRUE(app.driver.tap("changePayoutButton"));
    app.driver.advance(1);
    auto sent = requestsTo(EndPointUrl::updatePayoutMechanism);
    ASSERT_EQ(sent.size(), 1u);
    // The whole body is compared, so an extra field would fail the test as much as a missing one.
    EXPECT_EQ(dict::parse(sent[0].body), (Dict { { "bankAccountNumber", "111" }, { "folioNumber", "F1" }, { "payMech", "" } }));
    EXPECT_TRUE(toastShown("Not allowed"));
    EXPECT_FALSE(panelShown(*screen)) << "the panel slid out and left the view";
}

TEST_F(FolioSubListScreenTest, aConfirmWithoutARowOfTheListSendsNothing)
{
    // The load at opening fails, so the panel opens only after a change tap loads an empty list.
    auto screen = openBanks(Dict::array({ Dict { { "accountNumber", "111" } } }), true, test::envelope(false, "Server busy"));
    EXPECT_TRUE(toastShown("Server busy"));
    // This reply answers the second load. The failed first one left no mechanisms behind, so the
    // change tap asks again instead of opening the panel.
    app.shell.replies.push_back(test::envelope(true, "ok", Dict { { "payoutMechanisms", Dict::array() } }));
    ASSERT_TRUE(app.driver.tap(row<PayoutBankTableViewCell>(*screen, 0)->changeButton));
    app.driver.advance(1);
    EXPECT_FALSE(panelShown(*screen)) << "an empty list opens no panel";

    // The confirm action is called directly because the closed panel offers no button to tap. With
    // no mechanisms there is no selected row to take a code from, so nothing may be sent.
    screen->changeAction();
    app.driver.advance(1);
    EXPECT_TRUE(requestsTo(EndPointUrl::updatePayoutMechanism).empty());
}

TEST_F(FolioSubListScreenTest, anIfscUpdateSendsTheCodeAsTypedAndTheRowShowsTheCodeSent)
{
    auto screen = openBanks(Dict::array({ Dict { { "accountNumber", "000123" }, { "ifscCode", "OLDC0000001" } } }), true);
    // Keeps hold of the row's own model, so the test can check that the form edits this same entry
    // and can read the new code from it after the form is gone.
    auto bank = screen->payoutBankVMS->at(0).bankModel;
    ASSERT_TRUE(app.driver.tap(row<PayoutBankTableViewCell>(*screen, 0)->updateButton));
    // The navigation stack owns the form and this is only a plain pointer to it, so it must not be
    // used once OK has taken the form off the stack.
    auto* form = dynamic_cast<UpdateIFSCCodeViewController*>(app.tab(0)->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->modelObj, bank) << "the form holds the row's own entry";
    EXPECT_FALSE(form->submitButton->isEnabled());

    // Eleven alphanumeric characters, but the fifth is 1 instead of 0. Only the fifth-character
    // rule is broken, and that alone must bring the warning and keep Submit disabled.
    app.driver.type(form->ifscCodeField, "ABCD1123456");
    EXPECT_EQ(form->ifscCodeField->warningLabel->text(),
        "Please enter 11 alphanumeric characters, Fifth character must be 0(zero).");
    EXPECT_FALSE(form->submitButton->isEnabled());
    EXPECT_DOUBLE_EQ(form->submitButton->alpha(), 0.5);

    // Typing adds to what the field holds, so the rejected code is cleared first. The new one has
    // 0 in fifth place and is accepted in lower case.
    app.driver.clear(form->ifscCodeField);
    app.driver.type(form->ifscCodeField, "abcd0123456");
    EXPECT_TRUE(form->submitButton->isEnabled());
    auto reply = test::envelope(true, "IFSC code updated.");
    // The delay keeps the request under way while the test looks at the back button and types on.
    // The later advance by 3 goes past it.
    reply.delay = 2;
    app.shell.replies.push_back(reply);
    ASSERT_TRUE(app.driver.tap(form->submitButton));
    EXPECT_FALSE(form->backButton->isEnabled());
    // Typing on while the request runs changes nothing of what the bank takes.
    app.driver.type(form->ifscCodeField, "9");
    app.driver.advance(3);

    auto sent = requestsTo(EndPointUrl::ifscUpdate);
    ASSERT_EQ(sent.size(), 1u);
    // The code goes out in the lower case it was typed in, and without the 9 typed while the
    // request was running. The leading zeros of the account number survive because it is handled
    // as text.
    EXPECT_EQ(dict::parse(sent[0].body), (Dict { { "bankHolderType", "MINOR" }, { "folioNumber", "F1" },
                                              { "bankAccountNumber", "000123" }, { "ifscCode", "abcd0123456" } }));
    // The alert has its own wording; the reply's message was only "IFSC code updated.".
    EXPECT_EQ(app.driver.alertMessage(), "IFSC code updated successfully.");
    ASSERT_TRUE(app.driver.tapAlertAction("OK"));
    app.driver.settle();
    // Confirming the alert leads back to the same bank list, which is still on the stack below the
    // form.
    EXPECT_EQ(app.tab(0)->topViewController(), screen.get());
    // The row's shared entry takes the code that was sent, not the field's later content, and the
    // row on screen then shows it without the list being fetched again.
    EXPECT_EQ(bank->ifscCode, "abcd0123456");
    EXPECT_EQ(row<PayoutBankTableViewCell>(*screen, 0)->ifsc->text(), "abcd0123456");
}

TEST_F(FolioSubListScreenTest, aRefusedIfscKeepsTheOldCode)
{
    auto screen = openBanks(Dict::array({ Dict { { "accountNumber", "000123" }, { "ifscCode", "OLDC0000001" } } }), true);
    ASSERT_TRUE(app.driver.tap(row<PayoutBankTableViewCell>(*screen, 0)->updateButton));
    auto* form = dynamic_cast<UpdateIFSCCodeViewController*>(app.tab(0)->topViewController());
    ASSERT_NE(form, nullptr);
    // The code itself is well formed, so Submit is enabled and the refusal can only come from the
    // service's reply.
    app.driver.type(form->ifscCodeField, "ABCD0123456");
    app.shell.replies.push_back(test::envelope(false, "No such bank account in this folio."));
    ASSERT_TRUE(app.driver.tap(form->submitButton));
    app.driver.advance(1);
    EXPECT_TRUE(toastShown("No such bank account in this folio."));
    // The entry changes only after a successful reply. Writing the code earlier would leave the
    // list showing one that the service refused.
    EXPECT_EQ(screen->payoutBankVMS->at(0).bankModel->ifscCode, "OLDC0000001");
    // Submit must come back after a refusal, or the user could not try again from this form.
    EXPECT_TRUE(form->submitButton->isEnabled());
}

TEST_F(FolioSubListScreenTest, aSchemeRowOpensItsUnclaimedAmountsWithTheFolioAndCode)
{
    // The second scheme has no schemeCode and gives its name under "scheme" instead of
    // "schemeName". The row still has to find the name Beta Fund, and the detail screen has to
    // cope with the missing code.
    auto details = folio(Dict { { "investments",
        Dict::array({ Dict { { "schemeCode", "S1" }, { "schemeName", "Alpha Fund" } }, Dict { { "scheme", "Beta Fund" } } }) } });
    auto screen = open(DetailsType::rudList, [&](DetailsViewController& vc) {
        vc.investments = details->investmentsVMs();
        vc.folioNumber = "F1";
    });
    EXPECT_EQ(screen->tableView->tableHeaderView(), screen->rudHeaderView);
    auto* second = row<RUDDetailTableViewCell>(*screen, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->schemeNameLabel->text(), "Beta Fund");
    ui::View* viewButton = nullptr;
    // Every scheme row has a button of this name, so a lookup by name alone would not tell them
    // apart. For each candidate the loop climbs through its parent views and keeps the one that
    // lies inside the second row.
    for (auto* candidate : app.driver.findAll("viewButton"))
        for (auto* up = candidate; up; up = up->superview())
            if (up == second)
                viewButton = candidate;
    ASSERT_TRUE(app.driver.tap(viewButton));
    auto* detail = dynamic_cast<RUDDetailViewController*>(app.tab(0)->topViewController());
    ASSERT_NE(detail, nullptr);
    // The folio number comes from the list screen, while the scheme code comes from the tapped
    // row.
    EXPECT_EQ(detail->viewModel->folioNumber, "F1");
    EXPECT_EQ(detail->viewModel->schemeCode, "") << "a scheme without a code hands an empty one";
}

using FolioSubListOnAPhoneTest = test::OnEachPhone<FolioSubListScreenTest>;

// Above the folio details, which cover the tab bar, the list runs to the screen's foot; each
// bank that may be changed shows its two buttons whole and apart, inside the screen.
TEST_P(FolioSubListOnAPhoneTest, bankRowsKeepTheirButtonsOnTheScreenAndTheListEndsAtItsFoot)
{
    auto const phone = GetParam();
    // The default bank comes first, so the two rows with buttons are the lower ones, which stay to
    // be checked after the list has been scrolled to its end.
    Dict const banks = Dict::array({ Dict { { "bankName", "Harbour Bank" }, { "defaultBank", true } },
        Dict { { "bankName", "Western Co-operative Bank" } }, Dict { { "bankName", "Deccan Commercial Bank" } } });
    auto screen = openBanks(banks, true);
    EXPECT_FALSE(app.driver.isShown(app.tabs()->tabBar()));
    auto* table = screen->tableView.get();
    // The furthest the list can scroll: its content plus the bottom inset, less the height it
    // shows. With content of 900, no inset and 700 visible, that would be 200. If this were not
    // above zero, the last row could not be expected to reach the screen's foot.
    double end = table->contentSize().height + table->contentInset().bottom - table->bounds().height();
    ASSERT_GT(end, 0) << "three banks are more than one screen";
    ASSERT_TRUE(app.driver.scroll(table, { 0, end }));
    app.driver.settle();
    // Fetched only after the scroll, when the last row is in view.
    auto* last = row<PayoutBankTableViewCell>(*screen, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_DOUBLE_EQ(test::frameInWindow(*last).maxY(), phone.height) << "no band below the list's end";

    // Row 0 is the default bank and has no buttons to measure.
    for (int index : { 1, 2 }) {
        SCOPED_TRACE(index);
        auto* cell = row<PayoutBankTableViewCell>(*screen, index);
        ASSERT_NE(cell, nullptr);
        std::array<ui::Button*, 2> const buttons { cell->updateButton.get(), cell->changeButton.get() };
        for (ui::Button* button : buttons) {
            ASSERT_TRUE(app.driver.isShown(button));
            auto frame = test::frameInWindow(*button);
            auto title = button->currentTitle().value_or("");
            EXPECT_GE(frame.minX(), 0) << title;
            EXPECT_LE(frame.maxX(), phone.width) << title;
            // A button narrower than its title, measured in the button's own font, would cut the
            // text short even though the button itself lies on the screen.
            EXPECT_GE(frame.size.width, ui::textSize(title, button->titleLabel()->font()).width) << title;
            EXPECT_LE(frame.maxY(), phone.height) << title;
        }
        // The comparison is strict, so the two buttons may not even touch.
        EXPECT_LT(test::frameInWindow(*cell->updateButton).maxX(), test::frameInWindow(*cell->changeButton).minX());
    }
    test::expectFitsAcross(*screen->view(), phone);
}

// The other kinds' rows take the screen's width too.
TEST_P(FolioSubListOnAPhoneTest, theOtherListsFitAcrossTheScreen)
{
    // One entry of each kind is enough here, since this test is about width; the names and the
    // address are long enough to press on the narrow screens.
    auto details = folio(Dict {
        { "nominees", Dict::array({ Dict { { "firstName", "Ravi Verma" }, { "address1", "12, Lake View Road, Pune" } } }) },
        { "otm", Dict::array({ Dict { { "bankName", "Western Co-operative Bank" }, { "umrNumber", "WCBK7000000067890" } } }) },
        { "jointHolders", Dict::array({ Dict { { "firstName", "Ravi Verma" }, { "panNumber", "PQRST6789U" } } }) },
        { "investments", Dict::array({ Dict { { "schemeCode", "S1" }, { "schemeName", "Alpha Fund" } } }) },
    });
    // Pairs each kind with the step that hands over its rows. The lambdas refer to `details`,
    // which outlives the loop that runs them.
    std::pair<DetailsType, std::function<void(DetailsViewController&)>> const kinds[] = {
        { DetailsType::nomineeList, [&](DetailsViewController& vc) { vc.nominees = details->nomineesVMs(); } },
        { DetailsType::otm, [&](DetailsViewController& vc) { vc.otms = details->otmVMs(); } },
        { DetailsType::jointHolder, [&](DetailsViewController& vc) { vc.jointHolders = details->jointHolderVMs(); } },
        { DetailsType::rudList, [&](DetailsViewController& vc) { vc.investments = details->investmentsVMs(); } },
    };
    for (auto const& [type, hand] : kinds) {
        auto screen = open(type, hand);
        // The trace uses the screen's own title, so it can only be set once the screen is open; a
        // failure then names the kind of list it came from.
        SCOPED_TRACE(screen->headerLabel->text().value_or(""));
        ASSERT_EQ(screen->tableView->numberOfRows(0), 1);
        ASSERT_NE(screen->tableView->cellForRow(ui::IndexPath(0, 0)), nullptr);
        test::expectFitsAcross(*screen->view(), GetParam());
    }
}

// A value wider than its column takes the lines it needs, and the lines below and the row's
// foot move down with it.
TEST_P(FolioSubListOnAPhoneTest, aLongValueTakesTheLinesItNeedsAndTheRowGrows)
{
    std::string const longName = "Western Co-operative Bank of the Deccan Plateau";
    // The two entries differ only in the bank name, so any difference in height between their rows
    // comes from how that name wraps.
    auto details = folio(Dict { { "otm", Dict::array({ Dict { { "bankName", "Alpha" } }, Dict { { "bankName", longName } } }) } });
    auto screen = open(DetailsType::otm, [&](DetailsViewController& vc) { vc.otms = details->otmVMs(); });
    auto* shortRow = row<OTMDetailTableViewCell>(*screen, 0);
    auto* longRow = row<OTMDetailTableViewCell>(*screen, 1);
    ASSERT_NE(shortRow, nullptr);
    ASSERT_NE(longRow, nullptr);
    ASSERT_EQ(longRow->bankName->text(), longName);
    // The height the name takes when wrapped at the label's actual width. If it needs two lines
    // there, a label only one line high fails the next check.
    auto needed = ui::textSize(longName, longRow->bankName->font(), longRow->bankName->frame().width()).height;
    EXPECT_GE(longRow->bankName->frame().height(), needed) << "shown whole";
    EXPECT_GE(longRow->accountType->frame().origin.y, longRow->bankName->frame().maxY()) << "the next line below it";
    EXPECT_GE(longRow->frame().height(), longRow->umrNumber->frame().maxY()) << "the row holds its last line";
    // The row must grow by exactly as much as the line below the name moves down. If the wrapped
    // name pushes accountType 20 lower, the row has to be 20 taller; less would cramp the last
    // lines and more would leave a gap.
    EXPECT_DOUBLE_EQ(longRow->frame().height() - shortRow->frame().height(),
        longRow->accountType->frame().origin.y - shortRow->accountType->frame().origin.y);
    test::expectFitsAcross(*screen->view(), GetParam());
}

// Update IFSC: the instruction takes the lines it needs, its last line clear of the caption
// that floats over the typed field; the field's warning ends above Submit, all across the screen.
TEST_P(FolioSubListOnAPhoneTest, updateIfscKeepsTheInstructionClearOfTheFieldsCaption)
{
    auto const phone = GetParam();
    auto screen = openBanks(Dict::array({ Dict { { "accountNumber", "000123" }, { "ifscCode", "OLDC0000001" } } }), true);
    ASSERT_TRUE(app.driver.tap(row<PayoutBankTableViewCell>(*screen, 0)->updateButton));
    auto* form = dynamic_cast<UpdateIFSCCodeViewController*>(app.tab(0)->topViewController());
    ASSERT_NE(form, nullptr);
    // The wrong fifth character brings out the warning, and the typed text makes the caption float
    // above the field, so both are on screen to be measured at once.
    app.driver.type(form->ifscCodeField, "ABCD1123456");
    // Positions are read only after the screen has settled, since a caption still on its way up
    // would give a meaningless result.
    app.driver.settle();
    auto* instruction = dynamic_cast<ui::Label*>(app.driver.find("ifscCaptionLabel"));
    ASSERT_NE(instruction, nullptr);
    auto* caption = form->ifscCodeField->placeholderLabel.get();
    ASSERT_TRUE(app.driver.isShown(caption));
    EXPECT_LE(test::textOnScreen(*instruction).maxY(), test::textOnScreen(*caption).minY()) << "the instruction above the caption";
    auto* warning = form->ifscCodeField->warningLabel.get();
    ASSERT_TRUE(app.driver.isShown(warning));
    EXPECT_LE(test::textOnScreen(*warning).maxY(), test::frameInWindow(*form->submitButton).minY()) << "the warning above Submit";
    EXPECT_LE(test::frameInWindow(*form->submitButton).maxY(), phone.height);
    test::expectFitsAcross(*form->view(), phone);
}

// Runs every TEST_P of this fixture once for each entry of phoneSizes, with names from phoneName.
// The tests written with TEST_F above belong to the plain fixture and are not repeated.
INSTANTIATE_TEST_SUITE_P(Phones, FolioSubListOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
