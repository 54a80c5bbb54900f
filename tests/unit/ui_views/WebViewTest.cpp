/*
 * Drives a web view by hand: tests start loads or navigations, report how they end with finishLoad
 * or failLoad, and check the recorded loads, the current request and the delegate's log. Gateway
 * acts as the delegate, refusing one kind of address and noting the calls it receives. Order
 * matters, because a load stays in progress until its end is reported and going back needs an
 * earlier page.
 */
#include "platform/ui/WebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::WebView;

// The payment page's rule: the app's return path is never loaded; reaching it ends the flow.
class Gateway : public ui::WebViewDelegate {
public:
    // Matches "/home" anywhere in the address, so a query after it makes no difference. The flag
    // is set before the refusal and nothing here clears it, so use a new Gateway for each flow.
    bool shouldStartLoadWith(WebView&, ui::URLRequest const& request, ui::WebViewNavigationType) override
    {
        if (request.url.find("/home") != std::string::npos) {
            returned = true;
            return false;
        }
        return true;
    }
    void webViewDidStartLoad(WebView&) override { log.push_back("start"); }
    void webViewDidFinishLoad(WebView&) override { log.push_back("finish"); }
    void didFailLoadWithError(WebView&, std::string const& error) override { log.push_back("fail " + error); }

    bool returned = false;
    std::vector<std::string> log;
};

TEST(WebView, recordsEachLoadWithItsRequest)
{
    auto web = std::make_shared<WebView>();
    ui::URLRequest post("https://pay.example/gateway", ui::URLRequestCachePolicy::ReloadIgnoringLocalCacheData, 30);
    post.httpMethod = "POST";
    post.setValue("application/x-www-form-urlencoded", "Content-Type");
    post.httpBody = "amount=5000";
    // Three loads start with no end reported in between, so the view has to keep them all and not
    // just the latest.
    web->loadRequest(post);
    web->loadHTMLString("<p>Terms</p>", "file:///bundle/");
    web->loadRequest(ui::URLRequest("file:///bundle/terms.html"));

    ASSERT_EQ(web->loads().size(), 3u);
    EXPECT_EQ(web->loads()[0].request, post);
    EXPECT_EQ(web->loads()[1].htmlString, "<p>Terms</p>");
    EXPECT_EQ(web->loads()[1].baseURL, "file:///bundle/");
    EXPECT_TRUE(web->loads()[2].request.isFileURL());
    EXPECT_TRUE(web->isLoading()) << "a load ends only when reported";
}

TEST(WebView, theDelegateDecidesEachNavigation)
{
    auto gateway = std::make_shared<Gateway>();
    auto web = std::make_shared<WebView>();
    web->delegate = gateway;
    web->loadRequest(ui::URLRequest("https://pay.example/gateway"));
    web->finishLoad();
    EXPECT_EQ(gateway->log, (std::vector<std::string> { "start", "finish" }));
    EXPECT_FALSE(web->isLoading());

    EXPECT_TRUE(web->simulateNavigation("https://bank.example/login"));
    EXPECT_TRUE(web->canGoBack());
    // The refusal comes from Gateway and reaches the caller as the return value.
    EXPECT_FALSE(web->simulateNavigation("https://app.example/home?status=ok"));
    EXPECT_TRUE(gateway->returned);
    EXPECT_EQ(web->request()->url, "https://bank.example/login") << "a cancelled navigation leaves the page";
    // The first load, the bank page and the refused address: a refused navigation is recorded too,
    // marked as not allowed.
    ASSERT_EQ(web->navigations().size(), 3u);
    EXPECT_FALSE(web->navigations().back().allowed);

    // The refused address never entered the history, so one step back from the bank page is the
    // gateway.
    web->goBack();
    EXPECT_EQ(web->request()->url, "https://pay.example/gateway");
    web->failLoad("timed out");
    EXPECT_EQ(gateway->log.back(), "fail timed out");
}

}

namespace {

TEST(WebView, showsDataOfAMimeTypeAndReportsThatType)
{
    auto web = std::make_shared<ui::WebView>();
    auto delegate = std::make_shared<Gateway>();
    web->delegate = delegate;
    web->load("%PDF-1.4 report", "application/pdf", "", "https://host.example/api/v1/statement/exitLoad");
    ASSERT_NE(web->shownData(), nullptr);
    EXPECT_EQ(web->shownData()->data, "%PDF-1.4 report");
    // The last argument of load serves as the address of the page, although the content came from
    // memory.
    EXPECT_EQ(web->request()->url, "https://host.example/api/v1/statement/exitLoad");
    EXPECT_TRUE(web->isLoading());
    web->finishLoad(); // reported without a type, as the presenter does
    EXPECT_EQ(web->responseMIMEType(), "application/pdf");
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "start", "finish" }));

    // Gateway allows this address, so the navigation replaces the page: the data is dropped and
    // the type no longer comes from the earlier load.
    web->simulateNavigation("https://host.example/other");
    EXPECT_EQ(web->shownData(), nullptr) << "the page moved on";
    EXPECT_EQ(web->responseMIMEType(), "text/html");
    web->load("<p>x</p>", "text/html", "utf-8", "");
    EXPECT_EQ(web->request()->url, "about:blank");
}

}
