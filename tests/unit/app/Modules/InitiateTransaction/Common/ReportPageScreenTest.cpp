// The report page: the exit-load request over the pinned session, and what it shows of the reply.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/View/WebViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Opens the report page over the first tab, lets it post the exit-load request and checks what
// reaches its web view. A test sets up its replies before it calls open, since the page asks for
// the report once it is presented. From there a reply either becomes a load in the web view or
// ends in an alert whose OK closes the page. The status, the content type and the page's isPdf
// setting decide which.
std::string const pdfBytes = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\nreport\n%%EOF\n";

// The content type is a parameter because the page judges a reply by it as well as by the status,
// whatever the body holds.
net::FakeReply typedReply(int status, std::string contentType, std::string body)
{
    net::FakeReply made;
    made.status = status;
    made.headers.set("Content-Type", std::move(contentType));
    made.body = std::move(body);
    return made;
}

class ReportPageScreenTest : public ::testing::Test {
protected:
    ReportPageScreenTest() { app.installTabs(); }

    // Title, request body and isPdf are handed over before the page is presented. On return the
    // presentation has settled but the reply may still be on its way, so callers wait with
    // runUntil for a load or an alert.
    std::shared_ptr<WebViewController> open(bool isPdf = true)
    {
        auto page = instantiate<WebViewController>(AppStoryboard::common);
        Dict body = { { "commonReportCO", { { "docDestination", "download" } } }, { "folioNumber", "F1" }, { "schemeCode", "S1" } };
        page->updatedata("Estimated Exit Load", body, isPdf);
        app.tab(0)->present(page, true);
        app.shell.clock.runUntilIdle();
        return page;
    }

    // Keeps just the exit-load requests, in the order sent, so that other traffic such as a token
    // refresh does not disturb the counts.
    std::vector<net::FakeTransport::Recorded> reportRequests() const
    {
        std::vector<net::FakeTransport::Recorded> sent;
        for (auto const& request : app.shell.requests()) {
            if (request.url == test::dataUrl(EndPointUrl::exitLoad))
                sent.push_back(request);
        }
        return sent;
    }

    test::SignedInShell app;
};

TEST_F(ReportPageScreenTest, postsTheReportRequestWithTheInvestorsTokenAndShowsThePdf)
{
    app.shell.replies.push_back(typedReply(200, "application/pdf", pdfBytes));
    auto page = open();
    EXPECT_EQ(page->titleLbl->text(), "Estimated Exit Load");
    EXPECT_TRUE(page->myActivityIndicator->isAnimating());
    ASSERT_TRUE(app.shell.runUntil([&] { return !page->myWebView->loads().empty(); }));

    auto sent = reportRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // Both sides are parsed, so the order of the keys and the spacing of the JSON do not matter.
    EXPECT_EQ(dict::parse(sent[0].body),
        dict::parse(R"({"commonReportCO":{"docDestination":"download"},"folioNumber":"F1","schemeCode":"S1"})"));
    EXPECT_EQ(sent[0].headers.value("Content-Type"), "application/json;charset=UTF-8");
    EXPECT_EQ(sent[0].headers.value("Authorization"), "bearer TOKEN");
    EXPECT_EQ(sent[0].headers.value("app-type"), "M");
    EXPECT_TRUE(sent[0].headers.contains("appVersion"));
    EXPECT_EQ(sent[0].timeout, 60);

    auto const& shown = page->myWebView->loads().back();
    // The body holds bytes above 0x7F, so handling it as text on the way to the web view could
    // alter it and fail this comparison.
    EXPECT_EQ(shown.data, pdfBytes);
    EXPECT_EQ(shown.mimeType, "application/pdf");
    EXPECT_EQ(app.driver.alert(), nullptr);
    page->myWebView->finishLoad();
    EXPECT_EQ(page->myWebView->responseMIMEType(), "application/pdf");
    EXPECT_FALSE(page->myActivityIndicator->isAnimating());
}

