// The landing screen: the server's pictures in the carousel, its dots, the service desk's mail,
// call and live chat, the side menu; and the live-chat page itself.
#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/LoginAndRegistration/View/ChatViewController.h"
#include "app/Modules/LoginAndRegistration/View/LandingCarousel.h"
#include "app/Modules/LoginAndRegistration/View/LandingCollectionViewCell.h"
#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/LoginAndRegistration/View/LoginViewController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/LandingViewModel.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Application.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/MailComposeViewController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/WebView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

using namespace plenwick;

namespace {

using Pages = std::vector<CrouselImageCellViewModel>;

// Drives the landing screen and the live-chat page against scripted server replies, and reads the
// outcome from their views, the requests sent and the addresses opened. The view model is tested
// first by itself, with a canned list of pictures behind it. The screen tests then follow one
// order: script the replies, open the screen, let it settle, act through the driver. Scripting has
// to come first, because the screen asks for its pictures and its update check as it appears. Mail
// state and sent mails are static in the composer, so the tests that touch them put them back.
class FakeCrouselAPI final : public CrouselAPI {
public:
    explicit FakeCrouselAPI(CrouselReply reply)
        : reply(std::move(reply))
    {
    }
    // The reply is ready at the moment of subscribing, so a delay seen by a test comes from the
    // view model and not from here.
    rx::Observable<CrouselReply> getCarouselImages() override { return rx::just(reply); }
    CrouselReply reply;
};

TEST(LandingViewModel, eachPictureBecomesAPageInOrder)
{
    struct Case {
        char const* why;
        CrouselReply reply;
        CrouselPagesReply pages;
    };
    // Three outcomes are kept apart. An entry without an address becomes "" and still counts, so
    // three entries give three pages and the dots match the server's list. An empty list stays an
    // empty list, while a success without a list stays without one. A failure passes its message
    // on unchanged.
    Case const cases[] = {
        { "addresses in order, a missing one blank",
            { true, "ok", std::vector<CrouselImageModel> { { "https://a/1.png" }, { std::nullopt }, { "https://a/2.png" } } },
            { true, "ok", Pages { { "https://a/1.png" }, { "" }, { "https://a/2.png" } } } },
        { "an empty list", { true, "ok", std::vector<CrouselImageModel> {} }, { true, "ok", Pages {} } },
        { "a success without a list", { true, "ok", std::nullopt }, { true, "ok", std::nullopt } },
        { "a failure", { false, "No internet connection!!!", std::nullopt }, { false, "No internet connection!!!", std::nullopt } },
    };
    // Work put on the main queue waits until the clock is run, which is what lets the check for no
    // values yet see the moment before delivery.
    test::ManualClockScope clock;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The view model is a temporary and is gone at the end of this statement, before the clock
        // runs. The reply must therefore reach the recorder without needing the view model alive.
        Recorder<CrouselPagesReply> pages(LandingViewModel().getCrouselImages(std::make_shared<FakeCrouselAPI>(c.reply)));
        EXPECT_TRUE(pages.values().empty()) << "on a later turn of the main queue";
        clock.runUntilIdle();
        // Compared with a list of one, so a reply delivered twice fails as surely as a wrong one.
        EXPECT_EQ(pages.values(), (std::vector { c.pages }));
        EXPECT_TRUE(pages.completed());
    }
}

class LandingScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // The update check is asked as the landing screen appears, so its reply is queued before any
    // test opens the screen. This covers one appearance; a test that returns to the screen queues
    // another.
    LandingScreenTest() { script("/mobile/config/details", test::envelope(true, "Success", Dict::object())); }

    // Puts the addresses where the screen looks for them, under imageUrls in the reply's data. To
    // be called before open(), which already sends the request.
    void offerPictures(Dict const& urls) { script("/carousel/images", test::envelope(true, "Success", Dict { { "imageUrls", urls } })); }

    void open()
    {
        // Keeps the screen in the fixture, since the tests read its outlets directly, and settles
        // so that the list's reply has been handled on return.
        screen = show<LandingViewController>(AppStoryboard::loginAndRegistration);
        settle();
    }

    LandingCollectionViewCell* cell(int item)
    {
        // Null when there is no such cell or it is of another class, hence the ASSERT_NE before a
        // test looks inside one.
        return dynamic_cast<LandingCollectionViewCell*>(screen->collectionView->cellForItem(ui::IndexPath(item, 0)));
    }

    std::shared_ptr<LandingViewController> screen;
};

TEST_F(LandingScreenTest, threePicturesMakeThreePagesAndASwipeMovesTheDot)
{
    // A real PNG is encoded so that the download can be decoded again. Only slide-1 gets a reply;
    // slides 2 and 3 have none scripted, and page 1 below uses that as its failed download.
    auto png = ui::Image::filled({ 4, 3 }, ui::Color::white())->pngData();
    net::FakeReply picture;
    picture.body.assign(png.begin(), png.end());
    script("/carousel/slide-1.png", picture);
    offerPictures(Dict::array({ "https://localhost:8443/carousel/slide-1.png", "https://localhost:8443/carousel/slide-2.png",
        "https://localhost:8443/carousel/slide-3.png" }));
    open();

    EXPECT_FALSE(screen->activityIndicator->isAnimating());
    EXPECT_TRUE(screen->activityIndicator->isHidden());
    EXPECT_EQ(screen->pageContol->numberOfPages(), 3);
    EXPECT_EQ(screen->pageContol->currentPage(), 0);
    EXPECT_EQ(screen->collectionView->numberOfItems(0), 3);
    ASSERT_NE(cell(0), nullptr);
    // The paging depends on this: with a cell as large as the carousel, one page of scrolling is
    // one carousel width.
    EXPECT_EQ(cell(0)->frame().size, screen->collectionView->frame().size) << "one picture fills the carousel";
    EXPECT_NE(cell(0)->mainImageView->image(), nullptr);
    EXPECT_FALSE(cell(0)->activityIndicator->isAnimating());

    // An offset of 375 is one page width here, so 375 / 375 = 1 and the dot goes from page 0 to
    // page 1.
    ASSERT_TRUE(driver.scroll(screen->collectionView, { 375, 0 }));
    settle();
    EXPECT_EQ(screen->pageContol->currentPage(), 1);
    ASSERT_NE(cell(1), nullptr);
    // A failed download is first put to the session's retry hook, on its own thread.
    EXPECT_TRUE(shell.runUntil([&] { return !cell(1)->activityIndicator->isAnimating(); })) << "its spinner still stops";
    EXPECT_EQ(cell(1)->mainImageView->image(), nullptr) << "a picture that did not come leaves its page blank";
    EXPECT_FALSE(driver.isTextShown("Some error occurred, Please try again.")) << "a picture fails quietly";
}

TEST_F(LandingScreenTest, anEntryThatIsNoTextIsABlankPage)
{
    offerPictures(Dict::array({ 7 }));
    open();
    // The 7 is no text, yet it is not dropped: one entry in gives one page out, with "" for its
    // address.
    EXPECT_EQ(screen->carousel->dataSource(), (std::optional<Pages> { Pages { { "" } } }));
    ASSERT_NE(cell(0), nullptr);
    // Polled rather than read at once, as the spinner stops only when the attempt to load the
    // picture has ended.
    EXPECT_TRUE(shell.runUntil([&] { return !cell(0)->activityIndicator->isAnimating(); }));
    EXPECT_EQ(cell(0)->mainImageView->image(), nullptr);
}

