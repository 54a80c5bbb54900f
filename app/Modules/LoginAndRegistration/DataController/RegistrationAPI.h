// RegistrationAPI.h - the requests of the registration screens.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/LoginAndRegistration/Model/CreateUserModel.h"
#include "app/Modules/LoginAndRegistration/Model/RegistrationModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

/// The KYC check's reply: the model when the check succeeded with data.
using KYCReply = Reply<RegistrationModel>;
/// The folio check's reply: the model when the check succeeded with data.
using VerifyFolioReply = Reply<CreateUserModel>;
/// A reply whose data the caller reads itself ("userIdAvailableFlag", "userId", ...).
using RegistrationDataReply = Reply<Dict>;

/// Every operation returns a stream that sends its request when subscribed, delivers one
/// reply and completes; it never errors. A failure carries the pipeline's or the server's
/// message and no payload.
class RegistrationAPI {
public:
    virtual ~RegistrationAPI();

    /// The PAN is sent upper-cased.
    virtual rx::Observable<KYCReply> verifyKYC(std::string const& pan, std::string const& dob) = 0;
    /// The user ID travels twice: as the last path segment (encoded) and as the "userId" query item.
    virtual rx::Observable<RegistrationDataReply> checkUseridAvailibilty(std::string const& userId) = 0;
    /// The password goes as typed: the server takes it in clear here.
    virtual rx::Observable<RegistrationDataReply> generateOTP(std::string const& registrationId, std::string const& pan,
        std::string const& userId, std::string const& password) = 0;
    virtual rx::Observable<StatusReply> resendOTP(std::string const& pan) = 0;
    virtual rx::Observable<StatusReply> verifyOTP(std::string const& registrationId, std::string const& pan,
        std::string const& otp) = 0;
    /// Sends `parameters` unchanged ("dob", "emailId", "pan", "userName").
    virtual rx::Observable<RegistrationDataReply> generateUserId(Dict const& parameters) = 0;
    /// The PAN is sent upper-cased.
    virtual rx::Observable<VerifyFolioReply> verifyFolio(std::string const& bankAccountNo, std::string const& folioNo,
        std::string const& pan) = 0;
};

}
