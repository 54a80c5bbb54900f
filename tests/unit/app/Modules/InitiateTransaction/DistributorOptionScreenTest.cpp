// The distributor page driven as a person would, with a log of its validity.
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormRows.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Shows the distributor page on its own, outside any wizard, and records each validity it reports.
// The tests type through the driver and then compare three things that must agree: what the fields
// show, what the model holds and whether the page last called itself valid.
class DistributorOptionScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // With neither argument the page starts a new transaction. A model stands for one saved
    // earlier, and a folio makes the page ask for that folio's previous distributor.
    std::shared_ptr<DistributorOptionViewController> showPage(std::optional<DistributorModel> model = std::nullopt,
        std::optional<std::string> folio = std::nullopt)
    {
        auto page = instantiate<DistributorOptionViewController>(AppStoryboard::switchStory);
        // The log is attached before the model is given and the page shown, so that the very first
        // report is caught too. The folio likewise has to be set before showRoot, because the page
        // asks about it as it opens.
        validity.watch(page->validity());
        page->initViewModel(std::move(model));
        page->folioNumber = std::move(folio);
        showRoot(page);
        settle();
        return page;
    }

    /// Types an ARN into a field and leaves it, as a person would.
    void enterArn(CustomTextField* field, std::string const& text)
    {
        driver.tap(field);
        driver.clear(field);
        driver.type(field, text);
        // Putting the keyboard away ends the editing, and that is what sends the ARN off for its
        // EUINs. The reply must be scripted before this helper is called, as settle handles it
        // before returning.
        driver.dismissKeyboard();
        settle();
    }

    // Both the ARN and the sub-broker's ARN are answered in this form. An empty list is still a
    // successful reply: the distributor is known but has no EUIN to offer.
    static net::FakeReply euins(std::string const& name, Dict const& list)
    {
        return test::envelope(true, "OK", Dict { { "distributorName", name }, { "euinList", list } });
    }

    test::ValidityLog validity;
};

// A direct transaction needs nothing from the server, so the page must be valid without having
// sent a single request.
TEST_F(DistributorOptionScreenTest, aNewTransactionIsDirectAndValid)
{
    auto page = showPage();
    EXPECT_TRUE(page->distributorNoButton->isSelected());
    EXPECT_FALSE(page->distributorYesButton->isSelected());
    EXPECT_TRUE(page->euinOptionView->isHidden());
    EXPECT_EQ(page->viewModel->distributorModel.euinOpted, "N");
    EXPECT_TRUE(validity.lastReport());
    EXPECT_TRUE(shell.requests().empty());

    ASSERT_TRUE(driver.tap(page->distributorNoButton));
    EXPECT_EQ(page->viewModel->distributorModel.euinOpted, "N") << "No twice stays direct";
}

