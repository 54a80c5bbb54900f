// LocalizationTable.h - English key to the text shown.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace store {

/// Stands in for the app's localisation strings table: a JSON object of key to text.
/// An absent entry gives the key itself, as the platform's lookup does.
class LocalizationTable {
public:
    /// The app's table: "Localizable.json" beside the main bundle's settings file, read on
    /// first use.
    static LocalizationTable& main();

    LocalizationTable() = default;
    /// Replaces the entries with those of a JSON file; false, and no change, when it cannot
    /// be read as an object. Entries that are not text are skipped.
    bool load(std::string const& path);
    /// Replaces the entries (tests).
    void setEntries(std::map<std::string, std::string> entries);

    std::string localizedString(std::string const& key) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> entries_;
};

/// The main table's text for `key`.
std::string localizedString(std::string const& key);

}
