// The gateway page: which request it sends for a payment, and how it ends the flow.
#include "app/AppDelegate.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentWebViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/Purchase/PaymentTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Shows the gateway page for a given payment and reads the requests its web view recorded, without
// a real network load. showPage sets the link, the payment type and the payment before it pushes
// the page, since the first load is decided while the page appears. Tests then finish that load or
// simulate a navigation, whose result tells whether the page lets the address load. The gateway
// address is a bundle setting held by the fixture for the length of one test, and the final suite
// checks relativePath on its own.
class PaymentWebScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Each call sets a new root and a new page, so a loop may call it repeatedly and count the
    // loads of one page alone. The defaults describe a net-banking payment with a link that is
    // present.
    std::shared_ptr<PaymentWebViewController> showPage(std::optional<PaymentInfoModel> payment,
        std::optional<PaymentType> type = PaymentType::netbanking, std::optional<std::string> link = "LINK")
    {
        auto root = std::make_shared<ui::ViewController>();
        showRoot(root);
        auto page = instantiate<PaymentWebViewController>(AppStoryboard::purchase);
        page->paymentWebLink = std::move(link);
        page->paymentType = type;
        page->paymentInfoViewModel = PaymentInfoViewModel { std::move(payment) };
        stack->pushViewController(page, false);
        settle();
        return page;
    }

    // Builds a payment in WEB mode; the vendor goes into webMode, and the bank code is B1 unless
    // the caller gives another.
    static PaymentInfoModel web(std::optional<std::string> vendor, std::optional<std::string> bankCode = "B1")
    {
        PaymentInfoModel payment;
        payment.paymentMode = "WEB";
        payment.webMode = std::move(vendor);
        payment.bankCode = std::move(bankCode);
        return payment;
    }

    // As a member it is set before the test body runs, and its destructor puts the earlier value
    // back when the test's object goes away, so no setting leaks into the next test.
    test::BundleSettingScope gateway { "PaymentGatewayURL", "https://pg.test" };
};

TEST_F(PaymentWebScreenTest, theVendorAndBankChooseTheFirstRequest)
{
    struct Case {
        char const* why;
        PaymentInfoModel payment;
        PaymentType type;
        std::optional<std::string> url; // nothing: no load
        std::string method;
    };
    // Differs from the BILLDESK payment that does post only in its mode, so the mode alone
    // explains why nothing is loaded.
    auto otm = web("BILLDESK");
    otm.paymentMode = "OTM";
    // The first two rows part on the bank code, NA against B1. The debit row carries B1 as well
    // and still goes to the common gateway, so there the payment type outweighs the code.
    Case const cases[] = {
        { "a posting vendor with bank NA: the common gateway", web("VISA", "NA"), PaymentType::netbanking,
            "https://pg.test/pgidsk/PGICommonGateway", "POST" },
        { "a posting vendor with a bank code: the merchant gateway", web("BILLDESK"), PaymentType::netbanking,
            "https://pg.test/pgidsk/PGIMerchantRequestHandler", "POST" },
        { "a debit card always goes to the common gateway", web("MASTERCARD"), PaymentType::debit,
            "https://pg.test/pgidsk/PGICommonGateway", "POST" },
        { "the direct-fetch vendor loads the link itself", web("BILLJUNCTION"), PaymentType::netbanking,
            "https://pay.example/p?x=1", "GET" },
        { "a vendor in lower case loads nothing", web("billdesk"), PaymentType::netbanking, std::nullopt, "" },
        { "another payment mode loads nothing", otm, PaymentType::netbanking, std::nullopt, "" },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // The direct-fetch row needs a real address, because the link itself becomes the request's
        // URL. In the posting rows the link only travels in the body, so any text will do.
        auto link = item.method == "GET" ? std::optional<std::string>("https://pay.example/p?x=1") : std::optional<std::string>("LINK");
        auto page = showPage(item.payment, item.type, link);
        auto const& loads = page->webView->loads();
        // When nothing is loaded the spinner must be still as well, since no load would ever
        // finish and stop it.
        if (!item.url) {
            EXPECT_TRUE(loads.empty());
            EXPECT_FALSE(page->activityIndicator->isAnimating());
            continue;
        }
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].request.url, *item.url);
        EXPECT_EQ(loads[0].request.httpMethod, item.method);
        EXPECT_EQ(loads[0].request.timeoutInterval, 60);
        EXPECT_TRUE(page->activityIndicator->isAnimating());
        page->webView->finishLoad();
        EXPECT_FALSE(page->activityIndicator->isAnimating());
    }
}

TEST_F(PaymentWebScreenTest, theLinkIsTheFormValueOfMsgAndArrivesUnchanged)
{
    auto page = showPage(web("BILLDESK"), PaymentType::netbanking, "a&b=c+d%");
    ASSERT_EQ(page->webView->loads().size(), 1u);
    auto const& request = page->webView->loads()[0].request;
    EXPECT_EQ(request.allHTTPHeaderFields.at("Content-Type"), "application/x-www-form-urlencoded");
    // In the link & becomes %26, = becomes %3D, + becomes %2B and % becomes %25. Left raw, the &
    // would start another form field and the + would be read as a space.
    EXPECT_EQ(request.httpBody, "msg=a%26b%3Dc%2Bd%25&hidRequestId=PGIME1000&hidOperation=ME100");
    // Skips the four characters of "msg=" and stops at the first "&hid". That is the end of the
    // value, because an & inside it is encoded.
    auto value = request.httpBody.substr(4, request.httpBody.find("&hid") - 4);
    EXPECT_EQ(relativePath("https://h/" + value), "/a&b=c+d%") << "decoded, the value is the link as sent";

    // A missing link and an empty one are separate values of the optional, and both must stop the
    // post.
    for (std::optional<std::string> none : { std::optional<std::string>(), std::optional<std::string>("") }) {
        auto empty = showPage(web("BILLDESK"), PaymentType::netbanking, none);
        EXPECT_TRUE(empty->webView->loads().empty()) << "no link, no post";
    }
}

TEST_F(PaymentWebScreenTest, reachingTheHomePathEndsTheFlow)
{
    openedFromTheTabs();
    test::BundleSettingScope home { "HomePath", "/app/home" };
    auto page = showPage(web("BILLDESK"));
    page->webView->finishLoad();
    // A result of true lets the web view go on loading; the page stays on the stack for both of
    // these addresses.
    EXPECT_TRUE(page->webView->simulateNavigation("https://pg.test/pgidsk/next?x=1")) << "other paths load";
    EXPECT_TRUE(page->webView->simulateNavigation("https://any.host/APP/home")) << "letter case matters";
    EXPECT_EQ(stack->viewControllers().size(), 2u);

    // The host, the trailing slash, the query and the fragment play no part:
    // /app/home/?status=ok#x comes down to /app/home and matches the setting. The result is false
    // because the flow ends instead of loading that address.
    EXPECT_FALSE(page->webView->simulateNavigation("https://any.host/app/home/?status=ok#x"));
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 1u) << "popped to the flow's root";
}

TEST(PaymentWebPathTest, relativePathsAreDecodedWithoutQueryOrTrailingSlash)
{
    struct Case {
        std::string address;
        std::string path;
    };
    // A lone slash is kept as "/", while an address without a path gives an empty string, as does
    // text that is no address. %20 comes back as a space.
    Case const cases[] = {
        { "https://h/app/home/?a=1#f", "/app/home" },
        { "https://h/", "/" },
        { "https://h", "" },
        { "https://h/a%20b", "/a b" },
        { "no address", "" },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.address);
        EXPECT_EQ(relativePath(item.address), item.path);
    }
}

}
