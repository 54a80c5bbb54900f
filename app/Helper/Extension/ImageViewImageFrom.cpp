/*
 * Starts a picture download and passes the result to an image view, adding the investor's headers
 * only when `takesCredentials` accepts the address.
 */
#include "app/Helper/Extension/ImageViewImageFrom.h"

#include "app/Modules/BaseDataController/BaseDataController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <optional>

namespace plenwick {

namespace {

// Credentials travel only encrypted, and only to the host the app is configured for.
bool takesCredentials(BaseDataController const& controller, std::string const& url)
{
    return url.starts_with("https://") && controller.isInvestorHost(url);
}

}

void imageFrom(ui::ImageView& imageView, std::string const& url, std::shared_ptr<ui::Image> const&,
    std::function<void()> completion)
{
    BaseDataController const controller;
    std::optional<HTTPHeaders> headers;
    if (takesCredentials(controller, url))
        headers = controller.headerParams();
    auto weakView = imageView.weakSelfAs<ui::ImageView>();
    controller.downloadImageRequest(url, headers,
        [weakView, completion = std::move(completion)](bool, std::shared_ptr<ui::Image> image) {
            if (auto view = weakView.lock())
                view->setImage(std::move(image));
            // Kept outside the view check, or a caller whose view has gone would wait for its
            // completion forever.
            if (completion)
                completion();
        });
}

}
