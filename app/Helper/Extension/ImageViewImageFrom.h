// ImageViewImageFrom.h - a remote picture loaded into an image view.
#pragma once

#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <string>

namespace plenwick {

/// Loads the picture at `url` into `imageView` without token refresh. The common headers,
/// "Authorization" included, go only to an https address on the configured investor host, over
/// the pinned session; any other address is fetched with no headers of ours, over the default
/// session, so the investor's token never reaches another server.
///
/// The view is held weakly (it must be owned by a shared_ptr, as every view in a tree is): one
/// that is gone when the reply comes is left alone. Otherwise it shows the downloaded picture,
/// or none after a failure, an empty reply or bytes that are no image. `placeHolder` is not
/// shown: until the reply the view keeps what it showed. `completion` runs exactly once, on
/// the main thread (at once when offline, with nothing sent), whether the view still exists or not.
void imageFrom(ui::ImageView& imageView, std::string const& url, std::shared_ptr<ui::Image> const& placeHolder,
    std::function<void()> completion);

}
