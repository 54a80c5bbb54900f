// ScreenTestHelpers.h - what the profile's screen tests read back: requests sent and toasts shown.
#pragma once

#include "app/Modules/BaseDataController/EndPointUrlFwd.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/SignedInShell.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The requests sent to `endPoint`, in order.
inline std::vector<net::FakeTransport::Recorded> requestsTo(SignedInShell const& app, plenwick::EndPointUrl endPoint)
{
    std::vector<net::FakeTransport::Recorded> sent;
    for (auto const& request : app.shell.requests())
        if (request.url == dataUrl(endPoint))
            sent.push_back(request);
    return sent;
}

inline bool toastShown(SignedInShell const& app, std::string const& message)
{
    auto texts = app.driver.overlayTexts();
    return std::find(texts.begin(), texts.end(), message) != texts.end();
}

}