// Follows one page through two ARNs: the first has a single EUIN, which is taken without asking,
// and the second has two, where the page stays invalid until one is picked.
TEST_F(DistributorOptionScreenTest, anArnWithOneEuinNamesTheDistributorAndTakesTheEuin)
{
    auto page = showPage();
    ASSERT_TRUE(driver.tap(page->distributorYesButton));
    EXPECT_FALSE(page->euinOptionView->isHidden());
    // Choosing Yes turns a valid page invalid, since a distributor without an ARN and an EUIN is
    // incomplete.
    EXPECT_FALSE(validity.lastReport());
    EXPECT_EQ(page->viewModel->distributorModel.euinOpted, "Y");

    script("/getEuin/ARN-12345", euins("XYZ", Dict::array({ Dict { { "euinName", "Ann" }, { "euinCode", "E1" } } })));
    // Only the digits are typed; the page puts "ARN-" in front for both the request and the model.
    // The single request counted next shows that neither the tap on Yes nor the separate
    // keystrokes asked the server.
    enterArn(page->arnTextField, "12345");
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(lastRequest().method, "GET");
    EXPECT_TRUE(lastRequest().url.ends_with("/getEuin/ARN-12345"));
    EXPECT_EQ(page->arnTextField->warningLabel->text(), "Distributor Name: XYZ");
    EXPECT_EQ(page->arnTextField->warningLabel->textColor(), ui::Color::rgb255(36, 133, 189));
    EXPECT_EQ(page->euinNumberTextField->text(), "Ann - E1");
    EXPECT_TRUE(page->euinNumberTextField->isEnabled());
    // Bound by reference, so these checks read the page's live model and not a copy of it.
    auto const& model = page->viewModel->distributorModel;
    EXPECT_EQ(model.euinOpted, "Y");
    EXPECT_EQ(model.arnNumber, "ARN-12345");
    EXPECT_EQ(model.euinCode, "E1");
    EXPECT_EQ(model.euinName, "Ann");
    EXPECT_TRUE(page->isValid);
    EXPECT_TRUE(validity.lastReport());

    // Editing the ARN drops the EUIN of the old one: invalid until a new EUIN is picked.
    driver.tap(page->arnTextField);
    // The tap alone does this, before a key is pressed. Otherwise the page could stay valid with
    // an EUIN that belongs to another ARN.
    EXPECT_FALSE(validity.lastReport());
    EXPECT_EQ(page->viewModel->distributorModel.euinCode, "");
    EXPECT_EQ(page->euinNumberTextField->text(), "");
    script("/getEuin/ARN-678", euins("PQR", Dict::array({ Dict { { "euinName", "Bo" }, { "euinCode", "E7" } },
        Dict { { "euinName", "Cy" }, { "euinCode", "E8" } } })));
    driver.clear(page->arnTextField);
    driver.type(page->arnTextField, "678");
    EXPECT_FALSE(validity.lastReport());
    driver.dismissKeyboard();
    settle();
    EXPECT_FALSE(page->isValid) << "two EUINs: the investor picks one";
    // Rows count from zero, so row 1 is the second EUIN, shown as name and code in the way the
    // field will show it.
    EXPECT_EQ(page->titleForRow(1), "Cy - E8");
    ASSERT_TRUE(driver.tap(page->euinNumberTextField));
    // Turning the wheel and taking its row are two steps: the row is selected first, and
    // euinSelected then writes it into the field and the model.
    ASSERT_TRUE(driver.selectPickerRow(page->pickerView.get(), 1));
    page->euinSelected();
    EXPECT_EQ(page->euinNumberTextField->text(), "Cy - E8");
    EXPECT_EQ(page->viewModel->distributorModel.arnNumber, "ARN-678");
    EXPECT_EQ(page->viewModel->distributorModel.euinCode, "E8");
    EXPECT_TRUE(validity.lastReport());
}

// Covers two ways an ARN can fail to give an EUIN. A refused one is removed from both field and
// model, with the server's own message under the field. An accepted one with an empty list is
// kept, and the investor can still go on by self-declaration.
TEST_F(DistributorOptionScreenTest, aRefusedArnIsEmptiedWithTheMessageInRed)
{
    auto page = showPage();
    driver.tap(page->distributorYesButton);
    script("/getEuin/ARN-999", test::envelope(false, "Invalid ARN."));
    enterArn(page->arnTextField, "999");
    EXPECT_EQ(page->arnTextField->text(), "");
    EXPECT_EQ(page->viewModel->distributorModel.arnNumber, "");
    EXPECT_EQ(page->arnTextField->warningLabel->text(), "Invalid ARN.");
    EXPECT_EQ(page->arnTextField->warningLabel->textColor(), ui::Color::rgb255(242, 22, 22));
    EXPECT_FALSE(validity.lastReport());

    script("/getEuin/ARN-4", euins("Solo", Dict::array()));
    enterArn(page->arnTextField, "4");
    EXPECT_TRUE(driver.isTextShown("No EUIN found"));
    EXPECT_FALSE(validity.lastReport());
    // The investor chooses between giving an EUIN and declaring without one. The declaration
    // counts only once its box is ticked as well, and euinOpted then changes to Z.
    driver.tap(page->euinButton);
    driver.tap(page->selfDeclerationButton);
    EXPECT_FALSE(validity.lastReport()) << "choosing the option does not tick it";
    driver.tap(page->selfDeclerationCheckButton);
    EXPECT_EQ(page->viewModel->distributorModel.euinOpted, "Z");
    EXPECT_TRUE(validity.lastReport());
}

// ARNs are typed on the number pad: a slash or a blank is no key of it.
TEST_F(DistributorOptionScreenTest, anArnTakesDigitsOnly)
{
    auto page = showPage();
    driver.tap(page->distributorYesButton);
    script("/getEuin/ARN-1234", euins("XYZ", Dict::array()));
    // The slash is dropped and the digits on both sides of it are kept, giving 1234, so the lookup
    // goes to ARN-1234. The blank in the sub-broker's "7 7" goes the same way.
    enterArn(page->arnTextField, "12/34");
    EXPECT_EQ(page->arnTextField->text(), "1234");
    enterArn(page->subBrokerArnTxtField, "7 7");
    EXPECT_EQ(page->subBrokerArnTxtField->text(), "77");
}

