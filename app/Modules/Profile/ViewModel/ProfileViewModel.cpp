/*
 * Fetches the basic profile into display values and uploads a new profile image. A profile reply
 * is split in two: its payload fills the members, and its status and message go on to the
 * subscribers.
 */
#include "app/Modules/Profile/ViewModel/ProfileViewModel.h"

#include "app/Modules/Profile/Model/ProfileModel.h"
#include "app/Modules/Profile/ViewModel/FatcaViewModel.h"

namespace plenwick {

rx::Observable<StatusReply> ProfileViewModel::basicInfo(std::shared_ptr<ProfileAPI> const& API)
{
    // The members are filled inside `map`, ahead of `shareReplay`, so they are up to date before
    // subscribers see the status, and one reply fills them once however many subscribe.
    return API->basicProfile()
        .observeOn(rx::MainScheduler::instance)
        .map([weak = weak_from_this()](ProfileReply const& reply) {
            // If the view model is gone, the filling is skipped but the status still goes out.
            auto self = weak.lock();
            if (self && reply.success && reply.payload) {
                auto const& model = *reply.payload;
                if (model.profileImageUrl)
                    self->imageUrl = model.profileImageUrl;
                if (model.basicInfo)
                    self->basicInfoViewModel.emplace(*model.basicInfo);
                if (model.accountDetail)
                    self->accountDetailsViewModel = AccountDetailsViewModel { model.accountDetail->emailId.value_or(""),
                        model.accountDetail->userId.value_or("") };
                if (model.fatca)
                    self->fatcaViewModel = std::make_shared<FatcaViewModel>(*model.fatca);
            }
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .shareReplay(1);
}

void ProfileViewModel::updateProfileImage(std::shared_ptr<ProfileAPI> const& API, ui::Image const& image,
    UploadResponseBlock responseBlock)
{
    API->updateImage(image,
        [responseBlock = std::move(responseBlock)](bool success, std::optional<std::string> const& logoUrl,
            std::string const& message) {
            // A success without an address is reported as a failure.
            if (responseBlock)
                responseBlock(success && logoUrl, logoUrl, message);
        });
}

}
