// ProfileAPI.h - the signed-in investor's own profile: fetch, contact and password changes, picture.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Profile/Model/ProfileModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {
class Image;
}

namespace plenwick {

using ProfileReply = Reply<ProfileModel>;
/// A contact change's reply: the reply's "data" whenever there is one, also on a refusal.
using ProfileDataReply = Reply<Dict>;

/// Every operation yields one reply, then completes; none errors.
class ProfileAPI {
public:
    /// Success with the picture's address, or failure with the server's (or the pipeline's)
    /// message. Called once, on the main thread.
    using ImageResponseBlock
        = std::function<void(bool success, std::optional<std::string> const& logoUrl, std::string const& message)>;

    virtual ~ProfileAPI();
    virtual rx::Observable<ProfileReply> basicProfile() = 0;
    virtual rx::Observable<ProfileDataReply> changeEmail(std::string const& email, std::string const& pan) = 0;
    virtual rx::Observable<ProfileDataReply> changeMobile(std::string const& phone, std::string const& pan) = 0;
    /// Not sent when either password cannot be encrypted: a failure with the generic message.
    virtual rx::Observable<StatusReply> changePassword(std::string const& oldPassword, std::string const& newPassword) = 0;
    virtual rx::Observable<StatusReply> resetVerifyOtp(std::string const& otp) = 0;
    virtual rx::Observable<StatusReply> resetRegenerateOtp() = 0;
    virtual void updateImage(ui::Image const& image, ImageResponseBlock responseBlock) = 0;
};

}