// Reopens a saved model and then adds a sub-broker to it. The saved ARN-12345 is shown without its
// prefix, and the saved Z both selects the declaration and ticks it, so the page is valid with no
// further input.
TEST_F(DistributorOptionScreenTest, aSubBrokerArnNeedsItsCode)
{
    DistributorModel saved = DistributorModel::fromDict({ { "brokerCode", "ARN-12345" }, { "euinOpted", "Z" } });
    script("/getEuin/ARN-12345", euins("XYZ", Dict::array()));
    auto page = showPage(saved);
    EXPECT_TRUE(page->distributorYesButton->isSelected());
    EXPECT_TRUE(page->selfDeclerationButton->isSelected());
    EXPECT_TRUE(page->selfDeclerationCheckButton->isSelected());
    EXPECT_EQ(page->arnTextField->text(), "12345");
    EXPECT_TRUE(validity.lastReport()) << "a self-declared saved model with an ARN is valid";

    script("/getEuin/ARN-555", test::envelope(true, "OK", Dict { { "distributorName", "Sub One" }, { "euinList", Dict::array() } }));
    // The sub-broker's ARN is looked up at the same address as the distributor's, but its reply
    // fills only its own label. Once it is given, the page is invalid until the sub-broker's code
    // is there too; before that, both could stay empty.
    enterArn(page->subBrokerArnTxtField, "555");
    EXPECT_EQ(page->subBrokerArnTxtField->warningLabel->text(), "Sub Broker Name: Sub One");
    EXPECT_FALSE(validity.lastReport());
    driver.tap(page->subBrokerCodeTxtField);
    driver.type(page->subBrokerCodeTxtField, "SB1");
    driver.dismissKeyboard();
    EXPECT_TRUE(validity.lastReport());
    EXPECT_EQ(page->viewModel->distributorModel.subBrokerARN, "ARN-555");
    EXPECT_EQ(page->viewModel->distributorModel.subBrokerCode, "SB1");
    EXPECT_EQ(page->viewModel->distributorModel.arnNumber, "ARN-12345") << "the sub-broker leaves the ARN alone";
}

TEST_F(DistributorOptionScreenTest, aFolioStartsFromItsPreviousDistributor)
{
    // Two replies are needed before the page is shown: the folio's previous distributor, and then
    // the EUINs of the ARN found in it.
    script("/folio/status/previous/transaction", test::envelope(true, "OK", Dict { { "investThroughDistributor", true },
        { "previousDistributorDetails", Dict { { "brokerCode", "ARN-24680" }, { "brokerName", "Prior Advisors" } } } }));
    script("/getEuin/ARN-24680", euins("Prior Advisors", Dict::array({ Dict { { "euinName", "Dee" }, { "euinCode", "E4" } } })));
    auto page = showPage(std::nullopt, "1029384756");
    // The question about the folio is the first request sent; the lookup of the ARN follows from
    // its answer.
    EXPECT_EQ(dict::parse(shell.requests().front().body), (Dict { { "folioNo", "1029384756" } }));
    EXPECT_TRUE(page->distributorYesButton->isSelected());
    EXPECT_EQ(page->arnTextField->text(), "24680");
    // The server gives ARN-24680, the field shows 24680 and the model has the prefix again,
    // exactly once. Adding it without removing it first would give ARN-ARN-24680.
    EXPECT_EQ(page->viewModel->distributorModel.arnNumber, "ARN-24680") << "the prefix is not doubled";
    EXPECT_EQ(page->euinNumberTextField->text(), "Dee - E4");
    EXPECT_TRUE(validity.lastReport());
}

// How the ARN's editing ends decides where the editing goes once its EUINs arrive: ended with
// nothing else taken (Done), the EUIN field opens its wheel; next goes on to the sub-broker's ARN,
// which keeps the keys when the list comes.
TEST_F(DistributorOptionScreenTest, theEuinWheelOpensOnlyWhenNoOtherFieldTookTheEditing)
{
    auto page = showPage();
    ASSERT_TRUE(driver.tap(page->distributorYesButton));
    // Two EUINs, because a single one would be taken at once and leave nothing to choose on the
    // wheel.
    auto twoEuins = Dict::array({ Dict { { "euinName", "Bo" }, { "euinCode", "E7" } }, Dict { { "euinName", "Cy" }, { "euinCode", "E8" } } });
    script("/getEuin/ARN-12345", euins("XYZ", twoEuins));
    enterArn(page->arnTextField, "12345");
    ASSERT_TRUE(page->euinNumberTextField->isEnabled()) << "a list arrived: the EUIN field could take the editing";

    // Each row pairs a way of ending the ARN's editing with the field that must hold the keys
    // afterwards. The lambdas capture by reference, so they may run only while this test's page is
    // alive. An ASSERT inside one leaves just the lambda.
    struct Case {
        char const* ending;
        std::function<void()> endArn;
        CustomTextField* editing;
    } const cases[] = {
        { "Done", [&] { driver.dismissKeyboard(); }, page->euinNumberTextField },
        { "next", [&] { ASSERT_TRUE(services::KeyboardManager::shared().goNext(*page->arnTextField)); }, page->subBrokerArnTxtField },
    };
    for (auto const& row : cases) {
        SCOPED_TRACE(row.ending);
        // The previous round leaves a field being edited, so the keyboard is put away first and
        // each round starts alike.
        driver.dismissKeyboard();
        script("/getEuin/ARN-678", euins("PQR", twoEuins));
        ASSERT_TRUE(driver.tap(page->arnTextField));
        driver.clear(page->arnTextField);
        driver.type(page->arnTextField, "678");
        row.endArn();
        settle();
        EXPECT_EQ(page->titleForRow(1), "Cy - E8") << "the list arrived";
        EXPECT_TRUE(row.editing->isFirstResponder());
    }
}

