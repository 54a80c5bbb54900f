/*
 * Sizes a web view around an optional bottom bar and fills it with the address its opener set, or
 * with a page bundled in the app. Layout and button wiring happen once in viewDidLoad, while
 * loading belongs to viewWillAppear. The web view reports back through its delegate calls, which
 * end the spinner.
 */
#include "app/Modules/LeftMenu/View/FAQsViewController.h"

#include "app/CustomViews/NavTitleLabel.h"
#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/LoginAndRegistration/View/ChatViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/Bundle.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/URLRequest.h"
#include "platform/ui/WebView.h"

namespace plenwick {

namespace {

constexpr double faqPageTimeout = 60;

}

FAQsViewController::FAQsViewController() = default;
FAQsViewController::~FAQsViewController() = default;

void FAQsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    headerLabel->setText(store::localizedString(headerTitle));
    webView->delegate = selfAs<ui::WebViewDelegate>();
    chatButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { chatWithUsAction(); });
    // The bar keeps its bottom edge and the web view is stretched to its new top. With a bar at y
    // 600, 60 high, the edge is 660: shown, it starts at 586; hidden, at 660. A page starting at y
    // 64 then gets 522 or 596.
    auto frame = bottomView->frame();
    double height = isHideBottomView ? 0 : bottomViewHeight;
    bottomView->setFrame({ frame.origin.x, frame.maxY() - height, frame.size.width, height });
    bottomView->setHidden(isHideBottomView);
    auto page = webView->frame();
    webView->setFrame({ page.origin.x, page.origin.y, page.size.width, bottomView->frame().minY() - page.origin.y });
}

void FAQsViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // Runs on each appearance, so the page is requested again whenever the screen comes back.
    if (urlString && formsURL(*urlString)) {
        webView->loadRequest(ui::URLRequest(*urlString, ui::URLRequestCachePolicy::UseProtocolCachePolicy, faqPageTimeout));
        return;
    }
    if (auto path = store::Bundle::main().path("faq", "html"))
        webView->loadRequest(ui::URLRequest("file://" + *path, ui::URLRequestCachePolicy::UseProtocolCachePolicy, faqPageTimeout));
}

void FAQsViewController::chatWithUsAction()
{
    auto* navigation = navigationController();
    if (!navigation)
        return;
    if (auto chat = instantiate<ChatViewController>(AppStoryboard::loginAndRegistration))
        navigation->present(chat, true);
}

void FAQsViewController::webViewDidFinishLoad(ui::WebView&)
{
    myActivityIndicator->stopAnimating();
}

void FAQsViewController::didFailLoadWithError(ui::WebView&, std::string const&)
{
    // A failed load must stop the spinner too, or it would turn on over an empty page.
    myActivityIndicator->stopAnimating();
}

void FAQsViewController::backButtonTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
