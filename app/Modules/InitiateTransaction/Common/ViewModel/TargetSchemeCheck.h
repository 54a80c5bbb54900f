// TargetSchemeCheck.h - when a target page (switch, STP) asks its scheme's limits again.
#pragma once

#include <optional>
#include <string>

namespace plenwick {

/// A named target's limits are asked as it is taken, for the request's source; a page shown again
/// asks again where they never came (refused, say) or were asked for another source, so that what
/// keeps Next grey is said again and a target is never passed for a source it was not checked
/// against. Nothing is asked again while an ask is out.
class TargetSchemeCheck {
public:
    /// An ask goes out for the source scheme `source` in `folio`.
    void asking(std::optional<std::string> folio, std::optional<std::string> source)
    {
        folio_ = std::move(folio);
        source_ = std::move(source);
        out_ = true;
    }
    /// The current target's answer came.
    void answered() { out_ = false; }
    /// Whether the target's limits must be asked again: `validated` tells whether they came.
    bool needsAgain(bool validated, std::optional<std::string> const& folio, std::optional<std::string> const& source) const
    {
        return !out_ && (!validated || folio != folio_ || source != source_);
    }

private:
    std::optional<std::string> folio_;
    std::optional<std::string> source_;
    bool out_ = false;
};

}
