/*
 * Checks how settings, deployment secrets and translated texts are looked up, and what each gives
 * back when there is no usable entry. A bundle is loaded from a JSON file in a temporary folder,
 * or built straight from a dictionary, and then asked for text, raw values or resource paths.
 * Secrets go through the environment before the bundle, so those tests control the variables with
 * a scope object. One test differs: it reads the app's real settings file, so editing that file
 * can make it fail.
 */
#include "platform/store/Bundle.h"

#include "platform/json/Dict.h"
#include "platform/store/DeploymentSecrets.h"
#include "platform/store/LocalizationTable.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using store::Bundle;

namespace {

/// Sets an environment variable for one test and puts the old value back.
class EnvironmentScope {
public:
    // A null value removes the variable for the scope's lifetime, which keeps a setting on the
    // developer's machine from deciding the result.
    EnvironmentScope(char const* name, char const* value)
        : name_(name)
    {
        // The old value is copied into a string at once, because the pointer from getenv may no
        // longer be valid after setenv or unsetenv.
        if (char const* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentScope() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // scope; string literals do.
    char const* name_;
    // Empty means the variable was not set at all, which differs from being set to an empty
    // string; the destructor unsets it only in the first case.
    std::optional<std::string> old_;
};

}

TEST(Bundle, readsTextSettingsOnly)
{
    test::TemporaryFolder folder;
    std::ofstream(folder / "bundle.json") << R"({"Protocol": "https", "HostURI": 42, "CFBundleShortVersionString": "2.1.0"})";
    auto bundle = Bundle::load(folder / "bundle.json");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->string("Protocol"), "https");
    EXPECT_EQ(bundle->string("HostURI"), std::nullopt) << "a number is no text setting";
    // object() returns the value whatever its type, so the number that string() turns down is
    // still there.
    EXPECT_EQ(bundle->object("HostURI"), 42);
    EXPECT_EQ(bundle->string("CFBundleShortVersionString"), "2.1.0");
    EXPECT_EQ(bundle->string("CertificateName"), std::nullopt);

    bundle->setValue("localhost:9443", "HostURI");
    EXPECT_EQ(bundle->string("HostURI"), "localhost:9443");
}

// Three separate causes: no file, valid JSON whose top level is a list, and JSON that breaks off
// in the middle.
TEST(Bundle, aMissingOrMalformedFileIsNoBundle)
{
    test::TemporaryFolder folder;
    std::ofstream(folder / "list.json") << "[1, 2]";
    std::ofstream(folder / "broken.json") << "{\"Protocol\": ";
    EXPECT_FALSE(Bundle::load(folder / "absent.json"));
    EXPECT_FALSE(Bundle::load(folder / "list.json"));
    EXPECT_FALSE(Bundle::load(folder / "broken.json"));
}

TEST(Bundle, findsResourcesByNameAndExtensionWithoutLeavingItsFolders)
{
    test::TemporaryFolder folder;
    fs::create_directories(folder.path() / "config" / "resources");
    fs::create_directories(folder.path() / "certificates");
    // Both entries are relative to the folder of bundle.json, here config, so "../certificates"
    // leads to the sibling folder. The paths expected below carry no "..", so the lookup has to
    // normalise them.
    std::ofstream(folder / "config/bundle.json") << R"({"ResourceDirectories": ["resources", "../certificates"]})";
    std::ofstream(folder / "config/resources/faq.html") << "<html></html>";
    std::ofstream(folder / "certificates/server.cer") << "DER";
    // Lies one level above config/resources, so "../secret" with "txt" would hit a file that
    // exists; its refusal below cannot be put down to absence.
    std::ofstream(folder / "config/secret.txt") << "outside the resources";

    auto bundle = Bundle::load(folder / "config/bundle.json");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->path("faq", "html"), (folder.path() / "config" / "resources" / "faq.html").string());
    EXPECT_EQ(bundle->path("server", "cer"), (folder.path() / "certificates" / "server.cer").string());

    struct Case {
        char const* why;
        char const* name;
        char const* extension;
    };
    Case const refused[] = {
        { "absent file", "missing", "html" },
        { "empty name", "", "html" },
        { "empty extension", "faq", "" },
        { "parent folder", "../secret", "txt" },
        { "dots alone", "..", "txt" },
        { "slash in the name", "resources/faq", "html" },
        { "slash in the extension", "faq", "html/x" },
        { "backslash", "..\\secret", "txt" },
    };
    for (auto const& c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(bundle->path(c.name, c.extension), std::nullopt);
    }

    // The same file is found by its plain name once its folder is listed: the refusal concerned
    // the way out, not the file.
    bundle->addResourceDirectory((folder.path() / "config").string());
    EXPECT_TRUE(bundle->path("secret", "txt")) << "an added folder is searched too";
}

TEST(Bundle, theDefaultResourceFolderSitsBesideTheSettings)
{
    test::TemporaryFolder folder;
    fs::create_directories(folder.path() / "resources");
    std::ofstream(folder / "bundle.json") << "{}";
    std::ofstream(folder / "resources/page.html") << "x";
    EXPECT_TRUE(Bundle::load(folder / "bundle.json")->path("page", "html"));
}

TEST(Bundle, theAppsOwnSettingsHaveEveryPieceTheRequestsJoin)
{
    auto bundle = Bundle::load(Bundle::defaultPath());
    ASSERT_TRUE(bundle) << Bundle::defaultPath();
    for (char const* key : { "Protocol", "HostURI", "BaseEndPoint", "LoginEndPoint", "Api_version", "HomePath",
                             "CertificateName", "CFBundleShortVersionString" }) {
        // The loop goes on after a failure, so one run names each key that is absent or not text.
        SCOPED_TRACE(key);
        EXPECT_TRUE(bundle->string(key));
    }
}

TEST(DeploymentSecrets, theEnvironmentWinsOverTheSettings)
{
    // Built from a dictionary with an empty path, so no settings file is involved.
    Bundle bundle(Dict { { "ClientCredential", "from-settings" }, { "UserAgentPrefix", "Plenwick" } }, "");
    {
        EnvironmentScope unset("PLENWICK_CLIENT_CREDENTIAL", nullptr);
        EXPECT_EQ(store::deploymentSecret(store::DeploymentSecret::ClientCredential, bundle), "from-settings");
    }
    {
        EnvironmentScope set("PLENWICK_CLIENT_CREDENTIAL", "from-environment");
        EXPECT_EQ(store::deploymentSecret(store::DeploymentSecret::ClientCredential, bundle), "from-environment");
    }
    // The key is in neither the environment nor this bundle, and the answer is an empty string.
    EnvironmentScope unset("PLENWICK_SERVER_PUBLIC_KEY", nullptr);
    EXPECT_EQ(store::deploymentSecret(store::DeploymentSecret::ServerPublicKey, bundle), "");
}

TEST(LocalizationTable, anAbsentEntryGivesTheKey)
{
    test::TemporaryFolder folder;
    std::ofstream(folder / "Localizable.json") << R"({"Yes": "Ja", "Count": 3})";
    store::LocalizationTable table;
    ASSERT_TRUE(table.load(folder / "Localizable.json"));
    EXPECT_EQ(table.localizedString("Yes"), "Ja");
    EXPECT_EQ(table.localizedString("No"), "No");
    EXPECT_EQ(table.localizedString("Count"), "Count") << "an entry that is no text is skipped";

    // The table loaded earlier must not be cleared before the new file has been read successfully.
    EXPECT_FALSE(table.load(folder / "absent.json"));
    EXPECT_EQ(table.localizedString("Yes"), "Ja") << "a failed load keeps the table";
}
