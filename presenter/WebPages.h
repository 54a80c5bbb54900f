// WebPages.h - the pages web views show, made ready for a sandboxed frame of the presenter's page.
#pragma once

#include <optional>
#include <string>

namespace presenter {

/// The file a web view's file URL names, when it is a page of the app's own: an .html or .htm
/// file at that very path inside one of the main bundle's resource folders (links and symbolic
/// links followed, so nothing outside them is reached). Nothing for any other file.
std::optional<std::string> bundledPagePath(std::string const& fileURL);

/// `html` with, at the start of its head, a `<base>` of `baseURL` (none when empty), so that its
/// relative links resolve as in the web view, and `captureScript`, which tells the presenter's
/// page of the links and forms a person follows in it.
std::string framedPage(std::string html, std::string const& baseURL, std::string const& captureScript);

/// A page of the app's own (an HTML string it loaded, a bundled page) drawn in the app's face and
/// margins: a style sheet at the start of its head that the page's own styles override.
std::string appPage(std::string html);

/// `text` safe inside a double- or single-quoted HTML attribute.
std::string escapedAttribute(std::string const& text);

}
