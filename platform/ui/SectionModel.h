// SectionModel.h - one section of rows (or items) for the reactive table and collection bindings.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

/// The rows of one section and the title of its header, if it has one.
template<class E>
struct SectionModel {
    std::optional<std::string> header;
    std::vector<E> items;

    bool operator==(SectionModel const&) const = default;
};

}
