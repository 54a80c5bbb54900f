// Web views through the presenter: what they show, navigations put to their delegate, and the
// pages of this machine's server fetched for the browser.
#include "presenter/Presenter.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/store/Bundle.h"
#include "platform/ui/URLRequest.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "presenter/WebPages.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// Lets the page go anywhere but to the "cancel" address, as a payment screen's delegate would.
class PaymentDelegate final : public ui::WebViewDelegate {
public:
    std::vector<std::string> asked;
    bool shouldStartLoadWith(ui::WebView&, ui::URLRequest const& request, ui::WebViewNavigationType) override
    {
        asked.push_back(request.url);
        return request.url.find("/cancel") == std::string::npos;
    }
};

struct WebScreen {
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    std::shared_ptr<ui::WebView> web = std::make_shared<ui::WebView>(ui::Rect { 0, 44, 375, 768 });
    std::shared_ptr<PaymentDelegate> delegate = std::make_shared<PaymentDelegate>();

    WebScreen()
    {
        auto controller = std::make_shared<ui::ViewController>();
        controller->view()->addSubview(web);
        web->delegate = delegate;
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
    }
};

Dict const& webViewOf(Dict const& screen) { return screen["layers"][0]["view"]["children"][0]; }

TEST(PresenterWebView, showsThePageAndPutsNavigationsToTheDelegate)
{
    test::ManualClockScope clock;
    WebScreen screen;
    screen.web->loadHTMLString("<a href='/done'>Pay</a>", "https://pay.example/");
    presenter::Presenter presenter(*screen.window);
    auto read = [&] { return dict::parse(presenter.handle("GET", "/api/screen", {}, "").body).value_or(Dict()); };
    auto act = [&](Dict action) { return dict::parse(presenter.handle("POST", "/api/action", {}, action.dump()).body).value_or(Dict()); };

    auto web = webViewOf(read());
    EXPECT_EQ(web["type"], "WebView");
    EXPECT_EQ(web["html"], "<a href='/done'>Pay</a>");
    EXPECT_EQ(web["baseURL"], "https://pay.example/");
    std::string id = web["id"];

    auto reply = act({ { "action", "webNavigate" }, { "view", id }, { "url", "https://pay.example/done" }, { "finish", false } });
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(webViewOf(reply["screen"])["url"], "https://pay.example/done");
    EXPECT_EQ(webViewOf(reply["screen"])["loading"], true);
    reply = act({ { "action", "webFinish" }, { "view", id } });
    EXPECT_EQ(webViewOf(reply["screen"])["loading"], false);

    // The delegate's refusal is the page's: nothing moves.
    reply = act({ { "action", "webNavigate" }, { "view", id }, { "url", "https://pay.example/cancel" }, { "type", "formSubmitted" } });
    EXPECT_EQ(reply["status"], "refused");
    EXPECT_EQ(webViewOf(reply["screen"])["url"], "https://pay.example/done");
    EXPECT_EQ(screen.delegate->asked.back(), "https://pay.example/cancel");
}