TEST_F(LandingScreenTest, anEmptyListShowsNoPagesAndNoMessage)
{
    offerPictures(Dict::array());
    open();
    // Zero pages is a proper answer here and not a failure, so the test also makes sure that
    // nothing is laid over the screen.
    EXPECT_EQ(screen->pageContol->numberOfPages(), 0);
    EXPECT_EQ(screen->collectionView->numberOfItems(0), 0);
    EXPECT_TRUE(driver.overlayTexts().empty());
}

TEST_F(LandingScreenTest, aFailedListIsToastedAndStopsTheSpinner)
{
    // Set before opening, because the list is asked for during open(). No pictures are offered, as
    // the reply is made up from the missing connection: the message is the one the view model
    // passes through above.
    shell.reachability->setReachable(false);
    open();
    EXPECT_TRUE(driver.isTextShown("No internet connection!!!"));
    EXPECT_TRUE(screen->activityIndicator->isHidden());
    EXPECT_FALSE(screen->activityIndicator->isAnimating());
    EXPECT_EQ(screen->pageContol->numberOfPages(), 0);
    // The rest of the screen still works.
    ASSERT_TRUE(driver.tap("loginButton"));
    EXPECT_NE(driver.visible<LoginViewController>(), nullptr);
}

TEST_F(LandingScreenTest, theListIsAskedOnceButTheUpdateCheckAtEveryAppearance)
{
    offerPictures(Dict::array());
    open();
    // The reply queued by the fixture went to the first appearance. The second one, after coming
    // back from the login screen, needs its own.
    script("/mobile/config/details", test::envelope(true, "Success", Dict::object()));
    ASSERT_TRUE(driver.tap("loginButton"));
    // Popped without animation, which makes the landing screen appear again while it remains the
    // same object; that is how a request per appearance differs from a request per screen.
    stack->popViewController(false);
    settle();
    size_t pictures = 0;
    size_t checks = 0;
    for (auto const& request : shell.requests()) {
        // Each comparison adds 1 or 0, so both counters run over the full record of requests in
        // one pass. Matching the end of the address leaves host and version out of it.
        pictures += request.url.ends_with("/carousel/images");
        checks += request.url.ends_with("/mobile/config/details");
    }
    EXPECT_EQ(pictures, 1u);
    EXPECT_EQ(checks, 2u);
}

TEST_F(LandingScreenTest, theServiceDeskByMailPhoneAndChat)
{
    offerPictures(Dict::array());
    open();

    // This switch is static and would outlast the test, so it is turned on again two steps further
    // down, where the same tap has to open the composer.
    ui::MailComposeViewController::setCanSendMail(false);
    ASSERT_TRUE(driver.tap(screen->emailViewOutlet));
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "no mail account: nothing";
    ui::MailComposeViewController::setCanSendMail(true);
    ASSERT_TRUE(driver.tap(screen->emailViewOutlet));
    auto* composer = driver.visible<ui::MailComposeViewController>();
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->mail().toRecipients, (std::vector { serviceEmailAddress() }));
    EXPECT_TRUE(driver.type(driver.find<ui::TextView>("mailBody"), "Please call me."));
    ASSERT_TRUE(driver.tap("Send"));
    settle();
    EXPECT_EQ(driver.visible<LandingViewController>(), screen.get()) << "closed once sent";
    ASSERT_EQ(ui::MailComposeViewController::sentMails().size(), 1u);
    EXPECT_EQ(ui::MailComposeViewController::sentMails()[0].body, "Please call me.");
    EXPECT_EQ(ui::MailComposeViewController::sentMails()[0].toRecipients, (std::vector { serviceEmailAddress() }));
    // The sent mails are a static list too; emptied here, they leave nothing behind for the counts
    // of a later test.
    ui::MailComposeViewController::clearSentMails();
    ASSERT_TRUE(driver.tap(screen->emailViewOutlet));
    // Reports the result straight to the composer's delegate side instead of tapping Cancel, to
    // show that closing depends on the report and not on the mail having been sent.
    driver.visible<ui::MailComposeViewController>()->finish(ui::MailComposeResult::Cancelled);
    settle();
    EXPECT_EQ(driver.visible<LandingViewController>(), screen.get()) << "closed, whatever the result";

    ASSERT_TRUE(driver.tap(screen->callViewOutlet));
    EXPECT_EQ(ui::Application::shared().openedURLs(), (std::vector { "tel://" + serviceTollFreeNumber() }));
    // The blanks keep this from forming an address, so nothing is opened and the count stays at
    // the 1 left by the tap before it.
    screen->phone("1800 209 0000");
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), 1u) << "a number that forms no address";

    ASSERT_TRUE(driver.tap(screen->chatViewOutlet));
    auto* chat = driver.visible<ChatViewController>();
    ASSERT_NE(chat, nullptr);
    // The presenter matters to whoever closes the page: it is the navigation stack and not the
    // landing screen on top of it.
    EXPECT_EQ(chat->presentingViewController(), stack.get()) << "presented by the navigation stack";
    ASSERT_TRUE(driver.tap("backButton"));
    EXPECT_EQ(driver.visible<LandingViewController>(), screen.get());
}

