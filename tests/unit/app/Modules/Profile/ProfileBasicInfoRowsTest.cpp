// The basic-info tab's display values and rows, and the edit row's report.
#include "app/CustomViews/BluishTextButton.h"
#include "app/Modules/Profile/Model/ProfileModel.h"
#include "app/Modules/Profile/View/Cells/ProfileEditTableViewCell.h"
#include "app/Modules/Profile/ViewModel/AccountDetailsViewModel.h"
#include "app/Modules/Profile/ViewModel/BasicInfoViewModel.h"
#include "app/Modules/Profile/ViewModel/ProfileBasicInfoRows.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

using Kind = ProfileInfoRow::Kind;

TEST(BasicInfoViewModelTest, absentValuesShowTheirPlaceholders)
{
    ProfileBasicInfoModel onlyName;
    onlyName.name = "Asha";
    BasicInfoViewModel shown(onlyName);
    EXPECT_EQ(shown.name, "Asha");
    EXPECT_EQ(shown.dob, "--/---/----");
    // The view model puts the status in parentheses without looking at whether there is one, so a
    // missing status leaves the bare pair.
    EXPECT_EQ(shown.kycStatus, "()");
    EXPECT_FALSE(shown.kycVerified);
    // The joined text is empty only if all four values are, so one comparison covers them.
    EXPECT_EQ(shown.taxStatus + shown.permanentAddress + shown.mobileNo + shown.panNumber, "");

    ProfileBasicInfoModel verified;
    verified.kycVerified = true;
    verified.kycStatus = "KYC Verified";
    verified.dob = "14-Mar-1986";
    EXPECT_EQ(BasicInfoViewModel(verified).kycStatus, "(KYC Verified)");
    EXPECT_EQ(BasicInfoViewModel(verified).dob, "14-Mar-1986");
    EXPECT_TRUE(BasicInfoViewModel(verified).kycVerified);
}

TEST(ProfileBasicInfoRowsTest, fourRowsForEachPartBasicInfoFirst)
{
    ProfileBasicInfoModel info;
    info.taxStatus = "Resident Individual";
    info.permanentAddress = "12, Lake View Road";
    info.mobileNo = "9876543210";
    AccountDetailsViewModel account { "asha@x.in", "demo.investor" };

    // The final number tells the two edit rows apart: 1 for the basic info, 2 for the account, and
    // 0 on plain rows. The edit cell's test below uses the same numbers as button tags. The
    // password row shows a fixed run of stars, because the account is built from an email and a
    // user ID alone.
    std::vector<ProfileInfoRow> const both {
        { Kind::titleValue, "Tax Status", "Resident Individual", 0 },
        { Kind::titleValue, "Permanent Address", "12, Lake View Road", 0 },
        { Kind::titleValue, "Mobile", "9876543210", 0 },
        { Kind::edit, "  Edit Basic Info", "", 1 },
        { Kind::titleValue, "User ID", "demo.investor", 0 },
        { Kind::titleValue, "Password", "*********", 0 },
        { Kind::titleValue, "Email ID", "asha@x.in", 0 },
        { Kind::edit, "  Edit Account Details", "", 2 },
    };
    EXPECT_EQ(profileBasicInfoRows(BasicInfoViewModel(info), account), both);

    auto withoutAccount = profileBasicInfoRows(BasicInfoViewModel(info), std::nullopt);
    // Without an account the list is exactly the first half, so the basic-info rows do not depend
    // on the account part.
    EXPECT_EQ(withoutAccount, std::vector<ProfileInfoRow>(both.begin(), both.begin() + 4));
    EXPECT_TRUE(profileBasicInfoRows(std::nullopt, std::nullopt).empty());

    auto onlyAccount = profileBasicInfoRows(std::nullopt, account);
    ASSERT_EQ(onlyAccount.size(), 4u) << "the basic-info rows keep their places, empty";
    EXPECT_EQ(onlyAccount[0], ProfileInfoRow {});
    EXPECT_EQ(onlyAccount[3].title, "  Edit Basic Info");
}

// Records what the cell reports for each tap: true for the basic info, false for the account
// details.
struct EditRecorder : ProfileEditCellProtocol {
    std::vector<bool> taps;
    void didTapEditButton(bool basicInfo) override { taps.push_back(basicInfo); }
};

TEST(ProfileEditTableViewCellTest, onlyTagOneIsTheBasicInfoEntry)
{
    ProfileEditTableViewCell cell;
    BluishTextButton button;
    cell.editButtonTapped(button); // no delegate: nothing
    // The test keeps its own reference, so the recorder lives until the taps have been compared.
    auto delegate = std::make_shared<EditRecorder>();
    cell.delegate = delegate;
    // Tag 1 reports true; 2 and 0 both report false. Every tag used for the basic-info row must
    // therefore stay 1, since other values count as the account entry.
    for (int tag : { 1, 2, 0 }) {
        button.tag = tag;
        cell.editButtonTapped(button);
    }
    EXPECT_EQ(delegate->taps, (std::vector<bool> { true, false, false }));
}

}
