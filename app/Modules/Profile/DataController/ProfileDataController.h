// ProfileDataController.h - every request of the profile and folio-servicing screens.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/Profile/DataController/FatcaAPI.h"
#include "app/Modules/Profile/DataController/FolioDetail.h"
#include "app/Modules/Profile/DataController/ProfileAPI.h"

namespace plenwick {

/// Holds nothing between calls; each request is sent when its stream is subscribed. Request
/// bodies are JSON objects of texts; the GET requests carry no query and no body.
class ProfileDataController final : public DataControllerProtocol, public ProfileAPI, public FatcaAPI, public FolioDetail {
public:
    rx::Observable<ProfileReply> basicProfile() override;
    rx::Observable<ProfileDataReply> changeEmail(std::string const& email, std::string const& pan) override;
    rx::Observable<ProfileDataReply> changeMobile(std::string const& phone, std::string const& pan) override;
    rx::Observable<StatusReply> changePassword(std::string const& oldPassword, std::string const& newPassword) override;
    rx::Observable<StatusReply> resetVerifyOtp(std::string const& otp) override;
    rx::Observable<StatusReply> resetRegenerateOtp() override;
    void updateImage(ui::Image const& image, ImageResponseBlock responseBlock) override;

    rx::Observable<Reply<Dict>> deleteFatca(Dict const& parameters) override;

    rx::Observable<Reply<Dict>> folioKyc(std::string const& folioNumber) override;
    rx::Observable<Reply<Dict>> folioFatca(std::string const& folioNumber) override;
    rx::Observable<Reply<Dict>> changeFolioEmail(std::string const& email, std::string const& pan,
        std::string const& folioNumber) override;
    rx::Observable<Reply<Dict>> changeFolioMobile(std::string const& phone, std::string const& pan,
        std::string const& folioNumber) override;
    rx::Observable<StatusReply> resetFolioVerifyOtp(std::string const& otp, std::string const& folioNumber) override;
    rx::Observable<StatusReply> resetFolioRegenerateOtp(std::string const& folioNumber) override;
    rx::Observable<CompleteFatcaReply> completeFatcaDetails(std::string const& folioNumber) override;
    rx::Observable<StatusReply> updateKYC(Dict const& parameters) override;
    rx::Observable<StatusReply> updateIFSCCode(Dict const& parameters) override;
    rx::Observable<PayoutMechanismReply> payoutMechanismList() override;
    rx::Observable<StatusReply> updatePayoutMechanism(Dict const& parameters) override;
    rx::Observable<FolioDetailReply> profileFolioDetails(std::string const& folioNumber) override;
};

/// The payload readers, pure functions of the reply's "data" (they run on the HTTP worker).
std::optional<Dict> readSupplementaryKycFlag(Dict const& data);
std::optional<std::vector<PayoutMechanismModel>> readPayoutMechanisms(Dict const& data);
/// The upload's outcome: "status" true with a text "logoUrl" in "data" is success; anything
/// else fails with the reply's message, or the generic one.
void readUploadReply(std::optional<Dict> const& body, ProfileAPI::ImageResponseBlock const& responseBlock);

}
