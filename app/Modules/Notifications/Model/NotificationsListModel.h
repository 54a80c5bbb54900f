// NotificationsListModel.h - the latest notifications of the investor.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Each field is filled only from text.
struct NotificationsModel {
    std::optional<std::string> identifier; ///< "id"
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> createdDate; ///< as the server wrote it

    static NotificationsModel fromDict(Dict const& dictValues);

    bool operator==(NotificationsModel const&) const = default;
};

struct NotificationsListModel {
    /// "notificationList" when it is a list of objects; none otherwise.
    std::optional<std::vector<NotificationsModel>> notificationListModelArray;

    static NotificationsListModel fromDict(Dict const& dictValues);

    bool operator==(NotificationsListModel const&) const = default;
};

}
