/*
 * Checks a key-value store that keeps its values in memory and writes them to a JSON file in a
 * given folder. The tests set values, make the store write through synchronize(), flush() or its
 * destructor, and then open another store on the same folder to see what reached the disk. Disk
 * trouble is staged by removing the folder, by stopping a write just before its rename, or by
 * planting a broken file. Inner blocks matter throughout: they end one store, and so finish its
 * writing, before the next one reads.
 */
#include "platform/store/UserDefaults.h"

#include "platform/json/Dict.h"
#include "platform/store/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using store::UserDefaults;

// Gives an empty string for a file that cannot be opened. Binary mode keeps the bytes unchanged
// for the comparison.
static std::string contentsOf(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UserDefaults, readsEachValueByThePlatformsRules)
{
    test::TemporaryFolder folder;
    UserDefaults defaults(folder.path().string());
    defaults.set("hello", "text");
    defaults.set("42", "numericText");
    defaults.set("YES", "yesText");
    defaults.set(true, "flag");
    defaults.set(7, "count");
    defaults.set(2.75, "ratio");
    defaults.set(UserDefaults::Data { 0x00, 0xff, 0x10 }, "bytes");
    defaults.set(Dict { { "a", 1 } }, "dictionary");
    defaults.set(Dict::array({ 1, 2 }), "list");

    // One row per stored key, with the answer expected from each of the four scalar readers.
    struct Case {
        char const* key;
        std::optional<std::string> string;
        bool boolean;
        long long integer;
        double number;
    };
    // The readers convert rather than demand an exact type. "42" reads as 42 and as true, while
    // "YES" is true but has the integer 0. The ratio 2.75 is cut to 2, not rounded to 3. Bytes,
    // dictionaries and lists answer just as an absent key does: no string, false and zero.
    Case const cases[] = {
        { "absent", std::nullopt, false, 0, 0 },
        { "text", "hello", false, 0, 0 },
        { "numericText", "42", true, 42, 42 },
        { "yesText", "YES", true, 0, 0 },
        { "flag", "1", true, 1, 1 },
        { "count", "7", true, 7, 7 },
        { "ratio", "2.75", true, 2, 2.75 },
        { "bytes", std::nullopt, false, 0, 0 },
        { "dictionary", std::nullopt, false, 0, 0 },
        { "list", std::nullopt, false, 0, 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(defaults.string(c.key), c.string);
        EXPECT_EQ(defaults.boolean(c.key), c.boolean);
        EXPECT_EQ(defaults.integer(c.key), c.integer);
        EXPECT_DOUBLE_EQ(defaults.number(c.key), c.number);
    }

    EXPECT_EQ(defaults.data("bytes"), (UserDefaults::Data { 0x00, 0xff, 0x10 }));
    EXPECT_EQ(defaults.data("text"), std::nullopt);
    EXPECT_EQ(defaults.dictionary("dictionary"), (Dict { { "a", 1 } }));
    EXPECT_EQ(defaults.dictionary("bytes"), std::nullopt) << "bytes are no dictionary";
    EXPECT_EQ(defaults.array("list"), Dict::array({ 1, 2 }));
    EXPECT_EQ(defaults.array("dictionary"), std::nullopt);
}

TEST(UserDefaults, removingAKeyOrSettingNullForgetsIt)
{
    test::TemporaryFolder folder;
    UserDefaults defaults(folder.path().string());
    defaults.set(true, "PinState");
    defaults.set("x", "name");
    defaults.removeObject("PinState");
    // A default-made Dict is the null value, so this set() has the effect of removeObject().
    defaults.set(Dict(), "name");
    EXPECT_FALSE(defaults.boolean("PinState"));
    EXPECT_EQ(defaults.object("PinState"), std::nullopt);
    EXPECT_EQ(defaults.object("name"), std::nullopt);
}

TEST(UserDefaults, valuesSurviveARestartInAnOwnerOnlyFile)
{
    test::TemporaryFolder folder;
    auto dataFolder = folder / "data";
    {
        UserDefaults defaults(dataFolder);
        defaults.set("token-value", "access_token");
        defaults.set(UserDefaults::Data { 1, 2, 3 }, "bytes");
        EXPECT_TRUE(defaults.synchronize());
        defaults.set(true, "PinState"); // written by the destructor
    }
    // A new object, made after the first one was destroyed, so its values can come only from the
    // file.
    UserDefaults reopened(dataFolder);
    EXPECT_EQ(reopened.string("access_token"), "token-value");
    EXPECT_EQ(reopened.data("bytes"), (UserDefaults::Data { 1, 2, 3 }));
    EXPECT_TRUE(reopened.boolean("PinState"));

    // The word `struct` is needed because a function named stat hides the type.
    struct stat file {}, directory {};
    ASSERT_EQ(stat(reopened.filePath().c_str(), &file), 0);
    ASSERT_EQ(stat(dataFolder.c_str(), &directory), 0);
    // The mask drops the file type bits of st_mode. 0600 lets the owner read and write; the
    // folder's 0700 adds the owner's right to enter it.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(directory.st_mode & 0777, 0700u);
}

TEST(UserDefaults, aWriteThatFailsIsReportedAndMadeAgainByTheNextSynchronize)
{
    test::TemporaryFolder folder;
    auto dataFolder = folder / "data";
    UserDefaults defaults(dataFolder);
    fs::remove_all(dataFolder); // the disk refuses the file
    defaults.set("A1", "access_token");
    // synchronize() does not wait for the write it starts; it reports on writes already finished.
    EXPECT_TRUE(defaults.synchronize()) << "nothing failed yet: the write is under way";
    // flush() waits for the outcome, so here the failure first becomes visible.
    EXPECT_FALSE(defaults.flush());
    EXPECT_FALSE(defaults.synchronize()) << "reported until a write succeeds";
    EXPECT_EQ(defaults.string("access_token"), "A1") << "kept in memory";

    fs::create_directories(dataFolder);
    // No new set() is needed: the value whose write failed is still pending and goes out now that
    // the folder exists.
    EXPECT_TRUE(defaults.flush());
    EXPECT_EQ(UserDefaults(dataFolder).string("access_token"), "A1");
}

TEST(UserDefaults, aCrashBeforeTheRenameLeavesTheOldFileInForce)
{
    test::TemporaryFolder folder;
    std::string path;
    {
        UserDefaults defaults(folder.path().string());
        defaults.set("old", "access_token");
        ASSERT_TRUE(defaults.synchronize());
        path = defaults.filePath();
    }
    auto before = contentsOf(path);

    // The new content is written and flushed, then the process "dies" before the rename.
    EXPECT_FALSE(store::writeFileAtomically(path, R"({"access_token":"new"})", [] { return false; }));
    EXPECT_EQ(contentsOf(path), before);
    // Counts the folder's entries other than the settings file itself.
    auto strayFiles = [&] {
        int count = 0;
        for (auto const& entry : fs::directory_iterator(folder.path()))
            count += entry.path() != fs::path(path);
        return count;
    };
    // The half-finished write sits in the same folder under another name.
    EXPECT_EQ(strayFiles(), 1);

    UserDefaults restarted(folder.path().string());
    EXPECT_EQ(restarted.string("access_token"), "old");
    EXPECT_EQ(strayFiles(), 0) << "the next start clears what the crash left";
}

TEST(UserDefaults, anUnreadableFileStartsEmptyAndIsReplacedOnTheNextWrite)
{
    test::TemporaryFolder folder;
    // Breaks off after the colon, so it does not parse.
    std::ofstream(folder / "UserDefaults.json") << "{\"access_token\": ";
    {
        UserDefaults defaults(folder.path().string());
        EXPECT_EQ(defaults.string("access_token"), std::nullopt);
        defaults.set("fresh", "access_token");
    }
    EXPECT_EQ(UserDefaults(folder.path().string()).string("access_token"), "fresh");
}

TEST(UserDefaults, oneSharedStorePerFolder)
{
    test::TemporaryFolder folder;
    auto& first = UserDefaults::forDirectory(folder.path().string());
    // The added "." spells the same folder differently, so the lookup must compare normalised
    // paths. Comparing addresses shows that it is one object, not two with equal contents.
    auto& second = UserDefaults::forDirectory((folder.path() / "." ).string());
    EXPECT_EQ(&first, &second);
    test::TemporaryFolder other;
    EXPECT_NE(&first, &UserDefaults::forDirectory(other.path().string()));
}