// Mail us, To tapped and typed: another recipient after the service desk's, or in its place; what
// is no address is named under To and the composer stays with it, to be mended at its end and
// sent, or cancelled.
TEST_F(LandingScreenTest, theComposersRecipientsAreKeptApartAndJudgedOnSend)
{
    offerPictures(Dict::array());
    open();
    std::string const desk = serviceEmailAddress();
    struct Case {
        char const* road;
        bool deskDeleted;
        char const* typed;
        std::string shown;
        char const* mended; // typed after the refusal; none: cancelled
        std::vector<std::string> sent;
    };
    // In each case the typed text is a bare address. Where the desk's address is kept, the
    // expected text has ", " before the new one, so the separator is the field's work. Without it
    // the two would run together into one wrong recipient.
    for (auto const& [road, deskDeleted, typed, shown, mended, sent] : {
             Case { "typed after the desk", false, "me@example.com", desk + ", me@example.com", nullptr, { desk, "me@example.com" } },
             Case { "the desk deleted, another typed", true, "me@example.com", "me@example.com", nullptr, { "me@example.com" } },
             Case { "typed after the desk, no address, cancelled", false, "me@example", desk + ", me@example", nullptr, {} },
             Case { "typed after the desk, no address, mended", false, "me@example", desk + ", me@example", ".com", { desk, "me@example.com" } },
         }) {
        SCOPED_TRACE(road);
        ASSERT_TRUE(driver.tap(screen->emailViewOutlet));
        auto* composer = driver.visible<ui::MailComposeViewController>();
        ASSERT_NE(composer, nullptr);
        auto* to = driver.find<ui::TextField>("mailTo");
        ASSERT_TRUE(driver.tap("To:"));
        // One backward deletion for each character of the desk's address, from its end, leaves the
        // field empty; with deskDeleted false the loop does not run.
        for (size_t key = 0; deskDeleted && key < desk.size(); ++key)
            EXPECT_TRUE(driver.deleteBackward(to));
        EXPECT_TRUE(driver.type(to, typed));
        EXPECT_EQ(to->text(), shown);
        ASSERT_TRUE(driver.tap("Send"));
        settle();
        // The two refused cases are told by what was typed. For them the first Send must leave the
        // composer open and send nothing, and the round goes on with a second tap.
        if (std::string_view(typed) == "me@example") {
            EXPECT_TRUE(ui::MailComposeViewController::sentMails().empty());
            EXPECT_EQ(driver.visible<ui::MailComposeViewController>(), composer) << "it stays";
            EXPECT_EQ(to->text(), shown) << "with what was typed";
            EXPECT_TRUE(driver.isTextShown("“me@example” is not a valid e-mail address."));
            if (mended) {
                EXPECT_TRUE(driver.type(to, mended));
                EXPECT_EQ(to->text(), shown + mended) << "the refused address goes on";
            }
            ASSERT_TRUE(driver.tap(mended ? "Send" : "Cancel"));
            settle();
        }
        // Asserted before the first mail is read, since indexing an empty list would be undefined.
        // The cancelled case expects none, the others exactly one.
        ASSERT_EQ(ui::MailComposeViewController::sentMails().size(), sent.empty() ? 0u : 1u);
        if (!sent.empty()) {
            EXPECT_EQ(ui::MailComposeViewController::sentMails()[0].toRecipients, sent);
        }
        EXPECT_EQ(driver.visible<LandingViewController>(), screen.get()) << "closed by the landing screen";
        // Each round counts from zero, so the list has to be emptied before the next case.
        ui::MailComposeViewController::clearSentMails();
    }
}

