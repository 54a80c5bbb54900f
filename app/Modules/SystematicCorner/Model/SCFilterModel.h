// SCFilterModel.h - the plan list's status filter and the rows of its sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// The status the plan list asks for ("status"; "ALL" when empty).
struct SCFilterModel {
    std::optional<std::string> statusType;

    bool operator==(SCFilterModel const&) const = default;
};

/// One row of the filter sheet: the text shown and the status it stands for.
struct SCFilterType {
    std::optional<std::string> name;
    std::optional<std::string> value;

    bool operator==(SCFilterType const&) const = default;
};

/// One section of the filter sheet.
struct SCFilterSection {
    std::optional<std::string> name;
    std::optional<std::vector<SCFilterType>> items;

    bool operator==(SCFilterSection const&) const = default;
};

}
