// UserDefaults.cpp - typed reads over a JSON object; data values are tagged hex text.
#include "platform/store/UserDefaults.h"

#include "platform/json/Dict.h"
#include "platform/store/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

namespace store {

namespace fs = std::filesystem;

namespace {

// A byte value is kept as {"$data": "<hex>"}; JSON has no bytes of its own.
constexpr char const* dataTag = "$data";

// Guards both the map of stores and configuredDataDirectory. It is not recursive, so dataDirectory
// has to let it go before forDirectory takes it.
std::mutex registryMutex;
std::string configuredDataDirectory;

std::map<std::string, std::unique_ptr<UserDefaults>>& registry()
{
    // The map owns the stores; its destruction at process exit runs their destructors, which
    // flush.
    static std::map<std::string, std::unique_ptr<UserDefaults>> stores;
    return stores;
}

bool isData(Dict const& value)
{
    // Exactly one member is required: {"$data": "00ff"} is bytes, while {"$data": "00ff", "n": 1}
    // stays an ordinary dictionary.
    return value.is_object() && value.size() == 1 && value.contains(dataTag) && value[dataTag].is_string();
}

std::string toHex(UserDefaults::Data const& bytes)
{
    static char const digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto byte : bytes) {
        // High half first: the byte 0xA5 becomes "a5", the order fromHex reads.
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::optional<UserDefaults::Data> fromHex(std::string const& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    UserDefaults::Data bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // The end is checked as well as the error, since "4g" parses as 4 and merely stops early.
        // One bad pair makes the whole text unreadable; an empty text gives empty bytes, not
        // nothing.
        if (error != std::errc() || end != text.data() + i + 2)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

/// A number read from the whole of a text, as the platform's numeric text reading does.
std::optional<double> numberFromText(std::string const& text)
{
    if (text.empty())
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12" passes, "12 px" stops before the end and is refused, and "inf" or "nan" parse but are
    // not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The common conversion behind boolean, integer and number. Null, arrays and objects give nothing,
// which each caller turns into its own default.
std::optional<double> numberOf(Dict const& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return numberFromText(value.get<std::string>());
    return std::nullopt;
}

}

/// Puts the store's snapshots on disk on a thread of its own, the newest only when several
/// wait: writing the file (two flushes to the disk) would otherwise hold up whoever saved a
/// setting, the app's launch among them.
class UserDefaults::Writer {
public:
    explicit Writer(UserDefaults& store)
        : store_(store)
    {
    }

    ~Writer()
    {
        {
            // The flag is set under the lock so that run cannot miss it between testing its
            // condition and going to sleep. The lock is released before the join because run needs
            // it to finish. A snapshot still pending is written first.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    // Called by synchronize with the store's mutex held, so the order of locks is store, then
    // writer. A snapshot holds the whole store, so replacing a waiting one loses nothing: of three
    // handed over during one slow write, only the third is written next.
    void write(std::string snapshot)
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(snapshot);
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
        // Both run and wait sleep on this one condition, so all sleepers are woken and each tests
        // its own.
        changed_.notify_all();
    }

    /// Waits until nothing waits to be written; whether the last write succeeded.
    bool wait()
    {
        std::unique_lock lock(mutex_);
        // An empty pending_ is not enough: run empties it before the file is written, and writing_
        // covers that gap. With no write ever asked for, this returns true at once.
        changed_.wait(lock, [this] { return !pending_ && !writing_; });
        return !failed_;
    }

    bool failed()
    {
        std::lock_guard lock(mutex_);
        return failed_;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || pending_; });
            if (!pending_)
                return; // stopping, with nothing left to write
            std::string snapshot = std::move(*pending_);
            // Moving the text out leaves the optional still holding a value; without the reset the
            // loop would take it for another snapshot.
            pending_.reset();
            writing_ = true;
            // The lock is dropped for the slow write so that write can accept newer snapshots
            // meanwhile. It must also be free for markDirty, which takes the store's mutex:
            // holding both in this order could deadlock with synchronize.
            lock.unlock();
            bool written = writeFileAtomically(store_.filePath_, snapshot);
            // Marked before writing_ is cleared, so whoever wakes from wait already finds the
            // store dirty; flush relies on this for its second attempt.
            if (!written)
                store_.markDirty(); // the next synchronize tries again
            lock.lock();
            writing_ = false;
            failed_ = !written;
            changed_.notify_all();
        }
    }

    UserDefaults& store_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;
    bool writing_ = false;
    bool failed_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

UserDefaults& UserDefaults::standard()
{
    // The folder is worked out on each call, so naming another folder after the first use makes
    // later calls give a different store.
    return forDirectory(dataDirectory());
}

UserDefaults& UserDefaults::forDirectory(std::string const& directory)
{
    // Held while the store is built and its file read, so two threads asking for the same new
    // folder get one instance.
    std::lock_guard lock(registryMutex);
    std::error_code error;
    // Resolves links and ".." so that different spellings of a folder share a key. If that fails,
    // the path is tidied as text only.
    auto normal = fs::weakly_canonical(fs::absolute(directory), error);
    if (error)
        normal = fs::absolute(directory).lexically_normal();
    if (normal.filename().empty())
        normal = normal.parent_path(); // "folder/" and "folder" are one folder
    auto key = normal.string();
    auto& slot = registry()[key];
    if (!slot)
        slot = std::make_unique<UserDefaults>(key);
    return *slot;
}

void UserDefaults::setDataDirectory(std::string directory)
{
    std::lock_guard lock(registryMutex);
    configuredDataDirectory = std::move(directory);
}

std::string UserDefaults::dataDirectory()
{
    {
        std::lock_guard lock(registryMutex);
        if (!configuredDataDirectory.empty())
            return configuredDataDirectory;
    }
    // A variable that is set but empty counts as absent. With no HOME either, the path starts from
    // the current directory.
    if (char const* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "plenwick").string();
    char const* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "plenwick").string();
}

UserDefaults::UserDefaults(std::string directory)
    : values_(std::make_unique<Dict>(Dict::object()))
{
    fs::path folder(directory);
    std::error_code error;
    // Only a folder created here has its permissions set; one that already exists keeps its own.
    if (!fs::exists(folder, error)) {
        fs::create_directories(folder, error);
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    filePath_ = (folder / "UserDefaults.json").string();
    load();
    // Made after filePath_ is settled: the writer's thread reads the path without a lock, which
    // holds because it is not changed after this.
    writer_ = std::make_unique<Writer>(*this);
}

UserDefaults::~UserDefaults()
{
    // Flushing first saves pending changes; ending the writer then joins its thread while the
    // mutex and path it uses still exist.
    flush();
    writer_.reset();
}

void UserDefaults::load()
{
    // A temporary file left by a crash before its rename is no newer truth: the renamed file is.
    removeStrayTemporaryFiles(filePath_);
    std::ifstream in(filePath_, std::ios::binary);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    // A missing file, bad JSON or a root that is not an object leaves the empty object from the
    // constructor, so values_ is an object in each case.
    if (auto parsed = dict::parse(text.str()); parsed && parsed->is_object())
        *values_ = std::move(*parsed);
}

std::optional<Dict> UserDefaults::object(std::string const& forKey) const
{
    std::lock_guard lock(mutex_);
    auto found = values_->find(forKey);
    if (found == values_->end())
        return std::nullopt;
    // A copy leaves the lock, so the typed readers built on this can examine it without holding
    // anything.
    return *found;
}

std::optional<std::string> UserDefaults::string(std::string const& forKey) const
{
    auto value = object(forKey);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return value->get<std::string>();
    if (value->is_boolean())
        return value->get<bool>() ? "1" : "0";
    if (value->is_number())
        return value->dump();
    return std::nullopt;
}

bool UserDefaults::boolean(std::string const& forKey) const
{
    auto value = object(forKey);
    if (!value)
        return false;
    if (value->is_string()) {
        auto text = value->get<std::string>();
        // Taking the character as unsigned keeps bytes above 127 within the range tolower accepts.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        if (text == "true" || text == "yes")
            return true;
    }
    // Other words, "no" and "false" among them, are not numbers and read as false; "2" reads as
    // true and "0" as false.
    auto number = numberOf(*value);
    return number && *number != 0;
}

long long UserDefaults::integer(std::string const& forKey) const
{
    auto value = object(forKey);
    if (!value)
        return 0;
    // Whole numbers skip the route through double, which is exact only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (value->is_number_integer())
        return value->get<long long>();
    auto number = numberOf(*value);
    // Out of range or unreadable reads as 0 rather than undefined behaviour.
    if (!number || *number >= 9.2e18 || *number <= -9.2e18)
        return 0;
    // The cast drops the fraction towards zero: "3.9" gives 3 and -3.9 gives -3.
    return static_cast<long long>(*number);
}

double UserDefaults::number(std::string const& forKey) const
{
    auto value = object(forKey);
    if (!value)
        return 0;
    return numberOf(*value).value_or(0);
}

std::optional<UserDefaults::Data> UserDefaults::data(std::string const& forKey) const
{
    auto value = object(forKey);
    if (!value || !isData(*value))
        return std::nullopt;
    return fromHex((*value)[dataTag].get<std::string>());
}

std::optional<Dict> UserDefaults::dictionary(std::string const& forKey) const
{
    auto value = object(forKey);
    // Tagged bytes are objects in the JSON, but a caller asking for a dictionary must not see them
    // as one.
    if (!value || !value->is_object() || isData(*value))
        return std::nullopt;
    return value;
}

std::optional<Dict> UserDefaults::array(std::string const& forKey) const
{
    auto value = object(forKey);
    if (!value || !value->is_array())
        return std::nullopt;
    return value;
}

// The setters and removeObject all end here. Only memory changes; nothing goes to the writer until
// synchronize or flush.
void UserDefaults::store(std::string const& key, Dict value)
{
    std::lock_guard lock(mutex_);
    if (value.is_null())
        values_->erase(key);
    else
        (*values_)[key] = std::move(value);
    isDirty_ = true;
}

void UserDefaults::set(std::string const& value, std::string const& forKey)
{
    store(forKey, Dict(value));
}

// Without this overload a string literal would pick the bool one, as a pointer converts to bool
// before it does to std::string. A null pointer removes the key.
void UserDefaults::set(char const* value, std::string const& forKey)
{
    store(forKey, value ? Dict(value) : Dict());
}

void UserDefaults::set(bool value, std::string const& forKey)
{
    store(forKey, Dict(value));
}

void UserDefaults::set(int value, std::string const& forKey)
{
    store(forKey, Dict(value));
}

void UserDefaults::set(long long value, std::string const& forKey)
{
    store(forKey, Dict(value));
}

void UserDefaults::set(double value, std::string const& forKey)
{
    store(forKey, Dict(value));
}

void UserDefaults::set(Data const& value, std::string const& forKey)
{
    // The bytes 0x01 0xFF are kept as {"$data": "01ff"}, the form isData looks for.
    store(forKey, Dict { { dataTag, toHex(value) } });
}

void UserDefaults::set(Dict const& value, std::string const& forKey)
{
    store(forKey, value);
}

void UserDefaults::removeObject(std::string const& forKey)
{
    store(forKey, Dict());
}

bool UserDefaults::synchronize()
{
    std::lock_guard lock(mutex_);
    if (isDirty_) {
        // The text is made under the lock, so it shows one moment of the store. The flag is
        // cleared at the handover, not when the write ends; a failed write sets it again.
        writer_->write(values_->dump());
        isDirty_ = false;
    }
    // This tells of the last write that ended, so the call that starts a retry can still give
    // false.
    return !writer_->failed();
}

bool UserDefaults::flush()
{
    // A write already under way may fail after synchronize looked: let it end first, so what it
    // leaves unwritten is written now rather than reported as this flush's failure.
    writer_->wait();
    synchronize();
    // Neither wait may run with mutex_ held: a failing write calls markDirty, which needs it, and
    // both threads would stop.
    return writer_->wait();
}

void UserDefaults::markDirty()
{
    std::lock_guard lock(mutex_);
    isDirty_ = true;
}

Dict UserDefaults::dictionaryRepresentation() const
{
    std::lock_guard lock(mutex_);
    return *values_;
}

}
