// SchemeCellViewModel.h - one row of the scheme list.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "platform/rx/Subjects.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Copies share one `schemeName` subject, as references to the platform's class would.
class SchemeCellViewModel {
public:
    explicit SchemeCellViewModel(SchemeModel modelObj);

    SchemeModel schemeModel;
    /// Starts with the scheme's name ("" when it has none).
    rx::BehaviorSubject<std::string> schemeName;

    /// The scheme's type, "" when missing.
    std::string schemeType() const;
    /// The scheme's code, "" when missing.
    std::string schemeCode() const;
};

/// The scheme of the first row whose code is exactly `schemeCode` (a row without a code has
/// the empty code); nothing when no row has it.
std::optional<SchemeModel> schemeWithCode(std::vector<SchemeCellViewModel> const& rows, std::string const& schemeCode);

}
