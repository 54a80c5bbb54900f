// RegistrationDataController.h - the self-registration requests over the pipeline.
#pragma once

#include "app/Helper/Protocol/VerifyPan.h"
#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/LoginAndRegistration/DataController/CrouselAPI.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationAPI.h"

namespace plenwick {

/// Sends each request to the data API with the common headers taken when it is built (while
/// signed out, the client credential). Keeps no state: callers make one wherever they need it.
class RegistrationDataController final : public DataControllerProtocol, public CrouselAPI, public VerifyPan,
                                         public RegistrationAPI {
public:
    /// GETs "/carousel/images" with no parameters. The pictures are one model per element of
    /// the reply data's "imageUrls", in order (an element that is not text gives a model without
    /// a picture); none when the request failed or "imageUrls" is missing or not a list.
    rx::Observable<CrouselReply> getCarouselImages() override;
    /// POSTs {"panNumber": pan} as JSON to "/registration/verifyPan", the PAN as given; the
    /// reply's data is handed on as received, whatever the success flag.
    rx::Observable<VerifyPanReply> verifyPan(std::string const& pan) override;

    rx::Observable<KYCReply> verifyKYC(std::string const& pan, std::string const& dob) override;
    rx::Observable<RegistrationDataReply> checkUseridAvailibilty(std::string const& userId) override;
    rx::Observable<RegistrationDataReply> generateOTP(std::string const& registrationId, std::string const& pan,
        std::string const& userId, std::string const& password) override;
    rx::Observable<StatusReply> resendOTP(std::string const& pan) override;
    rx::Observable<StatusReply> verifyOTP(std::string const& registrationId, std::string const& pan,
        std::string const& otp) override;
    rx::Observable<RegistrationDataReply> generateUserId(Dict const& parameters) override;
    rx::Observable<VerifyFolioReply> verifyFolio(std::string const& bankAccountNo, std::string const& folioNo,
        std::string const& pan) override;

    /// The availability check's URL, without its query: the user ID is one encoded path segment.
    std::string userIdAvailabilityURL(std::string const& userId) const;
};

/// The carousel's pictures in a reply's data: none unless "imageUrls" is a list.
std::optional<std::vector<CrouselImageModel>> readCarouselImages(Dict const& data);

}
