// WebView.h - a web page view that records what it would load.
#pragma once

#include "platform/ui/URLRequest.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class WebViewNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

/// The web view's delegate, with the platform's defaults. Methods named only after the sender
/// are named after their first argument label.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate();
    /// Asked before every navigation, the page's first load included; false cancels it.
    virtual bool shouldStartLoadWith(WebView&, URLRequest const&, WebViewNavigationType) { return true; }
    virtual void webViewDidStartLoad(WebView&) { }
    virtual void webViewDidFinishLoad(WebView&) { }
    virtual void didFailLoadWithError(WebView&, std::string const& /*error*/) { }
};

/// Stands in for the platform web view. Nothing is fetched or rendered: every load is recorded,
/// every navigation is put to the delegate first, and an allowed one starts loading
/// (webViewDidStartLoad). The load ends when the presenter or a test reports it with
/// finishLoad() or failLoad(); simulateNavigation() stands for the page moving on by itself
/// (a link, a redirect, a form post).
class WebView : public View {
public:
    /// One call of a load method.
    struct Load {
        URLRequest request;
        std::optional<std::string> htmlString; // for loadHTMLString
        std::string baseURL;
        std::optional<std::string> data {}; // for load(data, mimeType, ...)
        std::string mimeType {};
        std::string textEncodingName {};
    };
    /// One navigation put to the delegate.
    struct Navigation {
        URLRequest request;
        WebViewNavigationType type = WebViewNavigationType::Other;
        bool allowed = false;
    };

    WebView();
    explicit WebView(Rect frame);
    explicit WebView(Coder const& coder);
    ~WebView() override;

    /// Not owning: usually the screen that owns the web view.
    std::weak_ptr<WebViewDelegate> delegate;
    bool scalesPageToFit = false;

    /// Loads a request (a page, a form post, or a bundled file as a file URL).
    void loadRequest(URLRequest request);
    void loadHTMLString(std::string html, std::string baseURL = {});
    /// Shows bytes of a MIME type (a PDF, say) as a page at `baseURL` ("about:blank" when empty);
    /// a finished load of them reports that MIME type.
    void load(std::string data, std::string mimeType, std::string textEncodingName, std::string baseURL);
    /// The load shown (or loading) when it is data given with a MIME type; nothing otherwise.
    Load const* shownData() const;
    void reload();
    void stopLoading();
    bool canGoBack() const { return history_.size() > 1; }
    bool canGoForward() const { return false; }
    void goBack();
    /// Records the script; nothing runs it, so the result is empty.
    std::string stringByEvaluatingJavaScript(std::string const& from);

    /// The request of the page shown (or loading); nothing before the first allowed load.
    std::optional<URLRequest> const& request() const { return request_; }
    bool isLoading() const { return isLoading_; }
    std::vector<Load> const& loads() const { return loads_; }
    std::vector<Navigation> const& navigations() const { return navigations_; }
    std::vector<std::string> const& evaluatedScripts() const { return scripts_; }
    /// The MIME type reported with the last finished load, if any.
    std::optional<std::string> const& responseMIMEType() const { return mimeType_; }

    // Reported by the presenter or a test.
    /// The page moved to `url` by itself: asks the delegate, and if allowed starts the load and,
    /// with `finish`, finishes it. Returns whether the delegate allowed it.
    bool simulateNavigation(std::string const& url, WebViewNavigationType type = WebViewNavigationType::LinkClicked, bool finish = true);
    void finishLoad(std::optional<std::string> mimeType = "text/html");
    void failLoad(std::string const& error);

private:
    bool navigate(URLRequest const& request, WebViewNavigationType type, bool recordHistory);

    std::optional<URLRequest> request_;
    bool isLoading_ = false;
    std::vector<Load> loads_;
    std::vector<Navigation> navigations_;
    std::vector<URLRequest> history_;
    std::vector<std::string> scripts_;
    std::optional<std::string> mimeType_;
};

}
