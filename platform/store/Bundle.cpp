// Bundle.cpp - settings file, resource folders, safe resource names.
#include "platform/store/Bundle.h"

#include "platform/json/Dict.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace store {

namespace fs = std::filesystem;

// Loads settings from a JSON object and finds resource files by name in an ordered list of
// folders. One shared bundle is created on first use and can later be overwritten in place.
// Relative resource folders are resolved against the settings file's folder when a bundle is
// constructed, so lookups only join a folder and a file name.
static bool isSafeResourcePart(std::string const& part)
{
    // Two dots are refused anywhere in a part, so "icon..large" fails as well as "../icon".
    return !part.empty() && part.find('/') == std::string::npos && part.find('\\') == std::string::npos
        && part.find("..") == std::string::npos && part.find('\0') == std::string::npos;
}

Bundle& Bundle::main()
{
    static Bundle bundle = load(defaultPath()).value_or(Bundle());
    return bundle;
}

bool Bundle::loadMain(std::string const& path)
{
    auto loaded = load(path);
    if (!loaded)
        return false;
    // Assigns into the existing object, so references already obtained from main() stay valid and
    // see the new settings.
    main() = *loaded;
    return true;
}

std::string Bundle::defaultPath()
{
    if (char const* path = std::getenv("PLENWICK_CONFIG"); path && *path)
        return path;
    return PW_CONFIG_DIR "/bundle.json";
}

std::optional<Bundle> Bundle::load(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    auto info = dict::parse(text.str());
    if (!info || !info->is_object())
        return std::nullopt;
    // Made absolute so that a later change of working directory does not matter:
    // "conf/bundle.json" read from /srv gives "/srv/conf".
    return Bundle(*info, fs::absolute(path).parent_path().string());
}

Bundle::Bundle()
    : info_(std::make_unique<Dict>(Dict::object()))
{
}

Bundle::Bundle(Dict const& infoDictionary, std::string directory)
    : info_(std::make_unique<Dict>(infoDictionary.is_object() ? infoDictionary : Dict::object()))
    , directory_(std::move(directory))
{
    auto folders = dict::array(*info_, "ResourceDirectories");
    // The default depends on the key being absent, so an explicitly empty list leaves the bundle
    // with no resource folders.
    if (!info_->contains("ResourceDirectories"))
        folders.push_back("resources");
    for (auto const& folder : folders) {
        // With directory "/srv/conf", "../assets" becomes "/srv/assets"; an absolute entry
        // replaces the directory altogether. Entries that are not text are skipped.
        if (folder.is_string())
            resourceDirectories_.push_back((fs::path(directory_) / folder.get<std::string>()).lexically_normal().string());
    }
}

Bundle::Bundle(Bundle const& other)
    : info_(std::make_unique<Dict>(*other.info_))
    , directory_(other.directory_)
    , resourceDirectories_(other.resourceDirectories_)
{
}

Bundle& Bundle::operator=(Bundle const& other)
{
    if (this != &other) {
        *info_ = *other.info_;
        directory_ = other.directory_;
        resourceDirectories_ = other.resourceDirectories_;
    }
    return *this;
}

Bundle::~Bundle() = default;

Dict Bundle::object(std::string const& forInfoDictionaryKey) const
{
    auto const* value = dict::member(*info_, forInfoDictionaryKey);
    return value ? *value : Dict();
}

std::optional<std::string> Bundle::string(std::string const& forInfoDictionaryKey) const
{
    return dict::string(*info_, forInfoDictionaryKey);
}

void Bundle::setValue(Dict const& value, std::string const& forInfoDictionaryKey)
{
    // A null value removes the key, so a later lookup finds it absent instead of stored as null.
    if (value.is_null())
        info_->erase(forInfoDictionaryKey);
    else
        (*info_)[forInfoDictionaryKey] = value;
}

void Bundle::addResourceDirectory(std::string directory)
{
    resourceDirectories_.push_back(std::move(directory));
}

std::optional<std::string> Bundle::path(std::string const& forResource, std::string const& ofType) const
{
    if (!isSafeResourcePart(forResource) || !isSafeResourcePart(ofType))
        return std::nullopt;
    auto fileName = forResource + "." + ofType;
    // Earlier folders win when several hold the same file name.
    for (auto const& folder : resourceDirectories_) {
        auto candidate = fs::path(folder) / fileName;
        // With an error code, a folder that cannot be examined counts as no match instead of
        // throwing.
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate.string();
    }
    return std::nullopt;
}

}
