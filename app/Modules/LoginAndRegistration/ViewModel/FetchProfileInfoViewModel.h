// FetchProfileInfoViewModel.h - the profile fetch that ends every sign-in, and what it decides.
#pragma once

#include "app/Helper/Enums/InvestorType.h"
#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace plenwick {

class LoginAPI;

/// Success flag and message of a profile fetch.
using ProfileInfoReply = std::tuple<bool, std::string>;

/// Fetches the signed-in investor's profile and keeps it. A fetched profile becomes the run's
/// shared profile, and its name the stored "InvestorName"; a refused fetch changes neither.
class FetchProfileInfoViewModel {
public:
    FetchProfileInfoViewModel();
    ~FetchProfileInfoViewModel();

    /// The fetched profile; none until a fetch brings one.
    std::optional<InvestorProfileModel> investorProfileModel;

    /// The profile's first name, or "".
    std::string firstName() const;
    /// The localised "Welcome", a blank, and the stored "InvestorName" (an earlier fetch's).
    std::string fullNameWithWelcome() const;
    /// Sends the profile request with the body {"": ""}; the reply comes on the main queue,
    /// shared with replay 1, after the profile and the name are kept. Never an error. The
    /// stream refers to this view model, which must outlive its subscriptions.
    rx::Observable<ProfileInfoReply> profileInfo(std::shared_ptr<LoginAPI> const& api);
    /// A present text trimmed and followed by one blank; "" for none.
    static std::string textWithSpace(std::optional<std::string> const& str);
    /// Whether this is the first sign-in (true when the profile does not say) and the investor
    /// type: a type the routing does not know counts as `none`.
    std::pair<bool, InvestorType> profileResponse() const;
};

}