// A page of a server on this machine reaches the browser through the presenter, asked for as
// the web view asked (method and body); a page elsewhere is not fetched.
TEST(PresenterWebView, fetchesPagesOfThisMachineForTheBrowser)
{
    auto& queue = dispatch::MainQueue::main();
    queue.reset();
    queue.adoptCurrentThread();

    httplib::Server gateway;
    std::string posted;
    std::vector<std::string> credentials;
    gateway.Post("/payment/home", [&](httplib::Request const& request, httplib::Response& response) {
        posted = request.body;
        for (char const* name : { "Authorization", "Cookie" }) {
            if (request.has_header(name))
                credentials.push_back(name);
        }
        response.set_content("<html><head></head><body><a href='done'>Done</a></body></html>", "text/html");
    });
    int gatewayPort = gateway.bind_to_any_port("127.0.0.1");
    std::thread gatewayThread([&] { gateway.listen_after_bind(); });

    WebScreen screen;
    ui::URLRequest request("http://127.0.0.1:" + std::to_string(gatewayPort) + "/payment/home");
    request.httpMethod = "POST";
    request.httpBody = "amount=5000";
    request.allHTTPHeaderFields["Authorization"] = "Bearer investor-token";
    request.allHTTPHeaderFields["cookie"] = "session=1";
    screen.web->loadRequest(request);
    presenter::Presenter presenter(*screen.window, { .port = 0, .pageServerPort = gatewayPort });
    ASSERT_TRUE(presenter.start());

    std::string page;
    std::string policy;
    std::vector<int> elsewhere;
    std::thread client([&] {
        httplib::Client http("127.0.0.1", presenter.port());
        auto current = dict::parse(http.Get("/api/screen")->body).value_or(Dict());
        std::string id = webViewOf(current)["id"];
        if (auto reply = http.Get(("/api/webpage?view=" + id).c_str())) {
            page = reply->body;
            policy = reply->get_header_value("Content-Security-Policy");
        }
        // The same web view sent elsewhere, to another port of this machine, or to a port out
        // of range: not fetched.
        for (std::string url : { std::string("https://pay.example/x"), "http://127.0.0.1:" + std::to_string(presenter.port()) + "/api/screen",
                 std::string("http://localhost:99999999999999999999/x"), std::string("http://localhost:0/x") }) {
            http.Post("/api/action", Dict({ { "action", "webNavigate" }, { "view", id }, { "url", url } }).dump(), "application/json");
            if (auto reply = http.Get(("/api/webpage?view=" + id).c_str()))
                elsewhere.push_back(reply->status);
        }
        presenter.quit();
    });
    presenter.run();
    client.join();
    presenter.stop();
    gateway.stop();
    gatewayThread.join();

    EXPECT_EQ(posted, "amount=5000");
    EXPECT_NE(page.find("<base href=\"" + request.url + "\"><script>"), std::string::npos) << page;
    EXPECT_NE(page.find("postMessage"), std::string::npos) << "the capture script is in the page";
    EXPECT_EQ(policy.find("sandbox allow-scripts allow-forms"), 0u) << policy;
    EXPECT_NE(page.find("<a href='done'>Done</a>"), std::string::npos);
    EXPECT_TRUE(credentials.empty()) << credentials.front();
    EXPECT_EQ(elsewhere, (std::vector<int> { 404, 404, 404, 404 }));
}

// Bytes the app gave a web view with their MIME type (a report) are served as they are at the
// view's web-page address, and a finished load reports their type.
TEST(PresenterWebView, servesDataGivenWithItsMimeType)
{
    test::ManualClockScope clock;
    WebScreen screen;
    screen.web->load("%PDF-1.4 report", "application/pdf", "", "https://127.0.0.1:8443/api/v1/statement/exitLoad");
    presenter::Presenter presenter(*screen.window);
    auto web = webViewOf(dict::parse(presenter.handle("GET", "/api/screen", {}, "").body).value_or(Dict()));
    EXPECT_EQ(web["dataType"], "application/pdf");
    std::string id = web["id"];

    auto page = presenter.handle("GET", "/api/webpage", { { "view", id } }, "");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "application/pdf");
    EXPECT_EQ(page.body, "%PDF-1.4 report");

    presenter.handle("POST", "/api/action", {}, Dict({ { "action", "webFinish" }, { "view", id } }).dump());
    EXPECT_EQ(screen.web->responseMIMEType(), "application/pdf");
}

}

namespace {

// The main bundle with these resource folders, for as long as it lives.
struct MainBundleScope {
    store::Bundle saved = store::Bundle::main();
    explicit MainBundleScope(std::vector<std::string> const& folders)
    {
        Dict list = Dict::array();
        for (auto const& folder : folders)
            list.push_back(folder);
        store::Bundle::main() = store::Bundle(Dict { { "ResourceDirectories", list } }, "/");
    }
    ~MainBundleScope() { store::Bundle::main() = saved; }
};

}