TEST_F(LandingScreenTest, theMenuButtonOpensTheDrawersMenu)
{
    offerPictures(Dict::array());
    // Built by hand instead of with open(), because here the window's root is the drawer, with the
    // navigation stack inside it. The drawer is also given to the app delegate, and both are in
    // place before the menu button is tapped.
    screen = instantiate<LandingViewController>(AppStoryboard::loginAndRegistration);
    stack = std::make_shared<ui::NavigationController>(screen);
    auto drawer = std::make_shared<services::SideMenuController>(stack, std::make_shared<ui::ViewController>());
    shell.delegate->drawerController = drawer;
    window->setRootViewController(drawer);
    settle();
    ASSERT_TRUE(driver.tap("menuButton"));
    EXPECT_TRUE(drawer->isLeftMenuOpen());
}

using LandingOnAPhoneTest = test::OnEachPhone<LandingScreenTest>;

TEST_P(LandingOnAPhoneTest, thePicturesBoxFitsThePicture)
{
    // The server's banners: 750 × 420 pixels.
    auto png = ui::Image::filled({ 750, 420 }, ui::Color::white())->pngData();
    net::FakeReply picture;
    picture.body.assign(png.begin(), png.end());
    script("/carousel/slide-1.png", picture);
    offerPictures(Dict::array({ "https://localhost:8443/carousel/slide-1.png" }));
    open();
    ASSERT_NE(cell(0), nullptr);
    // Waits for the picture itself, as its size is needed for the sums below and the download may
    // end after open() has settled.
    ASSERT_TRUE(shell.runUntil([&] { return cell(0)->mainImageView->image() != nullptr; }));

    auto box = test::frameInWindow(*cell(0)->mainImageView);
    auto size = cell(0)->mainImageView->image()->size();
    // The scale at which the picture just fits inside the box. For a box of 375 x 230, the ratios
    // are 0.5 and about 0.55, so 0.5 is taken: the picture fills 375 x 210 and leaves a band of 20
    // in height, more than the 8 allowed.
    double scale = std::min(box.width() / size.width, box.height() / size.height);
    SCOPED_TRACE(::testing::Message() << "box " << box.width() << " x " << box.height());
    EXPECT_LE(box.width() - size.width * scale, 8) << "no white bands at the sides";
    EXPECT_LE(box.height() - size.height * scale, 8) << "no white bands above and below";
    auto phone = GetParam();
    EXPECT_GE(box.minX(), 0);
    EXPECT_LE(box.maxX(), phone.width);
    auto login = test::frameInWindow(*driver.find("loginButton"));
    EXPECT_LE(test::frameInWindow(*screen->pageContol).maxY(), login.minY());
    EXPECT_LE(login.maxY(), test::frameInWindow(*driver.find("contactLabel")).minY()) << "Login stays above the service desk";
    // The white between the header, the pictures, Login and the service desk: no one wide band.
    double const bands[] = { box.minY() - test::frameInWindow(*driver.find("menuButton")).maxY(),
        login.minY() - test::frameInWindow(*screen->pageContol).maxY(), test::frameInWindow(*driver.find("contactLabel")).minY() - login.maxY() };
    for (double band : bands) {
        EXPECT_GE(band, 8);
        EXPECT_LE(band, 100);
    }
}

