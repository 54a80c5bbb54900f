// RUDDetailsViewModel.h - the folio and scheme whose unclaimed amounts the detail screen shows.
#pragma once

#include <optional>
#include <string>

namespace plenwick {

/// Set by the opener before the detail screen loads.
class RUDDetailsViewModel {
public:
    RUDDetailsViewModel();
    virtual ~RUDDetailsViewModel();

    std::optional<std::string> folioNumber;
    std::optional<std::string> schemeCode;

    virtual void setFolioDetails(std::optional<std::string> number, std::optional<std::string> code);
};

}
