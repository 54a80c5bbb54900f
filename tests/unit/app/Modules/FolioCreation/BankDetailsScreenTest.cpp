// The bank page driven as a finger would: its lists, its wheel, the cheque-leaf picker and upload.
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"
#include "app/Modules/Validation/ValidationColors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/KeyboardWalk.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/WarningRoom.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::FakeCreateFolioAPI;

namespace {

// Used both as the address an upload returns and as the one a saved folio holds, so the tests can
// follow a single value from the reply into the model and the request.
constexpr char leafUrl[] = "https://localhost:8443/api/v1/folio/chequeLeaf/files/leaf-1.jpeg";

// Two banks, so that picking row 1 can be told from a wheel that merely rests on its first row.
std::vector<BankNameModel> banks()
{
    return { BankNameModel::fromDict(Dict { { "bankCode", "AB" }, { "bankName", "Arbor Bank" } }),
        BankNameModel::fromDict(Dict { { "bankCode", "BB" }, { "bankName", "Bayside Bank" } }) };
}

// Puts the page in a window over a fake API that answers its lists at once. The fake records each
// call as a line of text, which lets the tests check the order of loading as well as the fields.
// Uploads are left without a scripted answer here; a test that expects one sets onUpload itself.
class BankDetailsScreenTest : public ::testing::Test {
protected:
    BankDetailsScreenTest()
    {
        // Needed before open(), which instantiates the page from its storyboard.
        registerAllStoryboards();
        api->onBankName = FakeCreateFolioAPI::reply(BankNameListReply { true, "", banks() });
        api->onPayoutMechanism = FakeCreateFolioAPI::reply(PayoutMechanismListReply { true, "",
            std::vector<PayoutMechanismModel> { { "NEFT", "NEFT", false }, { "CHQ", "Cheque", true } } });
        // These are given as name, then code: the field shows "Savings" while the model keeps
        // "SB".
        api->onAccountType = FakeCreateFolioAPI::reply(AccountTypeListReply { true, "",
            std::vector<AccountTypeModel> { { "Savings", "SB" }, { "Current", "CA" } } });
    }
    // Camera availability is static and outlives the fixture, so a test that turned it on would
    // otherwise change the ones after it.
    ~BankDetailsScreenTest() override { ui::ImagePickerController::setSourceTypeAvailable(ui::ImagePickerControllerSourceType::Camera, false); }

    BankDetailsViewController& open(std::optional<std::string> folioId = "77", std::optional<BankDetailsModel> saved = std::nullopt)
    {
        page = instantiate<BankDetailsViewController>(AppStoryboard::folio);
        // The log is attached before the model is set, so it does not miss a report made while the
        // page is being filled.
        validity.watch(page->validity());
        // The tax status and the API must be in place before the window shows the page, because
        // the account types are requested on appearance and the status is part of that request.
        page->taxStatusCode = "01";
        page->API = api;
        page->updateModel(std::move(saved), std::move(folioId));
        // A second open() in the same test puts a new page and window in place of the old ones;
        // references to the earlier page must not be used after that.
        shown = std::make_unique<test::FolioPageWindow>(page);
        return *page;
    }

    // Valid only after open(), which creates the window that owns the driver.
    ui::testing::Driver& driver() { return shown->driver; }

    // ASSERT leaves only this helper, not the test that called it. A failed focus is recorded and
    // the caller goes on.
    void focus(ui::TextField* field) { ASSERT_TRUE(test::focusField(driver(), field)); }

    void enter(ui::TextField* field, std::string const& text)
    {
        test::enterText(driver(), field, text);
        // Closing the keyboard ends the editing, so the callers can look at the field's message
        // right after this.
        driver().dismissKeyboard();
    }

    // The wheel belongs to the field being edited, so the field is focused before its picker is
    // turned, and closing the keyboard leaves the wheel as a person would.
    void pickRow(ui::TextField* field, int row)
    {
        focus(field);
        driver().selectPickerRow(test::pickerOf(field), row);
        driver().dismissKeyboard();
    }

