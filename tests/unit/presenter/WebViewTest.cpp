// Web views through the presenter: what they show, navigations put to their delegate, and the
// pages of this machine's server fetched for the browser.
#include "presenter/Presenter.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/ui/URLRequest.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>
#include <httplib.h>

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
    std::vector<int> elsewhere;
    std::thread client([&] {
        httplib::Client http("127.0.0.1", presenter.port());
        auto current = dict::parse(http.Get("/api/screen")->body).value_or(Dict());
        std::string id = webViewOf(current)["id"];
        if (auto reply = http.Get(("/api/webpage?view=" + id).c_str()))
            page = reply->body;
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
    EXPECT_NE(page.find("<base href=\"" + request.url + "\">"), std::string::npos) << page;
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
