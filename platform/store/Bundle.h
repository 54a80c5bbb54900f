// Bundle.h - the app's bundle: its settings (information dictionary) and its resources.
#pragma once

#include "platform/json/DictFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace store {

/// Stands in for the platform's main bundle. The information dictionary is a JSON file
/// (config/bundle.json, or the app's --config FILE); resources are looked up by name and
/// extension in the folders named by its "ResourceDirectories" (relative to the file's
/// folder; "resources" when absent) and in any folder added later.
/// The main bundle is set up at start-up, before other threads read it.
class Bundle {
public:
    /// The app's bundle: the file given to `loadMain`, else $PLENWICK_CONFIG, else the source
    /// tree's config/bundle.json. An unreadable file gives a bundle without settings.
    static Bundle& main();
    /// Makes `path` the main bundle's settings (the app's --config option); false, and no
    /// change, when the file cannot be read as a JSON object.
    static bool loadMain(std::string const& path);
    /// The default settings file: $PLENWICK_CONFIG or the source tree's config/bundle.json.
    static std::string defaultPath();

    /// Reads a settings file; nothing when it is unreadable or no JSON object.
    static std::optional<Bundle> load(std::string const& path);

    /// A bundle without settings or resources.
    Bundle();
    /// Settings given in place (tests); resources relative to `directory`.
    Bundle(Dict const& infoDictionary, std::string directory);
    Bundle(Bundle const& other);
    Bundle& operator=(Bundle const& other);
    ~Bundle();

    Dict const& infoDictionary() const { return *info_; }
    /// A setting of any type (object(forInfoDictionaryKey:)); null when absent.
    Dict object(std::string const& forInfoDictionaryKey) const;
    /// A text setting; nothing when absent or of another type.
    std::optional<std::string> string(std::string const& forInfoDictionaryKey) const;
    /// Changes one setting (tests, and the app's command-line overrides).
    void setValue(Dict const& value, std::string const& forInfoDictionaryKey);

    /// The folder the settings file is in.
    std::string const& directory() const { return directory_; }
    std::vector<std::string> const& resourceDirectories() const { return resourceDirectories_; }
    /// Looks in `directory` too, after the folders already known.
    void addResourceDirectory(std::string directory);
    /// path(forResource:ofType:): the first existing "<name>.<extension>" among the resource
    /// folders. Nothing when absent, and for a name or extension that is empty or holds a
    /// slash, a backslash or "..", so that no lookup leaves the resource folders.
    std::optional<std::string> path(std::string const& forResource, std::string const& ofType) const;

private:
    std::unique_ptr<Dict> info_;
    std::string directory_;
    std::vector<std::string> resourceDirectories_;
};

}