    /// Opens the sheet on the photo and taps one of its actions.
    void choose(std::string const& action)
    {
        auto* form = dynamic_cast<ui::ScrollView*>(page->chequeLeafImageView->superview());
        // The photo sits far down the form, so it is scrolled into reach before the tap.
        driver().scroll(form, { 0, 600 });
        ASSERT_TRUE(driver().tap(page->chequeLeafImageView));
        ASSERT_NE(driver().alert(), nullptr);
        EXPECT_EQ(driver().alertMessage(), "Upload Cheque Leaf");
        // The sheet offers the same three actions whether or not a camera is there; its absence is
        // reported only after "Camera" is chosen.
        EXPECT_EQ(driver().alertActionTitles(), (std::vector<std::string> { "Camera", "Gallery", "Dismiss" }));
        driver().tapAlertAction(action);
    }

    std::shared_ptr<ui::Image> photo() { return ui::Image::filled({ 40, 20 }, ui::Color::white()); }

    // Members are destroyed from the bottom up: the window goes first, then the page, the log and
    // the fake, and the clock last, so nothing outlives what it runs on.
    test::ManualClockScope clock;
    std::shared_ptr<FakeCreateFolioAPI> api = std::make_shared<FakeCreateFolioAPI>();
    test::ValidityLog validity;
    std::shared_ptr<BankDetailsViewController> page;
    std::unique_ptr<test::FolioPageWindow> shown;
};

TEST_F(BankDetailsScreenTest, theOpeningMessageLoadsTheListsAndAFullPageEnablesNext)
{
    auto& screen = open();
    ASSERT_NE(driver().alert(), nullptr);
    EXPECT_EQ(driver().alertMessage(), "You are about to Add Bank Details.This bank details would be used for payout / redeem purposes.");
    // The account types are asked for on appearance, while the message is still up. The banks and
    // payouts wait for its "OK", as the longer list below shows.
    EXPECT_EQ(api->calls, (std::vector<std::string> { "accountType 01" }));
    EXPECT_EQ(screen.accountTypeField->text(), "") << "emptied on appearance: the type is always picked here";
    driver().tapAlertAction("OK");
    EXPECT_EQ(api->calls, (std::vector<std::string> { "accountType 01", "bankName", "payoutMechanism" }));
    EXPECT_FALSE(validity.reports.back());

    // Row 1 is the second bank: the field shows the name and the view model keeps the code.
    pickRow(screen.bankNameField, 1);
    EXPECT_EQ(screen.bankNameField->text(), "Bayside Bank");
    EXPECT_EQ(screen.bankDetailsVM->bankNameCode(), "BB");
    pickRow(screen.accountTypeField, 0);
    EXPECT_EQ(screen.accountTypeField->text(), "Savings");
    pickRow(screen.payoutMechanismField, 0);
    EXPECT_EQ(screen.payoutMechanismField->text(), "NEFT");
    enter(screen.micrNumberField, "400002011");
    enter(screen.accountNumberField, "123456789012");
    // Eleven of the twelve digits, so it is a prefix of the number above. No message appears for
    // it.
    enter(screen.verifyAccountNumberField, "12345678901");
    EXPECT_EQ(screen.verifyAccountNumberField->warningLabel->text(), "");
    enter(screen.verifyAccountNumberField, "123456789012");
    // The length is right, but the fifth character is 1 where the rule wants 0. ABCD0123456
    // differs in that character alone and is accepted.
    enter(screen.ifscCodeField, "ABCD1123456");
    EXPECT_EQ(screen.ifscCodeField->warningLabel->text(), "Please enter 11 alphanumeric characters, Fifth character must be 0(zero).");
    enter(screen.ifscCodeField, "ABCD0123456");
    focus(screen.branchNameField);
    EXPECT_FALSE(screen.branchNameField->replaceCharacters({ 0, 0 }, "Camp Road")) << "a pasted text with a space";
    // A digit is refused even when typed singly. The space typed after "Camp" is accepted, though
    // the same space inside a pasted text was not.
    EXPECT_FALSE(driver().type(screen.branchNameField, "2"));
    driver().type(screen.branchNameField, "Camp");
    driver().type(screen.branchNameField, " ");
    driver().type(screen.branchNameField, "Road");
    enter(screen.branchLocationField, "Pune");
    // Every text field is filled by now, so the missing photo alone keeps Next disabled.
    EXPECT_FALSE(validity.reports.back()) << "no cheque leaf yet";

    api->onUpload = [](std::string const&) { return ChequeLeafUploadReply { true, "Uploaded", std::string(leafUrl) }; };
    choose("Gallery");
    ASSERT_NE(driver().imagePicker(), nullptr);
    EXPECT_EQ(driver().imagePicker()->sourceType, ui::ImagePickerControllerSourceType::PhotoLibrary);
    EXPECT_TRUE(driver().imagePicker()->allowsEditing);
    EXPECT_TRUE(driver().pickImage(photo()));
    EXPECT_EQ(driver().imagePicker(), nullptr);
    // Coming back from the picker makes the page appear again, which would normally empty this
    // field and reload its list. Losing the choice here would undo the page just as it became
    // complete.
    EXPECT_EQ(screen.accountTypeField->text(), "Savings") << "the return from the picker keeps the account type";
    EXPECT_EQ(std::count(api->calls.begin(), api->calls.end(), "accountType 01"), 1) << "and does not reload it";
    // The upload is made under the folio id given to open().
    EXPECT_EQ(api->calls.back(), "upload 77");
    EXPECT_FALSE(screen.imageUploadStatusLabel->isHidden());
    EXPECT_EQ(screen.imageUploadStatusLabel->text(), "Saved");
    EXPECT_EQ(screen.imageUploadStatusLabel->textColor(), ValidationColors::okColor);
    EXPECT_TRUE(screen.retryButton->isHidden());
    // The model keeps the address from the reply, not the photo; with it the page becomes valid.
    EXPECT_EQ(screen.bankDetailsVM->bankDetailsModel->chequeLeaf, leafUrl);
    EXPECT_TRUE(validity.reports.back());
    EXPECT_EQ(screen.bankDetailsVM->bankDetailsModel->branchName, "Camp Road");
}

TEST_F(BankDetailsScreenTest, aRefusedUploadShowsFailedRetryAndTheReason)
{
    auto& screen = open();
    driver().tapAlertAction("OK");
    // Counts the uploads, so that one handler can refuse the first and accept the second.
    int attempts = 0;
    api->onUpload = [&](std::string const&) {
        ++attempts;
        return attempts == 1 ? ChequeLeafUploadReply { false, "Please upload an image of the cheque leaf.", std::nullopt }
                             : ChequeLeafUploadReply { true, "", std::string(leafUrl) };
    };
    choose("Gallery");
    driver().pickImage(photo());
    EXPECT_EQ(screen.imageUploadStatusLabel->text(), "Failed");
    EXPECT_EQ(screen.imageUploadStatusLabel->textColor(), ValidationColors::errorColor);
    EXPECT_FALSE(screen.retryButton->isHidden());
    EXPECT_TRUE(driver().isTextShown("Please upload an image of the cheque leaf."));
    // A refused upload must not leave an address behind, or the page would count as complete
    // without a stored photo.
    EXPECT_FALSE(screen.bankDetailsVM->bankDetailsModel->chequeLeaf);
    EXPECT_NE(screen.chequeLeafImageView->image(), nullptr) << "the photo stays on screen";

    driver().advance(3);
    ASSERT_TRUE(driver().tap(screen.retryButton));
    // Retry sends the photo still on screen; no second trip through the picker is needed.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(screen.imageUploadStatusLabel->text(), "Saved");
    EXPECT_TRUE(screen.retryButton->isHidden());
}

TEST_F(BankDetailsScreenTest, noCameraNoPhotoOrNoFolioSendNothing)
{
    // Without a folio id there is no address to upload to. The test meets the three refusals one
    // after the other: no camera, no photo, no folio.
    auto& screen = open(std::nullopt);
    driver().tapAlertAction("OK");
    choose("Camera");
    EXPECT_EQ(driver().imagePicker(), nullptr);
    EXPECT_TRUE(driver().isTextShown("No Camera Found"));
    driver().advance(3);

    // Called directly while the box is still empty: the page asks for a photo instead of sending a
    // request.
    screen.retryAction();
    EXPECT_TRUE(driver().isTextShown("Upload cheque leaf"));
    driver().advance(3);

    // Changes the static setting for the rest of this test; the fixture's destructor turns it off
    // again.
    ui::ImagePickerController::setSourceTypeAvailable(ui::ImagePickerControllerSourceType::Camera, true);
    choose("Camera");
    ASSERT_NE(driver().imagePicker(), nullptr);
    EXPECT_EQ(driver().imagePicker()->sourceType, ui::ImagePickerControllerSourceType::Camera);
    // Cancelling closes the picker and leaves the box empty, so the camera has to be chosen again
    // below.
    EXPECT_TRUE(driver().cancelImagePicker());
    EXPECT_EQ(driver().imagePicker(), nullptr);
    choose("Camera");
    driver().pickImage(photo());
    // The missing folio is noticed only now that there is a photo to send.
    EXPECT_TRUE(driver().isTextShown("Folio id is not found"));
    // Looks over all the calls of the test, so an upload slipping out at any of the steps above
    // would be caught.
    EXPECT_EQ(std::count_if(api->calls.begin(), api->calls.end(), [](std::string const& call) { return call.starts_with("upload"); }), 0);
}

TEST_F(BankDetailsScreenTest, everyShowingButThePickersReturnAsksForTheAccountTypeAgain)
{
    // Built from an empty dictionary, so the two values set below are the only answers the saved
    // folio holds.
    auto saved = BankDetailsModel::fromDict(Dict::object());
    saved.accountTypeCode = "CA";
    saved.micrNumber = "400002011";
    auto& screen = open("77", saved);
    // The saved MICR number stays while the saved account type does not, so the emptying is
    // particular to that one field.
    EXPECT_EQ(screen.micrNumberField->text(), "400002011");
    EXPECT_EQ(screen.accountTypeField->text(), "") << "the saved type is emptied on appearance";
    // The code is cleared with the text. Otherwise the page could submit a type the investor no
    // longer sees.
    EXPECT_EQ(screen.bankDetailsVM->accountTypeCode(), "");
    driver().tapAlertAction("OK");
    pickRow(screen.accountTypeField, 1);
    EXPECT_EQ(screen.accountTypeField->text(), "Current");

    // A different status makes the second request recognisable: "accountType 03" can only come
    // from the new appearance.
    screen.taxStatusCode = "03";
    // A disappearance followed by an appearance, each begun and ended by hand, as when another
    // screen covers the page and goes away without the picker being involved.
    screen.beginAppearanceTransition(false, false);
    screen.endAppearanceTransition();
    screen.beginAppearanceTransition(true, false);
    screen.endAppearanceTransition();
    EXPECT_EQ(api->calls.back(), "accountType 03");
    EXPECT_EQ(screen.accountTypeField->text(), "");
}

// Stepping through the page with next and previous and leaving a wheel by a tap on another field
// changes no answer: the banks, types and payouts chosen stay (their wheels open on them), and
// empty ones stay empty rather than taking a first row never turned.
TEST_F(BankDetailsScreenTest, wheelsPassedByKeepTheirAnswers)
{
    struct Case {
        char const* why;
        bool chosen;
        std::vector<std::string> answers; // shown, then the codes kept
    };
    // The chosen case uses row 1 throughout, because a wheel that reset to its first row would
    // then change the answers. The empty case catches the opposite slip, a wheel that writes its
    // first row into a field nobody answered.
    Case const cases[] = {
        { "chosen", true, { "Bayside Bank", "Current", "Cheque", "BB", "CA", "CHQ" } },
        { "empty", false, { "", "", "", "", "", "" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto& screen = open();
        driver().tapAlertAction("OK");
        if (c.chosen) {
            pickRow(screen.bankNameField, 1);
            pickRow(screen.accountTypeField, 1);
            pickRow(screen.payoutMechanismField, 1);
        }
        // Captures the page by reference and reads it at each call, so the same function gives the
        // state before and after the walk. Texts and codes are both read, as either could change
        // alone.
        auto answers = [&screen] {
            auto const& vm = *screen.bankDetailsVM;
            return std::vector<std::string> { screen.bankNameField->text(), screen.accountTypeField->text(),
                screen.payoutMechanismField->text(), vm.bankNameCode(), vm.accountTypeCode(), vm.payoutMechanismCode() };
        };
        ASSERT_EQ(answers(), c.answers);
        // At least three moves are required, because unchanged answers would prove nothing if the
        // walk never got past the first field.
        EXPECT_GE(test::stepThroughWithNextAndPrevious(driver(), screen.bankNameField.get()), 3);
        // The other way out of a wheel: a tap straight on another field, without the keyboard's
        // own buttons.
        ASSERT_TRUE(driver().tap(screen.micrNumberField));
        driver().dismissKeyboard();
        EXPECT_EQ(answers(), c.answers);
    }
}

// The upload over the pipeline: the address under the folio, one multipart part, and the next
// save sends the stored address.
TEST(BankDetailsUpload, goesToTheFolioAsOneJpegPart)
{
    registerAllStoryboards();
    test::AppShellEnvironment shell;
    shell.signIn("TOKEN");
    // Answers by what the address contains. Anything else gets a successful reply with empty data,
    // so the page's remaining loads finish without a script.
    shell.handler = [](net::FakeTransport::Recorded const& request) {
        if (request.url.find("/upload") != std::string::npos)
            return net::FakeReply::json(R"({"status":true,"message":"Uploaded","data":{"fileUrl":"https://localhost:8443/api/v1/folio/chequeLeaf/files/leaf-1.jpeg"}})");
        if (request.url.find("account-type-list") != std::string::npos)
            return net::FakeReply::json(R"({"status":true,"message":"","data":{"bankAccountTypes":[{"accountType":"Savings","accountTypeCode":"SB"}]}})");
        return net::FakeReply::json(R"({"status":true,"message":"","data":{}})");
    };
    auto page = instantiate<BankDetailsViewController>(AppStoryboard::folio);
    page->taxStatusCode = "01";
    page->updateModel(std::nullopt, "77");
    test::FolioPageWindow shown(page);
    // The opening message is the sign that the page has appeared; the photo is put in only after
    // that.
    ASSERT_TRUE(shell.runUntil([&] { return shown.driver.alert() != nullptr; }));
    // Sets the photo directly and leaves the picker out; retryAction() uploads whatever the box
    // holds.
    page->chequeLeafImageView->setImage(ui::Image::filled({ 40, 20 }, ui::Color::white()));
    page->retryAction();
    // The status label becomes visible when the upload has ended, whatever its outcome, so the
    // text is checked next.
    ASSERT_TRUE(shell.runUntil([&] { return !page->imageUploadStatusLabel->isHidden(); }));
    EXPECT_EQ(page->imageUploadStatusLabel->text(), "Saved");

    auto requests = shell.requests();
    // The upload is told from the page's list requests by its method.
    auto upload = std::find_if(requests.begin(), requests.end(), [](auto const& request) { return request.method == "POST"; });
    ASSERT_NE(upload, requests.end());
    DataControllerProtocol pieces;
    // The front of the address is put together from the app's own pieces, so the test holds for
    // whichever host is configured; only the path under the folio is spelled out.
    EXPECT_EQ(upload->url, pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion()
            + "/folio/77/bankDetails/chequeLeaf/upload");
    auto const& body = upload->body;
    EXPECT_NE(body.find("Content-Disposition: form-data; name=\"file\"; filename=\"image.jpeg\""), std::string::npos);
    EXPECT_NE(body.find("Content-Type: image/jpeg"), std::string::npos);
    // Searches again from one character past the first hit. Finding nothing means there is exactly
    // one part.
    EXPECT_EQ(body.find("Content-Disposition", body.find("Content-Disposition") + 1), std::string::npos) << "one part";
    EXPECT_EQ(page->bankDetailsVM->bankDetailsModel->chequeLeaf, "https://localhost:8443/api/v1/folio/chequeLeaf/files/leaf-1.jpeg");

    auto folio = CreateFolioModel::fromDict(Dict::object());
    // Carries the uploaded address into an otherwise empty folio, to follow it through to the body
    // of the next save.
    folio.bankDetailsModel = page->bankDetailsVM->bankDetailsModel;
    auto saved = folioRequestDict(folio, {});
    EXPECT_EQ(dict::string(dict::object(saved, "bankDetails"), "chequeLeaf"), "https://localhost:8443/api/v1/folio/chequeLeaf/files/leaf-1.jpeg");
}


// A reopened folio's photo comes from the address it saved, with the investor's token; a folio
// that saved none asks for nothing, and a download that fails or ends after a photo was picked
// leaves the box as it is.
TEST(BankDetailsSavedLeaf, isRequestedFromItsAddressAndShownInAnEmptyBox)
{
    // `status` and `pickedMeanwhile` set up the race between the download and the investor;
    // `requested` and `shows` are its outcome.
    struct Case {
        char const* why;
        std::string saved;
        int status;
        bool pickedMeanwhile;
        size_t requested;
        char const* shows; // "saved", "picked" or "nothing"
    };
    Case const cases[] = {
        { "a saved address", leafUrl, 200, false, 1, "saved" },
        { "none saved", "", 200, false, 0, "nothing" },
        { "a failed download", leafUrl, 404, false, 1, "nothing" },
        { "a failed download after a photo was picked", leafUrl, 404, true, 1, "picked" },
        { "a download that ends after a photo was picked", leafUrl, 200, true, 1, "picked" },
    };
    registerAllStoryboards();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // A new shell for each case, so the recorded requests start from none.
        test::AppShellEnvironment shell;
        shell.signIn("TOKEN");
        // The saved image is 36 wide and the picked one 40, so the width alone tells which of them
        // is in the box at the end.
        auto savedPng = ui::Image::filled({ 36, 16 }, ui::Color::white())->pngData();
        shell.handler = [&](net::FakeTransport::Recorded const& request) {
            // Matches the saved address exactly; every other request, the upload of a picked photo
            // included, gets an empty success.
            if (request.url != leafUrl)
                return net::FakeReply::json(R"({"status":true,"message":"","data":{}})");
            net::FakeReply reply;
            reply.status = c.status;
            reply.body = c.status == 200 ? std::string(savedPng.begin(), savedPng.end()) : std::string();
            // Holds the download back, so that there is time to pick a photo before it ends.
            reply.delay = 1;
            return reply;
        };
        auto saved = BankDetailsModel::fromDict(c.saved.empty() ? Dict::object() : Dict { { "chequeLeaf", c.saved } });
        auto page = instantiate<BankDetailsViewController>(AppStoryboard::folio);
        page->taxStatusCode = "01";
        page->updateModel(saved, "77");
        test::FolioPageWindow shown(page);
        // Picks a photo while the download is still under way, along the same path an investor
        // takes: message, photo, sheet, gallery.
        if (c.pickedMeanwhile) {
            ASSERT_TRUE(shell.runUntil([&] { return shown.driver.alert() != nullptr; }));
            shown.driver.tapAlertAction("OK");
            shown.driver.scroll(dynamic_cast<ui::ScrollView*>(page->chequeLeafImageView->superview()), { 0, 600 });
            ASSERT_TRUE(shown.driver.tap(page->chequeLeafImageView));
            ASSERT_TRUE(shown.driver.tapAlertAction("Gallery"));
            ASSERT_TRUE(shown.driver.pickImage(ui::Image::filled({ 40, 20 }, ui::Color::white())));
        }
        // Two seconds take the clock past the one-second delay, so an image that arrives late has
        // had its chance to overwrite the picked one.
        shell.clock.advance(2);
        shell.clock.runUntilIdle();
        shown.driver.settle();

        auto requests = shell.requests();
        // Counts by the path of stored files, which the upload address does not contain, so
        // sending a picked photo is not mistaken for a download.
        auto leaves = std::count_if(requests.begin(), requests.end(), [](auto const& request) { return request.url.find("/chequeLeaf/files/") != std::string::npos; });
        EXPECT_EQ(static_cast<size_t>(leaves), c.requested);
        for (auto const& request : requests) {
            if (request.url == leafUrl) {
                EXPECT_EQ(request.method, "GET");
                EXPECT_EQ(request.headers.value("Authorization"), "bearer TOKEN") << "the investor's token, over the pinned session";
            }
        }
        auto const& image = page->chequeLeafImageView->image();
        auto width = image ? image->size().width : 0;
        // An empty box counts as width 0, which is what both "nothing" cases expect.
        EXPECT_EQ(width, std::string(c.shows) == "saved" ? 36 : std::string(c.shows) == "picked" ? 40 : 0);
        EXPECT_EQ(page->chequeLeafPlaceholder->isHidden(), image != nullptr) << "the camera and caption only over an empty box";
    }
}

}

namespace {

// On both phones, each rule's message stands clear of the caption over the next field, with the
// wrong value left and the next field typed into.
using BankDetailsRoomTest = test::OnEachPhone<BankDetailsScreenTest>;

TEST_P(BankDetailsRoomTest, eachRuleStandsClearOfTheNextField)
{
    auto& screen = open();
    driver().tapAlertAction("OK");
    // Confirms that the page really has the width of the phone under test; the distances below
    // would otherwise be measured on the wrong layout.
    ASSERT_EQ(screen.view()->bounds().width(), GetParam().width);
    // Four digits where the full page above used nine. Each wrong value stays while the next field
    // is filled, so its message is still up when it is measured.
    enter(screen.micrNumberField, "4000");
    enter(screen.accountNumberField, "123456789012");
    // The same length as the number above, but the last two digits differ, so the two do not
    // match.
    enter(screen.verifyAccountNumberField, "123456789099");
    enter(screen.ifscCodeField, "ABCD1123456");
    enter(screen.branchNameField, "Fort");
    enter(screen.branchLocationField, "Mumbai");
    // Makes sure a message is really showing before its position is judged; an absent one would be
    // clear of everything.
    ASSERT_EQ(screen.ifscCodeField->warningLabel->text(), "Please enter 11 alphanumeric characters, Fifth character must be 0(zero).");
    test::expectWarningClearOf(*screen.micrNumberField, *screen.accountNumberField);
    test::expectWarningClearOf(*screen.verifyAccountNumberField, *screen.ifscCodeField);
    test::expectWarningClearOf(*screen.ifscCodeField, *screen.branchNameField);
    // With y growing downwards, the branch name must end at least 12 points above the top of the
    // branch location.
    EXPECT_LE(test::frameInWindow(*screen.branchNameField).maxY(), test::frameInWindow(*screen.branchLocationField).minY() - 12);
}

// The upload's row gives up its place while the upload runs: when the reply comes, Failed and
// Retry show in sight again, not under the foot of the page the investor scrolled to its end.
TEST_P(BankDetailsRoomTest, retryShowsItsOutcomeInSight)
{
    auto& screen = open();
    driver().tapAlertAction("OK");
    api->onUpload = [this](std::string const&) {
        // The reply comes later: the page lays out without the row meanwhile.
        driver().settle();
        return ChequeLeafUploadReply { false, "Server busy", std::nullopt };
    };
    choose("Gallery");
    driver().pickImage(photo());
    ASSERT_FALSE(screen.retryButton->isHidden());
    // The lowest point in sight once the form is scrolled to its end; the row must not end below
    // it.
    double foot = test::scrolledToEnd(*screen.formScrollView);
    // Two rounds, because the second starts from the scroll position and layout the first one
    // left, where a shift could add up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        driver().advance(3);
        ASSERT_TRUE(driver().tap(screen.retryButton));
        driver().settle();
        // The button has to be back each time; the next round taps it again.
        ASSERT_FALSE(screen.retryButton->isHidden());
        EXPECT_LE(test::frameInWindow(*screen.retryButton).maxY(), foot);
        EXPECT_LE(test::frameInWindow(*screen.imageUploadStatusLabel).maxY(), foot);
    }
}

// The TEST_P bodies above run only through this line, once for each entry of phoneSizes, and
// phoneName supplies the ending of each test's name.
INSTANTIATE_TEST_SUITE_P(Phones, BankDetailsRoomTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