TEST_F(ReportPageScreenTest, anythingButThePdfIsNotShownAndOopsClosesThePage)
{
    struct Case {
        char const* why;
        std::vector<net::FakeReply> replies;
    };
    // Each case breaks one condition: the right status with the wrong type, the right type with a
    // failed status, and a transport error with neither. The second shows that a PDF body does not
    // make up for status 500.
    Case const cases[] = {
        { "a server's HTML error page", { typedReply(200, "text/html;charset=UTF-8", "<h1>Report unavailable</h1>") } },
        { "a failed status with a PDF", { typedReply(500, "application/pdf", pdfBytes) } },
        { "no reply at all", { net::FakeReply::failure(net::Error::Kind::TimedOut, "timed out") } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Replaces whatever is left in the queue, so that a case is answered by its own reply.
        app.shell.replies.assign(c.replies.begin(), c.replies.end());
        auto page = open();
        ASSERT_TRUE(app.shell.runUntil([&] { return app.driver.alert() != nullptr; }));
        auto* alert = app.driver.alert();
        EXPECT_EQ(alert->title(), "Oops!");
        EXPECT_EQ(alert->message(), "Some error occurred, Please try again.");
        EXPECT_EQ(app.driver.alertActionTitles(), std::vector<std::string> { "OK" });
        EXPECT_TRUE(page->myWebView->loads().empty()) << "an error page is no report";
        EXPECT_FALSE(page->myActivityIndicator->isAnimating());
        // Besides being checked, closing the page frees the tab for the next case's open.
        ASSERT_TRUE(app.driver.tapAlertAction("OK"));
        app.shell.clock.runUntilIdle();
        EXPECT_EQ(app.tab(0)->presentedViewController(), nullptr) << "OK closes the page";
    }
}

TEST_F(ReportPageScreenTest, aPageThatExpectsNoPdfShowsAnyAcceptedReply)
{
    app.shell.replies.push_back(typedReply(200, "text/html; charset=utf-8", "<p>Report</p>"));
    auto page = open(/*isPdf=*/false);
    ASSERT_TRUE(app.shell.runUntil([&] { return !page->myWebView->loads().empty(); }));
    // The header is split in two for the web view: "text/html" becomes the type and "utf-8" the
    // encoding, without the "charset=" part.
    EXPECT_EQ(page->myWebView->loads().back().mimeType, "text/html");
    EXPECT_EQ(page->myWebView->loads().back().textEncodingName, "utf-8");
    EXPECT_EQ(app.driver.alert(), nullptr);
}

TEST_F(ReportPageScreenTest, anExpiredTokenIsRefreshedAndTheReportAskedAgain)
{
    // Answers by what is asked and not by position. The first report request does not carry the
    // fresh token and gets 401, the token request yields "FRESH", and the repeated report request
    // then gets the PDF.
    app.shell.handler = [](net::FakeTransport::Recorded const& request) {
        if (request.url == test::tokenUrl())
            return test::tokenReply("FRESH", "R2");
        if (request.headers.value("Authorization") == "bearer FRESH")
            return typedReply(200, "application/pdf", pdfBytes);
        return typedReply(401, "application/json", R"({"error":"invalid_token"})");
    };
    auto page = open();
    ASSERT_TRUE(app.shell.runUntil([&] { return !page->myWebView->loads().empty(); }));
    auto sent = reportRequests();
    // The token request is filtered out, so two means the refused attempt and one retry.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].headers.value("Authorization"), "bearer FRESH");
    EXPECT_EQ(page->myWebView->loads().back().mimeType, "application/pdf");
}

TEST_F(ReportPageScreenTest, backClosesThePage)
{
    app.shell.replies.push_back(typedReply(200, "application/pdf", pdfBytes));
    open();
    ASSERT_TRUE(app.driver.tap("backButton"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.tab(0)->presentedViewController(), nullptr);
}

}
