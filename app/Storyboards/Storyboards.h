// Storyboards.h - one registration function per storyboard, each in its own file.
#pragma once

#include <memory>

namespace ui {
class Storyboard;
class TableViewCell;
}

namespace plenwick {

void registerMainStoryboard();
void registerLoginAndRegistrationStoryboard();
void registerLeftMenuStoryboard();
void registerFolioStoryboard();
void registerTabBarStoryboard();
void registerProfileStoryboard();
/// The folio servicing scenes of the "Profile" storyboard.
void registerProfileFolioScenes(ui::Storyboard& board);
/// The folio sub-list rows, kept as nibs.
void registerFolioDetailCellNibs();
void registerDashboardStoryboard();
void registerTransactionsStoryboard();
void registerFabStoryboard();
void registerSwitchStoryboard();
void registerSTPStoryboard();
void registerRedemptionStoryboard();
void registerInstantRedeemStoryboard();
void registerSWPStoryboard();
void registerMyFolioStoryboard();
/// The folio row of the "MyFolio" storyboard, also the profile's folio tab.
std::shared_ptr<ui::TableViewCell> makeMyFolioTableViewCell(double width);
void registerPurchaseStoryboard();
/// The payment screens of the "Purchase" storyboard.
void registerPurchasePaymentScenes(ui::Storyboard& board);
void registerDTPStoryboard();
void registerPortfolioStoryboard();
void registerRolloverStoryboard();
void registerSavedItemsStoryboard();
void registerFlexIndexStoryboard();
void registerFavouritesStoryboard();
void registerSystematicCornerStoryboard();
void registerSIPStoryboard();
/// The instalment page of the "SIP" storyboard and the top-up form's nib.
void registerSIPInstallmentScenes(ui::Storyboard& board);
/// The review, confirmation and biller-instruction screens of the "SIP" storyboard.
void registerSIPEndScenes(ui::Storyboard& board);
/// The top-up of a running SIP and its review; also gives the plan list its top-up form.
void registerSIPTopUpScenes(ui::Storyboard& board);
void registerStatementsStoryboard();
void registerNotificationsStoryboard();
void registerUserPinStoryboard();
void registerChangeOfBankStoryboard();
void registerCommonStoryboard();
/// The review rows of the transaction flows, kept as nibs.
void registerReviewCellNibs();
void registerTwoFactorAuthenticationStoryboard();
void registerChangeDividendStoryboard();

}
