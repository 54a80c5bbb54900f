/*
 * Fetches the investor's profile and answers questions about it. `profileInfo` is the step that
 * fills `investorProfileModel`; `firstName` and `profileResponse` read that member, so before a
 * successful fetch they give their defaults. `fullNameWithWelcome` relies on the stored name
 * instead and needs no fetch by this object.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/FetchProfileInfoViewModel.h"

#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginAPI.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

FetchProfileInfoViewModel::FetchProfileInfoViewModel() = default;
FetchProfileInfoViewModel::~FetchProfileInfoViewModel() = default;

std::string FetchProfileInfoViewModel::firstName() const
{
    if (!investorProfileModel)
        return "";
    return investorProfileModel->firstName.value_or("");
}

std::string FetchProfileInfoViewModel::fullNameWithWelcome() const
{
    return store::localizedString("Welcome") + " " + ZORVUserDefault::gateInvestorName();
}

std::string FetchProfileInfoViewModel::textWithSpace(std::optional<std::string> const& str)
{
    // The profile's name rule is the one home of this trimming: one part is a name of one part.
    InvestorProfileModel part;
    // With only the first name set, `name()` yields that one part: " Ann " becomes "Ann ", and
    // none gives an empty text.
    part.firstName = str;
    return InvestorProfileViewModel(part).name();
}

std::pair<bool, InvestorType> FetchProfileInfoViewModel::profileResponse() const
{
    // This default stands when no profile was fetched, so an unknown investor is treated as
    // signing in for the first time.
    bool isFirstTimeLogin = true;
    std::string type;
    if (investorProfileModel) {
        isFirstTimeLogin = investorProfileModel->firstTimeLogin.value_or(true);
        type = investorProfileModel->investorType.value_or("");
    }
    return { isFirstTimeLogin, fromRawValue<InvestorType>(type).value_or(InvestorType::none) };
}

rx::Observable<ProfileInfoReply> FetchProfileInfoViewModel::profileInfo(std::shared_ptr<LoginAPI> const& api)
{
    return api->userProfile(Dict { { "", "" } })
        .observeOn(rx::MainScheduler::instance)
        .map([this](UserProfileReply const& reply) -> ProfileInfoReply {
            auto const& [success, message, profile] = reply;
            if (!success)
                return { false, message };
            // A success without a profile clears the member but leaves the shared profile and the
            // stored name as they were.
            investorProfileModel = profile;
            if (profile) {
                ProfileSharedManager::shared().profileInvestorViewModel = InvestorProfileViewModel(*profile);
                // Each present part brings its own blank, so "Ann", none, "Lee" is handed over as
                // "Ann Lee " with a trailing blank.
                ZORVUserDefault::saveInvestorName(
                    textWithSpace(profile->firstName) + textWithSpace(profile->middleName) + textWithSpace(profile->lastName));
            }
            return { true, message };
        })
        .shareReplay(1);
}

}