// Where a row's floating caption starts, and where it ends with its warning, in the part.
double captionTop(ui::View const& row)
{
    // Only a text field has a caption floating above its own frame, so only there is the start
    // moved up by captionRise. Buttons and plain views start at their frame.
    return row.frame().minY() - (dynamic_cast<CustomTextField const*>(&row) ? FormRows::captionRise : 0);
}

double footWithWarning(ui::View const& row)
{
    auto const* field = dynamic_cast<CustomTextField const*>(&row);
    if (!field || field->warningLabel->text().value_or("").empty())
        return row.frame().maxY();
    // The warning's frame is measured from the top of its field, so the field's height is taken
    // off again. With a field ending at 100, a height of 40 and a label ending at 55 inside it,
    // the foot is 100 + 55 - 40 = 115.
    return row.frame().maxY() + field->warningLabel->frame().maxY() - field->bounds().height();
}

using DistributorOnAPhoneTest = test::OnEachPhone<DistributorOptionScreenTest>;

// A list arriving while the investor types the sub-broker's code, at once or late, takes none of
// the keys and does not scroll the field away: the EUIN field stays closed.
TEST_P(DistributorOnAPhoneTest, anArrivingEuinListLeavesTheSubBrokerCodeBeingTyped)
{
    auto page = showPage();
    ASSERT_TRUE(driver.tap(page->distributorYesButton));
    auto twoEuins = Dict::array({ Dict { { "euinName", "Bo" }, { "euinCode", "E7" } }, Dict { { "euinName", "Cy" }, { "euinCode", "E8" } } });
    script("/getEuin/ARN-12345", euins("XYZ", twoEuins));
    enterArn(page->arnTextField, "12345");
    // Without an enabled EUIN field the test would prove nothing, since a disabled one could not
    // take the keys in any case.
    ASSERT_TRUE(page->euinNumberTextField->isEnabled());

    // With 0.0 the reply is due at once; with 1.2 it falls due between the two halves of the code.
    for (double delay : { 0.0, 1.2 }) {
        SCOPED_TRACE(delay);
        auto reply = euins("PQR", twoEuins);
        reply.delay = delay;
        script("/getEuin/ARN-678", reply);
        ASSERT_TRUE(driver.tap(page->arnTextField));
        driver.clear(page->arnTextField);
        driver.type(page->arnTextField, "678");
        // Tapping the code field ends the ARN's editing, so the lookup starts just as this field
        // takes the keyboard.
        ASSERT_TRUE(driver.tap(page->subBrokerCodeTxtField));
        driver.clear(page->subBrokerCodeTxtField);
        driver.type(page->subBrokerCodeTxtField, "SUBBR");
        driver.advance(delay);
        // The second half is typed after the list is due. If the EUIN field had taken the editing,
        // the text would stop at SUBBR and not read SUBBROKER01.
        driver.type(page->subBrokerCodeTxtField, "OKER01");
        settle();
        EXPECT_EQ(page->titleForRow(1), "Cy - E8") << "the list arrived";
        EXPECT_EQ(page->subBrokerCodeTxtField->text(), "SUBBROKER01");
        EXPECT_TRUE(page->subBrokerCodeTxtField->isFirstResponder());
        EXPECT_FALSE(page->euinNumberTextField->isFirstResponder());
        // The phone's height less what the keyboard covers gives the keyboard's upper edge: 800
        // high with 300 covered leaves it at 500. The field has to lie between the top of the
        // scroll view and that edge.
        double keyboardTop = GetParam().height - services::KeyboardManager::shared().coveredHeight(*page->subBrokerCodeTxtField);
        EXPECT_LE(test::frameInWindow(*page->subBrokerCodeTxtField).maxY(), keyboardTop);
        EXPECT_GE(test::frameInWindow(*page->subBrokerCodeTxtField).minY(), test::frameInWindow(*page->scrollView).minY());
        driver.dismissKeyboard();
        settle();
    }
}