// Runs the layout test once for each phone size, named after the phone, so that a failure tells
// which one.
INSTANTIATE_TEST_SUITE_P(Phones, LandingOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

class ChatScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // The caller chooses who presents the page, and the shared pointer returned keeps it readable
    // after it has been dismissed. Settling lets the appearance, and with it the first load, take
    // place.
    std::shared_ptr<ChatViewController> present(ui::ViewController& over)
    {
        auto chat = instantiate<ChatViewController>(AppStoryboard::loginAndRegistration);
        over.present(chat, true);
        settle();
        return chat;
    }
};

TEST_F(ChatScreenTest, thePageLoadsAfreshAtEveryAppearanceAndItsEndStopsTheSpinner)
{
    showRoot(std::make_shared<ui::ViewController>());
    auto chat = present(*stack);
    ASSERT_EQ(chat->myWebView->loads().size(), 1u);
    auto const& request = chat->myWebView->loads().front().request;
    EXPECT_EQ(request.url, liveChatPageAddress());
    EXPECT_EQ(request.timeoutInterval, 60);
    EXPECT_EQ(request.cachePolicy, ui::URLRequestCachePolicy::UseProtocolCachePolicy);
    EXPECT_TRUE(chat->myActivityIndicator->isAnimating());
    // True means that the page lets the web view follow the link itself.
    EXPECT_TRUE(chat->myWebView->simulateNavigation("https://chat.zorvmf.example/transcript", ui::WebViewNavigationType::LinkClicked, false))
        << "a link opens in the same page";
    // The web view does not finish by itself in the test; this call plays the end of the load, so
    // the spinner can be seen both turning before it and stopped after it.
    chat->myWebView->finishLoad();
    EXPECT_FALSE(chat->myActivityIndicator->isAnimating());
    EXPECT_TRUE(chat->myActivityIndicator->isHidden());

    // Over the chat, something else comes and goes: the page loads again, and may fail.
    chat->present(std::make_shared<ui::ViewController>(), false);
    settle();
    // Uncovering the chat makes it appear again without making it anew, so the same web view now
    // counts two loads and the hidden spinner must come back.
    chat->dismiss(false);
    settle();
    EXPECT_EQ(chat->myWebView->loads().size(), 2u);
    EXPECT_TRUE(chat->myActivityIndicator->isAnimating());
    chat->myWebView->failLoad("The request timed out.");
    EXPECT_FALSE(chat->myActivityIndicator->isAnimating());
    EXPECT_TRUE(driver.isTextShown("Back")) << "no message; the way back stays";
}

TEST_F(ChatScreenTest, theFloatingButtonHidesWhileTheChatIsUp)
{
    auto tabs = std::make_shared<TabBarViewController>();
    // The same navigation controller is the app delegate's base and the window's root, with the
    // tab bar in it, so the chat comes up over the tabs as in the running app.
    shell.delegate->baseNavController = std::make_shared<BaseNavigationViewController>();
    shell.delegate->baseNavController->setViewControllers({ tabs }, false);
    showRoot(shell.delegate->baseNavController);
    // Asserted first because the next lines read through the pointer.
    ASSERT_NE(tabs->fab, nullptr) << "the tab bar makes its button when its view loads";
    ASSERT_EQ(tabs->fab->alpha(), 1);

    auto chat = present(*shell.delegate->baseNavController);
    EXPECT_EQ(tabs->fab->alpha(), 0);
    ASSERT_TRUE(driver.tap("backButton"));
    // Hiding is done through alpha, so the button stays in place and going back must restore the
    // full 1.
    EXPECT_EQ(tabs->fab->alpha(), 1);
}

}
