// FavouritesListModel.h - the investor's favourite transactions, and the list's filter.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Each field is filled only from text.
struct FavouritesModel {
    std::optional<std::string> transactionId;
    std::optional<std::string> folioNumber;
    std::optional<std::string> transactionType; ///< the server's code, shown as sent
    std::optional<std::string> initiatedDate;
    std::optional<std::string> schemeName;

    static FavouritesModel fromDict(Dict const& dictValues);
    bool operator==(FavouritesModel const&) const = default;
};

struct FavouritesListModel {
    /// "result" when it is a list of objects; none otherwise.
    std::optional<std::vector<FavouritesModel>> favouritesModels;

    static FavouritesListModel fromDict(Dict const& dictValues);
    bool operator==(FavouritesListModel const&) const = default;
};

/// Dates as "dd-MMM-yyyy" text ("" is no bound); the type a server code or "ALL".
struct FavouriteFilterModel {
    std::optional<std::string> fromDate;
    std::optional<std::string> toDate;
    std::optional<std::string> transactionType;

    bool operator==(FavouriteFilterModel const&) const = default;
};

}