// The distributor's and the sub-broker's names take their fields' own room: the EUIN rows stand
// where they stood, and the part and the page end under them, whichever of the EUIN field and
// the self-declaration shows.
TEST_P(DistributorOnAPhoneTest, theEuinRowsStayAsTheNamesAboveThemShow)
{
    auto page = showPage();
    ASSERT_TRUE(driver.tap(page->distributorYesButton));
    settle();
    // Measured before any name is shown, and the reference for the later checks: neither the names
    // appearing nor their going may move the rows from here.
    double const euinRows = page->euinNumberTextField->frame().minY();
    script("/getEuin/ARN-12345", euins("Twelve Distributors", Dict::array({ Dict { { "euinName", "Ann" }, { "euinCode", "E1" } },
        Dict { { "euinName", "Bo" }, { "euinCode", "E2" } } })));
    enterArn(page->arnTextField, "12345");
    script("/getEuin/ARN-67890", euins("Sixty Seven Brokers", Dict::array()));
    enterArn(page->subBrokerArnTxtField, "67890");
    ASSERT_EQ(page->subBrokerArnTxtField->warningLabel->text(), "Sub Broker Name: Sixty Seven Brokers");
    ASSERT_TRUE(driver.tap(page->euinNumberTextField));
    ASSERT_TRUE(driver.selectPickerRow(page->pickerView.get(), 1));
    page->euinSelected();
    settle();
    ASSERT_EQ(page->euinNumberTextField->text(), "Bo - E2");

    // Takes the visible rows from top to bottom and compares each row's foot, warning included,
    // with the caption of the next. At least one row must be given, as the last one is compared
    // with the part's height.
    auto expectRowsApartAndInside = [&](std::vector<ui::View*> const& rows) {
        for (size_t index = 1; index < rows.size(); ++index)
            EXPECT_LE(footWithWarning(*rows[index - 1]), captionTop(*rows[index])) << rows[index - 1]->name << " over " << rows[index]->name;
        auto part = page->euinOptionView->frame();
        EXPECT_NEAR(part.height(), footWithWarning(*rows.back()), 0.01) << "the part ends under its last row";
        EXPECT_GE(page->scrollView->contentSize().height, part.maxY()) << "the page ends under the part";
        // The page may leave at most 24 below the part; the extra 0.01 allows for rounding.
        EXPECT_LE(page->scrollView->contentSize().height, part.maxY() + 24.01);
    };
    {
        SCOPED_TRACE("the EUIN field");
        expectRowsApartAndInside({ page->arnTextField.get(), page->subBrokerArnTxtField.get(), page->subBrokerCodeTxtField.get(),
            page->euinButton.get(), page->euinNumberTextField.get() });
        EXPECT_NEAR(page->downArrow->frame().minY() - page->euinNumberTextField->frame().minY(), 12, 0.01) << "the arrow stays on its field";
        EXPECT_NEAR(page->euinNumberTextField->frame().minY(), euinRows, 0.01) << "the names moved the EUIN field";
    }
    {
        SCOPED_TRACE("the self-declaration");
        // The declaration now takes the place of the EUIN field, so the same check runs with the
        // last two rows exchanged.
        ASSERT_TRUE(driver.tap(page->selfDeclerationButton));
        expectRowsApartAndInside({ page->arnTextField.get(), page->subBrokerArnTxtField.get(), page->subBrokerCodeTxtField.get(),
            page->selfDeclerationButton.get(), page->selfDeclerationView.get() });
    }
    {
        SCOPED_TRACE("the names gone");
        // No and then Yes clears the names. The declaration stays the chosen option, so its view
        // is the one measured, and it must start where the EUIN field stood at the beginning.
        ASSERT_TRUE(driver.tap(page->distributorNoButton));
        ASSERT_TRUE(driver.tap(page->distributorYesButton));
        EXPECT_NEAR(page->selfDeclerationView->frame().minY(), euinRows, 0.01) << "the rows stand where they stood";
    }
}

// Runs each TEST_P above once per phone size, and GetParam gives the size in hand. The fixture's
// plain TEST_F tests are not repeated.
INSTANTIATE_TEST_SUITE_P(Phones, DistributorOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
