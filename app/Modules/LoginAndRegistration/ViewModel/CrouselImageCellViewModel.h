// CrouselImageCellViewModel.h - one page of the sign-in screens' carousel.
#pragma once

#include <string>

namespace plenwick {

/// The picture's address; empty when the server's record had none (the page stays blank).
struct CrouselImageCellViewModel {
    std::string imageUrl;

    bool operator==(CrouselImageCellViewModel const&) const = default;
};

}
