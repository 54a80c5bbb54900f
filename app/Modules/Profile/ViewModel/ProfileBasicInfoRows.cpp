/*
 * Lays out eight rows, basic information before account details, and then cuts the list from the
 * end to four for each part given.
 */
#include "app/Modules/Profile/ViewModel/ProfileBasicInfoRows.h"

#include "app/Modules/Profile/ViewModel/AccountDetailsViewModel.h"
#include "app/Modules/Profile/ViewModel/BasicInfoViewModel.h"

namespace plenwick {

// The value argument is evaluated before this check, so callers must guard their own pointer
// reads, as the conditionals below do.
static ProfileInfoRow row(bool present, char const* title, std::string const& value)
{
    if (!present)
        return {};
    return { ProfileInfoRow::Kind::titleValue, title, value, 0 };
}

std::vector<ProfileInfoRow> profileBasicInfoRows(std::optional<BasicInfoViewModel> const& basicInfo,
    std::optional<AccountDetailsViewModel> const& accountDetails)
{
    int count = (basicInfo ? 4 : 0) + (accountDetails ? 4 : 0);
    BasicInfoViewModel const* info = basicInfo ? &*basicInfo : nullptr;
    AccountDetailsViewModel const* account = accountDetails ? &*accountDetails : nullptr;
    std::vector<ProfileInfoRow> all {
        row(info, "Tax Status", info ? info->taxStatus : ""),
        row(info, "Permanent Address", info ? info->permanentAddress : ""),
        row(info, "Mobile", info ? info->mobileNo : ""),
        { ProfileInfoRow::Kind::edit, "", "", 1, },
        row(account, "User ID", account ? account->userId : ""),
        row(account, "Password", "*********"),
        row(account, "Email ID", account ? account->emailId : ""),
        { ProfileInfoRow::Kind::edit, "", "", 2 },
    };
    // The titles go in while all eight rows exist; after the resize, index 7 could be out of
    // range. With basic information alone, rows 4 to 7 are cut.
    all[3].title = "  Edit Basic Info";
    all[7].title = "  Edit Account Details";
    all.resize(static_cast<std::size_t>(count));
    return all;
}

}
