// Every path of the investor API, letter for letter, in declaration order.
#include "app/Modules/BaseDataController/EndPointUrl.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace plenwick;

namespace {

struct Case {
    EndPointUrl endPoint;
    char const* path;
};

// The server's table of endpoints, as the server publishes it.
Case const serverTable[] = {
        { EndPointUrl::login, "/oauth/token" },
        { EndPointUrl::generateLoginOtp, "/login/otp/generate" },
        { EndPointUrl::resendLoginOtp, "/login/otp/resend" },
        { EndPointUrl::verifyPan, "/registration/verifyPan" },
        { EndPointUrl::verifyKYC, "/registration/verifyKYC" },
        { EndPointUrl::verifyFolio, "/registration/verify" },
        { EndPointUrl::checkUseridAvailibilty, "/registration/userId/availability" },
        { EndPointUrl::generateOTP, "/registration/otp/generate" },
        { EndPointUrl::resendOTP, "/registration/resendOTP" },
        { EndPointUrl::verifyOTP, "/registration/otp/verify" },
        { EndPointUrl::generateUserId, "/registration/generateUserId" },
        { EndPointUrl::forgotUserId, "/forgot/userid" },
        { EndPointUrl::forgotPassword, "/forgot/password" },
        { EndPointUrl::resetPasswordVerifyOtp, "/forgot/password/request/verify" },
        { EndPointUrl::resetPasswordRegenerateOtp, "/forgot/password/regenerate/otp" },
        { EndPointUrl::resetPassword, "/forgot/password/reset" },
        { EndPointUrl::userProfile, "/profile" },
        { EndPointUrl::logout, "/logout" },
        { EndPointUrl::getCarouselImages, "/carousel/images" },
        { EndPointUrl::mappedFolios, "/folio/getInvestorFolioMap" },
        { EndPointUrl::basicProfile, "/basicProfile" },
        { EndPointUrl::changePassword, "/change/password" },
        { EndPointUrl::changeEmail, "/profile/edit/email" },
        { EndPointUrl::changeMobile, "/profile/edit/mobile" },
        { EndPointUrl::profileResetVerifyOtp, "/profile/edit/verify/otp" },
        { EndPointUrl::profileResetRegenerateOtp, "/profile/edit/resend/otp" },
        { EndPointUrl::updateProfileImage, "/profile/upload/logo" },
        { EndPointUrl::profileFolioDetails, "/profile/folio/details" },
        { EndPointUrl::deleteFatca, "/profile/delete/fatca" },
        { EndPointUrl::taxStatus, "/folio/tax-status" },
        { EndPointUrl::folioOccupation, "/folio/occupation" },
        { EndPointUrl::folioIncomeSlab, "/folio/income-slab" },
        { EndPointUrl::savedFolio, "/folio/newInvestorFolio" },
        { EndPointUrl::createFolio, "/folio/createNewFolio" },
        { EndPointUrl::transactionsList, "/transaction/list" },
        { EndPointUrl::countryList, "/folio/country-list" },
        { EndPointUrl::addressType, "/folio/address-type" },
        { EndPointUrl::taxIdType, "/folio/taxId-type" },
        { EndPointUrl::bankList, "/folio/bank-list" },
        { EndPointUrl::accountType, "/folio/bank/account-type-list" },
        { EndPointUrl::payoutMechanism, "/folio/payout-mechanism" },
        { EndPointUrl::listEuin, "/getEuin" },
        { EndPointUrl::listActiveFolio, "/folio/active-list" },
        { EndPointUrl::switchEnabledSchemes, "/scheme/ALL" },
        { EndPointUrl::folioSchemes, "/folio/schemes" },
        { EndPointUrl::sourceSchemes, "/scheme" },
        { EndPointUrl::schemeValue, "/transaction/folio/scheme-value" },
        { EndPointUrl::switchSchemeValidation, "/schemeValidation" },
        { EndPointUrl::switchSaveTransaction, "/transaction/switch/save" },
        { EndPointUrl::switchApproveTransaction, "/transaction/switch/approve" },
        { EndPointUrl::redemptionSaveTransaction, "/transaction/redemption/save" },
        { EndPointUrl::redemptionApproveTransaction, "/transaction/redemption/approve" },
        { EndPointUrl::instantRedeemApproveTransaction, "/transaction/instant/redemption/approve" },
        { EndPointUrl::schemeType, "/schemeType" },
        { EndPointUrl::schemebankList, "/folio/scheme/bankList" },
        { EndPointUrl::dashboardWidgets, "/dashboard/widgets/investor" },
        { EndPointUrl::investmentSnapshot, "/dashboard/widgets/investment" },
        { EndPointUrl::transactionSnapshot, "/transaction/snapshot" },
        { EndPointUrl::contributorChange, "/dashboard/contributorChange" },
        { EndPointUrl::saveSTPTransaction, "/transaction/stp/save" },
        { EndPointUrl::approveSTPTransaction, "/transaction/stp/approve" },
        { EndPointUrl::saveSWPTransaction, "/transaction/swp/save" },
        { EndPointUrl::approveSWPTransaction, "/transaction/swp/approve" },
        { EndPointUrl::saveSIPTransaction, "/transaction/sip/save" },
        { EndPointUrl::exstingTopUpSIPTransaction, "/transaction/existing/sip/topup/approve" },
        { EndPointUrl::approveSIPTransaction, "/transaction/sip/approve" },
        { EndPointUrl::saveFlexIndexTransaction, "/transaction/flex-index/save" },
        { EndPointUrl::approveFlexIndexTransaction, "/transaction/flex-index/registration" },
        { EndPointUrl::folioList, "/folio/list" },
        { EndPointUrl::constantData, "/folio/portfolio/constantData" },
        { EndPointUrl::portfolio, "/folio/portfolio" },
        { EndPointUrl::savePurchaseTransaction, "/transaction/purchase/save" },
        { EndPointUrl::approvePurchaseTransaction, "/transaction/purchase/approve" },
        { EndPointUrl::saveDTPTransaction, "/transaction/dtp/save" },
        { EndPointUrl::approveDTPTransaction, "/transaction/dtp/approve" },
        { EndPointUrl::markFavouriteTransaction, "/makeFavouriteTransaction" },
        { EndPointUrl::rolloverApplicable, "/rollover/applicable" },
        { EndPointUrl::createRollover, "/rollover/create" },
        { EndPointUrl::getRollovers, "/rollover/get/all" },
        { EndPointUrl::bankListForPayment, "/bank/list" },
        { EndPointUrl::unsavedFolio, "/folio/unsaved" },
        { EndPointUrl::savedTransaction, "/transaction/saved/get/all" },
        { EndPointUrl::flexIndexValidation, "/validation/flexIndex" },
        { EndPointUrl::deleteSavedTransaction, "/delete" },
        { EndPointUrl::favouritesList, "/transaction/favourite/get/all" },
        { EndPointUrl::deleteFavourite, "/deleteFavouriteTransaction" },
        { EndPointUrl::otmBankList, "/folio/otm" },
        { EndPointUrl::systematicCornerList, "/portfolio/systematic-corner" },
        { EndPointUrl::transactionCancel, "/transaction/cancel" },
        { EndPointUrl::transactionInfo, "/transaction/saved" },
        { EndPointUrl::accountStatement, "/statement/accountStatement" },
        { EndPointUrl::capitalGain, "/statement/capitalGain" },
        { EndPointUrl::balanceConfirmation, "/statement/balanceConfirmation" },
        { EndPointUrl::dividendStatement, "/statement/dividend" },
        { EndPointUrl::exitLoad, "/statement/exitLoad" },
        { EndPointUrl::unlockUser, "/unlock/userid/request" },
        { EndPointUrl::unlockUserResendOtp, "/unlock/resend/otp" },
        { EndPointUrl::unlockUserVerifyOtp, "/unlock/verify/otp" },
        { EndPointUrl::notifications, "/notification/latest" },
        { EndPointUrl::unclaimedFolio, "/folio/unclaimed/info" },
        { EndPointUrl::saveFolio, "/folio/saveFolio" },
        { EndPointUrl::saveUserPin, "/user/save" },
        { EndPointUrl::validatePin, "/user/authenticate/" },
        { EndPointUrl::forgetFolio, "/folio/forgot/otp-request" },
        { EndPointUrl::forgetFolioVerifyOtp, "/folio/forgot/otp/verify" },
        { EndPointUrl::forgetFolioRegenerateOtp, "/folio/forgot/otp-request/resend" },
        { EndPointUrl::checkVirtualAddress, "/upi/check/virtualAddress" },
        { EndPointUrl::folioFatca, "/profile/get/fatca/status" },
        { EndPointUrl::folioKyc, "/profile/get/supplementaryKYC/status" },
        { EndPointUrl::changeFolioEmail, "/profile/folio/edit/email" },
        { EndPointUrl::changeFolioMobile, "/profile/folio/edit/mobile" },
        { EndPointUrl::profileFolioResetVerifyOtp, "/profile/folio/edit/verify/otp" },
        { EndPointUrl::profileFolioResetRegenerateOtp, "/profile/folio/edit/resend/otp" },
        { EndPointUrl::completeFatcaDetails, "/profile/get/fatca/complete/details" },
        { EndPointUrl::getSavedFolio, "/folio/getSavedFolio" },
        { EndPointUrl::chequeLeafForFolio, "/bankDetails/chequeLeaf/upload" },
        { EndPointUrl::chequeLeaf, "/folio/bankDetails/chequeLeaf/upload" },
        { EndPointUrl::kycUpdate, "/profile/supplementaryKYC/update" },
        { EndPointUrl::ifscUpdate, "/folio/bank/update/ifsc" },
        { EndPointUrl::payoutMechanismCobm, "/folio/payout-mechanism/cobm" },
        { EndPointUrl::updatePayoutMechanism, "/folio/bank/update/pay-mech" },
        { EndPointUrl::transactionSummary, "/transaction/summary" },
        { EndPointUrl::bankAccountNo, "/bank/account" },
        { EndPointUrl::recentSnapshot, "/transaction/recentSnapshot" },
        { EndPointUrl::previousTransaction, "/folio/status/previous/transaction" },
        { EndPointUrl::dataStatus, "/data/status" },
        { EndPointUrl::configDetails, "/mobile/config/details" },
        { EndPointUrl::systematicSummary, "/transaction/cancel/summary" },
        { EndPointUrl::twofaValidatePAN, "/2fa/validate/pan/approve" },
        { EndPointUrl::twoFactorAuth, "/investor/first/login" },
        { EndPointUrl::reinvestFolioList, "/folio/reinvest/folio/list" },
        { EndPointUrl::reinvestfolioSchemes, "/scheme/reinvest" },
        { EndPointUrl::transactionReinvest, "/transaction/reinvest" },
        { EndPointUrl::nonBusinessDays, "/nonBusinessDate" },
        { EndPointUrl::instantRedemption, "/instantRedemption" },
        { EndPointUrl::folioInstantRedemption, "/folio/active/instantRedemption" },
};

TEST(EndPointUrl, everyPathIsTheServersPathLetterForLetter)
{
    for (auto const& c : serverTable) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(endPointPath(c.endPoint), c.path);
        EXPECT_EQ(fromRawValue<EndPointUrl>(c.path), c.endPoint) << "a path names one case only";
    }
}

TEST(EndPointUrl, declaresTheServersEndpointsInItsOrderAndNoOthers)
{
    auto const& declared = RawValues<EndPointUrl>::table;
    ASSERT_EQ(std::size(declared), std::size(serverTable));
    std::set<std::string_view> paths;
    for (size_t index = 0; index < std::size(declared); ++index) {
        SCOPED_TRACE(index + 1);
        EXPECT_EQ(declared[index].first, serverTable[index].endPoint);
        EXPECT_EQ(static_cast<size_t>(declared[index].first), index);
        EXPECT_TRUE(declared[index].second.starts_with("/"));
        paths.insert(declared[index].second);
    }
    EXPECT_EQ(paths.size(), std::size(declared)) << "no two cases share a path";
}

}
