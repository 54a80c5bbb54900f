#include "presenter/WebPages.h"

#include "platform/store/Bundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace presenter {

namespace fs = std::filesystem;

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isPageExtension(fs::path const& path)
{
    auto extension = lowered(path.extension().string());
    return extension == ".html" || extension == ".htm";
}

// Just after the opening tag `<name ...>` (case aside), or npos when the page has none.
size_t afterOpeningTag(std::string const& lowerPage, std::string const& name)
{
    std::string opening = "<" + name;
    for (size_t at = lowerPage.find(opening); at != std::string::npos; at = lowerPage.find(opening, at + 1)) {
        size_t next = at + opening.size();
        if (next < lowerPage.size() && (lowerPage[next] == '>' || std::isspace(static_cast<unsigned char>(lowerPage[next])))) {
            size_t close = lowerPage.find('>', next);
            return close == std::string::npos ? std::string::npos : close + 1;
        }
    }
    return std::string::npos;
}

// Where the head's first elements go: after <head>, else after <html>, else after the doctype
// (text before it would put the page in quirks mode), else at the start.
size_t headStart(std::string const& page)
{
    std::string lower = lowered(page);
    if (auto at = afterOpeningTag(lower, "head"); at != std::string::npos)
        return at;
    if (auto at = afterOpeningTag(lower, "html"); at != std::string::npos)
        return at;
    size_t start = lower.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && lower.compare(start, 9, "<!doctype") == 0) {
        size_t close = lower.find('>', start);
        return close == std::string::npos ? 0 : close + 1;
    }
    return 0;
}

}

std::optional<std::string> bundledPagePath(std::string const& fileURL)
{
    if (fileURL.rfind("file://", 0) != 0)
        return std::nullopt;
    std::string path = fileURL.substr(7);
    path = path.substr(0, path.find_first_of("?#"));
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    std::error_code error;
    fs::path file = fs::canonical(fs::path(path), error);
    // Both the name asked for and the file it leads to are pages: a link to a key is no page.
    if (error || !isPageExtension(path) || !isPageExtension(file) || !fs::is_regular_file(file, error))
        return std::nullopt;
    for (auto const& folder : store::Bundle::main().resourceDirectories()) {
        fs::path root = fs::canonical(fs::path(folder), error);
        if (error)
            continue;
        fs::path relative = file.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != ".." && *relative.begin() != ".")
            return file.string();
    }
    return std::nullopt;
}

std::string escapedAttribute(std::string const& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string appPage(std::string html)
{
    // As the bundled pages that style themselves: without it a page gets the browser's serif face
    // and 8-pt margins.
    constexpr char const* appStyle
        = "<style>body { font-family: Roboto, sans-serif; font-size: 14px; color: #333; margin: 16px; line-height: 1.5; }</style>";
    html.insert(headStart(html), appStyle);
    return html;
}

std::string framedPage(std::string html, std::string const& baseURL, std::string const& captureScript)
{
    std::string head;
    if (!baseURL.empty())
        head += "<base href=\"" + escapedAttribute(baseURL) + "\">";
    // Our own file, inlined: the frame's requests to the presenter are refused.
    head += "<script>" + captureScript + "</script>";
    html.insert(headStart(html), head);
    return html;
}

}
