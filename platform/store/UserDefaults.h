// UserDefaults.h - the persisted settings store (one owner-only JSON file per data folder).
#pragma once

#include "platform/json/DictFwd.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace store {

/// Stands in for the platform's user defaults: typed values by key, kept in memory and
/// written to "<folder>/UserDefaults.json" after `synchronize()`, as the platform's are, in the
/// background: the caller does not wait for the disk (`flush()` does, and so does destruction).
/// The file is replaced atomically and readable by its owner only, since it holds tokens.
/// Safe from any thread.
///
/// Reading rules follow the platform's: `string` gives the text of a string or a number and
/// nothing otherwise; `boolean`, `integer` and `number` give false or 0 for an absent or
/// unreadable value and read numbers and numeric text; `data`, `dictionary` and `array` give
/// nothing unless the value has that type. (`bool(forKey:)` and `double(forKey:)` are
/// `boolean` and `number` here, since C++ keeps those words.)
class UserDefaults {
public:
    using Data = std::vector<std::uint8_t>;

    /// The shared store of the process's data folder.
    static UserDefaults& standard();
    /// The shared store of `directory`; one instance per folder for the process's lifetime.
    static UserDefaults& forDirectory(std::string const& directory);
    /// Sets the folder of `standard()`, before its first use (the app's --data-dir).
    static void setDataDirectory(std::string directory);
    /// The folder of `standard()`: as set, or $XDG_DATA_HOME/plenwick (~/.local/share/plenwick).
    static std::string dataDirectory();

    /// A store of its own over `directory` (tests); creates the folder, mode 0700, if missing.
    explicit UserDefaults(std::string directory);
    ~UserDefaults();
    UserDefaults(UserDefaults const&) = delete;
    UserDefaults& operator=(UserDefaults const&) = delete;

    std::optional<Dict> object(std::string const& forKey) const;
    std::optional<std::string> string(std::string const& forKey) const;
    bool boolean(std::string const& forKey) const;
    long long integer(std::string const& forKey) const;
    double number(std::string const& forKey) const;
    std::optional<Data> data(std::string const& forKey) const;
    std::optional<Dict> dictionary(std::string const& forKey) const;
    std::optional<Dict> array(std::string const& forKey) const;

    void set(std::string const& value, std::string const& forKey);
    void set(char const* value, std::string const& forKey);
    void set(bool value, std::string const& forKey);
    void set(int value, std::string const& forKey);
    void set(long long value, std::string const& forKey);
    void set(double value, std::string const& forKey);
    void set(Data const& value, std::string const& forKey);
    /// Any JSON value; null removes the key, as setting nil does.
    void set(Dict const& value, std::string const& forKey);
    void removeObject(std::string const& forKey);

    /// Hands pending changes to the store's writer, which puts them on disk in order; false when
    /// the last write failed (the values stay in memory and the next call tries again).
    bool synchronize();
    /// `synchronize()`, then waits until what it handed over is on disk; false when it is not.
    bool flush();
    /// Every key and value.
    Dict dictionaryRepresentation() const;
    std::string filePath() const { return filePath_; }

private:
    void load();
    void store(std::string const& key, Dict value);
    void markDirty();

    std::string filePath_;
    mutable std::mutex mutex_;
    std::unique_ptr<Dict> values_;
    bool isDirty_ = false;
    class Writer;
    std::unique_ptr<Writer> writer_;
};

}
