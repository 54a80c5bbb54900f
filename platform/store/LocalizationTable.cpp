// LocalizationTable.cpp - a key/text map loaded from JSON.
#include "platform/store/LocalizationTable.h"

#include "platform/json/Dict.h"
#include "platform/store/Bundle.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace store {

LocalizationTable& LocalizationTable::main()
{
    // A function-local static is set up once even if several threads make the first call, so the
    // file is read a single time. The result of load is not looked at: without a readable file the
    // table stays empty and a lookup gives back its key.
    static LocalizationTable* table = [] {
        auto* created = new LocalizationTable(); // lives as long as the process; read at exit too
        created->load((std::filesystem::path(Bundle::main().directory()) / "Localizable.json").string());
        return created;
    }();
    return *table;
}

bool LocalizationTable::load(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = dict::parse(text.str());
    if (!parsed || !parsed->is_object())
        return false;
    // Collected apart from entries_, so the lock is held only for the exchange in setEntries and
    // no lookup sees a half-filled table.
    std::map<std::string, std::string> entries;
    for (auto const& [key, value] : parsed->items()) {
        if (value.is_string())
            entries[key] = value.get<std::string>();
    }
    setEntries(std::move(entries));
    return true;
}

void LocalizationTable::setEntries(std::map<std::string, std::string> entries)
{
    std::lock_guard lock(mutex_);
    entries_ = std::move(entries);
}

std::string LocalizationTable::localizedString(std::string const& key) const
{
    std::lock_guard lock(mutex_);
    auto found = entries_.find(key);
    // The text is returned as a copy made under the lock, so a later setEntries cannot pull it
    // from under the caller.
    return found == entries_.end() ? key : found->second;
}

std::string localizedString(std::string const& key)
{
    return LocalizationTable::main().localizedString(key);
}

}
