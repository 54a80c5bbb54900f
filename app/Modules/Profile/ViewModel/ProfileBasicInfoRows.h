// ProfileBasicInfoRows.h - the rows of the profile's basic-info tab.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct AccountDetailsViewModel;
struct BasicInfoViewModel;

/// A title with its value, or an edit entry whose button carries `tag` (1 basic info, 2 account
/// details) and `title`.
struct ProfileInfoRow {
    enum class Kind { titleValue, edit };
    Kind kind = Kind::titleValue;
    std::string title;
    std::string value;
    int tag = 0;

    bool operator==(ProfileInfoRow const&) const = default;
};

/// Four rows for each part present, basic information first: tax status, permanent address,
/// mobile, "  Edit Basic Info"; user ID, password (never shown), e-mail, "  Edit Account
/// Details". A row whose part is absent keeps its place with empty texts.
std::vector<ProfileInfoRow> profileBasicInfoRows(std::optional<BasicInfoViewModel> const& basicInfo,
    std::optional<AccountDetailsViewModel> const& accountDetails);

}
