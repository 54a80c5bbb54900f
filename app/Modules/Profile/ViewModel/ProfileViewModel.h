// ProfileViewModel.h - the signed-in investor's profile as the profile tab shows it.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFolioCellViewModel.h"
#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Profile/ViewModel/AccountDetailsViewModel.h"
#include "app/Modules/Profile/ViewModel/BasicInfoViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Image;
}

namespace plenwick {

class FatcaViewModel;

/// Keeps the display values of the last basic-profile replies: a reply fills the parts it holds
/// and leaves the others as they were. The mapped folios are the screen's to fill.
class ProfileViewModel : public std::enable_shared_from_this<ProfileViewModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    using UploadResponseBlock = std::function<void(bool success, std::optional<std::string> const& url, std::string const& message)>;

    std::optional<std::string> imageUrl;
    std::optional<BasicInfoViewModel> basicInfoViewModel;
    std::optional<AccountDetailsViewModel> accountDetailsViewModel;
    std::shared_ptr<FatcaViewModel> fatcaViewModel;
    std::vector<MappedFolioCellViewModel> folioDataSource;

    /// The reply's status and message on the main thread, shared with a replay of one.
    rx::Observable<StatusReply> basicInfo(std::shared_ptr<ProfileAPI> const& API);
    /// Uploads `image`; `responseBlock` gets the outcome with the new address, or the refusal's message.
    void updateProfileImage(std::shared_ptr<ProfileAPI> const& API, ui::Image const& image, UploadResponseBlock responseBlock);
};

}