// A file URL reaches only a page of the app's own, at that very path: no key, no other file of
// a resource folder, nothing outside them, and no page elsewhere that shares a bundled name.
TEST(PresenterWebView, servesOnlyTheAppsOwnPages)
{
    test::ManualClockScope clock;
    test::TemporaryFolder folder;
    namespace fs = std::filesystem;
    fs::create_directories(folder.path() / "resources/help");
    fs::create_directories(folder.path() / "certificate");
    fs::create_directories(folder.path() / "elsewhere");
    std::ofstream(folder / "resources/faq.html") << "<html><head></head><body>FAQ</body></html>";
    std::ofstream(folder / "resources/help/terms.htm") << "<p>Terms</p>";
    std::ofstream(folder / "resources/server-key.pem") << "-----BEGIN PRIVATE KEY-----";
    std::ofstream(folder / "certificate/plenwick-server.cer") << "DER";
    std::ofstream(folder / "elsewhere/faq.html") << "<p>not the app's</p>";
    fs::create_symlink(folder.path() / "resources/server-key.pem", folder.path() / "resources/key.html");
    fs::create_symlink(folder.path() / "elsewhere/faq.html", folder.path() / "resources/outside.html");
    MainBundleScope bundle({ folder / "resources", folder / "certificate" });

    WebScreen screen;
    presenter::Presenter presenter(*screen.window);
    auto id = dict::string(webViewOf(dict::parse(presenter.handle("GET", "/api/screen", {}, "").body).value_or(Dict())), "id").value_or("");
    std::string resources = folder / "resources";
    struct Case {
        std::string url;
        int status;
        std::string shows;
    };
    std::vector<Case> const cases = {
        { "file://" + resources + "/faq.html", 200, "FAQ" },
        { "file://" + resources + "/faq.html#top", 200, "FAQ" },
        { "file://" + resources + "/help/terms.htm", 200, "<p>Terms</p>" },
        { "file://" + resources + "/server-key.pem", 404, "" },
        { "file://" + (folder / "certificate/plenwick-server.cer"), 404, "" },
        { "file:///x/server-key.pem", 404, "" },
        { "file://" + (folder / "elsewhere/faq.html"), 404, "" },
        { "file://" + resources + "/../elsewhere/faq.html", 404, "" },
        { "file://" + resources + "/key.html", 404, "" },
        { "file://" + resources + "/outside.html", 404, "" },
        { "file://" + resources + "/terms.htm", 404, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.url);
        screen.web->loadRequest(ui::URLRequest(c.url));
        auto page = presenter.handle("GET", "/api/webpage", { { "view", id } }, "");
        EXPECT_EQ(page.status, c.status);
        if (c.status == 200) {
            EXPECT_NE(page.body.find(c.shows), std::string::npos) << page.body;
            EXPECT_NE(page.body.find("<base href=\"" + c.url + "\"><script>"), std::string::npos) << page.body;
        }
        EXPECT_EQ(page.body.find("PRIVATE KEY"), std::string::npos);
        EXPECT_EQ(page.body.find("not the app's"), std::string::npos);
    }
}

// A page gets its base and the capture script at the start of its head, wherever that is, and
// an address cannot close the base's attribute.
TEST(PresenterWebView, framesAPageWithAnEscapedBaseAndTheCaptureScript)
{
    struct Case {
        char const* why;
        std::string html;
        std::string base;
        std::string expected;
    };
    std::vector<Case> const cases = {
        { "after the head", "<!DOCTYPE html><HTML><Head lang=en><title>t</title>", "https://a/", "<!DOCTYPE html><HTML><Head lang=en><base href=\"https://a/\"><script>S</script><title>t</title>" },
        { "no head: after the html tag", "<html><body>x", "https://a/", "<html><base href=\"https://a/\"><script>S</script><body>x" },
        { "only a doctype: after it", "<!doctype html><p>x", "", "<!doctype html><script>S</script><p>x" },
        { "a fragment: at the start", "<p>x</p>", "", "<script>S</script><p>x</p>" },
        { "a header is no head", "<header>x</header>", "", "<script>S</script><header>x</header>" },
        { "an address that would close the attribute", "<head>", "https://a/\"><script>alert(1)</script>&'",
            "<head><base href=\"https://a/&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;&amp;&#39;\"><script>S</script>" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(presenter::framedPage(c.html, c.base, "S"), c.expected);
    }
}

// An HTML string comes through the presenter like any page: sandboxed, with the capture script
// and its base, and in the app's face and margins unless it styles itself.
TEST(PresenterWebView, servesHtmlStringsWithTheCaptureScript)
{
    test::ManualClockScope clock;
    WebScreen screen;
    screen.web->loadHTMLString("<a href='/done'>Pay</a>", "https://pay.example/");
    presenter::Presenter presenter(*screen.window);
    auto id = dict::string(webViewOf(dict::parse(presenter.handle("GET", "/api/screen", {}, "").body).value_or(Dict())), "id").value_or("");
    auto page = presenter.handle("GET", "/api/webpage", { { "view", id } }, "");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    EXPECT_EQ(page.body.find("<base href=\"https://pay.example/\"><script>"), 0u) << page.body;
    EXPECT_NE(page.body.find("webViewNavigation"), std::string::npos);
    EXPECT_NE(page.body.find("<a href='/done'>Pay</a>"), std::string::npos);
    auto style = page.body.find("<style>body { font-family: Roboto, sans-serif;");
    EXPECT_NE(style, std::string::npos) << page.body;
    EXPECT_LT(style, page.body.find("<a href")) << "before the page's own, which override it";
}
