// TargetSchemeCheck.h - when a target page (switch, STP, flex index) asks its scheme's limits again.
#pragma once

#include "platform/rx/Observable.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace plenwick {

/// A named target's limits are asked as it is taken, for the request's source; a page shown again
/// asks again where they never came (refused, or the ask failed) or were asked for another source,
/// so that what keeps Next grey is said again and a target is never passed for a source it was not
/// checked against. Nothing is asked again while an ask is out.
class TargetSchemeCheck {
public:
    /// An ask goes out for the source scheme `source` in `folio`; its number goes to `settled`.
    unsigned asking(std::optional<std::string> folio, std::optional<std::string> source)
    {
        folio_ = std::move(folio);
        source_ = std::move(source);
        out_ = true;
        return ++asks_;
    }
    /// The ask numbered `ask` ended: answered, failed or ended without a reply. Only the latest
    /// ask's end clears the mark; an earlier one's leaves the latest out.
    void settled(unsigned ask)
    {
        if (ask == asks_)
            out_ = false;
    }
    /// Whether the target's limits must be asked again: `validated` tells whether they came.
    bool needsAgain(bool validated, std::optional<std::string> const& folio, std::optional<std::string> const& source) const
    {
        return !out_ && (!validated || folio != folio_ || source != source_);
    }

private:
    std::optional<std::string> folio_;
    std::optional<std::string> source_;
    unsigned asks_ = 0;
    bool out_ = false;
};

/// `ask` calling `settle` as it ends in any way: a reply, an error (a refresh that met an
/// outage, say) or completion without a reply.
template<class Reply>
rx::Observable<Reply> settlingAsk(rx::Observable<Reply> const& ask, std::function<void()> const& settle)
{
    return ask.doOn([settle](Reply const&) { settle(); }, [settle](std::exception_ptr) { settle(); }, settle);
}

}
