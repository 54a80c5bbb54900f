/*
 * Turns page loads into records and delegate calls, with no network or rendering. The load
 * methods, reload, goBack and simulateNavigation all meet in navigate, which asks the delegate,
 * records the answer and, if allowed, updates the request, the loading flag and, when asked to,
 * the history. A load stays open until finishLoad, failLoad or stopLoading clears the flag.
 */
#include "platform/ui/WebView.h"

namespace ui {

WebViewDelegate::~WebViewDelegate() = default;

WebView::WebView()
    : WebView(Rect {})
{
}

WebView::WebView(Rect frame)
    : View(frame)
{
}

WebView::WebView(Coder const& coder)
    : View(coder)
{
}

WebView::~WebView() = default;

bool WebView::navigate(URLRequest const& request, WebViewNavigationType type, bool recordHistory)
{
    // The delegate may drop the last owner of this view while it answers, so no member is touched
    // once the weak pointer has expired. The view must be owned by a shared_ptr, or the navigation
    // goes unrecorded.
    auto weak = weak_from_this();
    auto keep = delegate.lock();
    bool allowed = !keep || keep->shouldStartLoadWith(*this, request, type);
    if (weak.expired())
        return allowed;
    navigations_.push_back({ request, type, allowed });
    noteDisplayChange();
    if (!allowed)
        return false;
    request_ = request;
    isLoading_ = true;
    if (recordHistory)
        history_.push_back(request);
    if (auto again = delegate.lock())
        again->webViewDidStartLoad(*this);
    return true;
}

void WebView::loadRequest(URLRequest request)
{
    loads_.push_back({ request, std::nullopt, {} });
    navigate(request, WebViewNavigationType::Other, /*recordHistory=*/true);
}

void WebView::loadHTMLString(std::string html, std::string baseURL)
{
    loads_.push_back({ URLRequest(baseURL.empty() ? "about:blank" : baseURL), std::move(html), baseURL });
    navigate(loads_.back().request, WebViewNavigationType::Other, /*recordHistory=*/true);
}

void WebView::load(std::string data, std::string mimeType, std::string textEncodingName, std::string baseURL)
{
    URLRequest request(baseURL.empty() ? "about:blank" : baseURL);
    loads_.push_back({ request, std::nullopt, std::move(baseURL), std::move(data), std::move(mimeType), std::move(textEncodingName) });
    navigate(request, WebViewNavigationType::Other, /*recordHistory=*/true);
}

WebView::Load const* WebView::shownData() const
{
    // Data counts as shown only while request_ equals the last load's request, so moving on to
    // another page gives null. The pointer goes into loads_ and holds only until the next load is
    // recorded.
    if (loads_.empty() || !loads_.back().data || request_ != loads_.back().request)
        return nullptr;
    return &loads_.back();
}

void WebView::reload()
{
    if (request_)
        navigate(*request_, WebViewNavigationType::Reload, /*recordHistory=*/false);
}

void WebView::stopLoading()
{
    isLoading_ = false;
    noteDisplayChange();
}

void WebView::goBack()
{
    if (!canGoBack())
        return;
    // The last entry is the page shown: from [A, B] this navigates to A and drops B only if
    // allowed. A copy is taken because the delegate may start loads that grow history_.
    URLRequest previous = history_[history_.size() - 2];
    if (navigate(previous, WebViewNavigationType::BackForward, /*recordHistory=*/false))
        history_.pop_back();
}

std::string WebView::stringByEvaluatingJavaScript(std::string const& from)
{
    scripts_.push_back(from);
    return {};
}

bool WebView::simulateNavigation(std::string const& url, WebViewNavigationType type, bool finish)
{
    auto weak = weak_from_this();
    bool allowed = navigate(URLRequest(url), type, /*recordHistory=*/true);
    if (allowed && finish && !weak.expired())
        finishLoad();
    return allowed;
}

void WebView::finishLoad(std::optional<std::string> mimeType)
{
    // The flag is cleared before the delegate is told, so the delegate sees a view no longer
    // loading.
    isLoading_ = false;
    // Data given with its MIME type is of that type, whatever the reporter assumed.
    if (auto const* shown = shownData())
        mimeType = shown->mimeType;
    mimeType_ = std::move(mimeType);
    noteDisplayChange();
    if (auto keep = delegate.lock())
        keep->webViewDidFinishLoad(*this);
}

void WebView::failLoad(std::string const& error)
{
    isLoading_ = false;
    noteDisplayChange();
    if (auto keep = delegate.lock())
        keep->didFailLoadWithError(*this, error);
}

}
