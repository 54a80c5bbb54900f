// SchemeFilterProtocol.h - how the scheme-type filter hands the chosen type back.
#pragma once

#include <string>

namespace plenwick {

/// Told when Apply is tapped, unless the filter's `onApplyFilter` is set (as the lists set it).
class SchemeFilterProtocol {
public:
    virtual ~SchemeFilterProtocol();

    virtual void didApplyFilter(std::string const& schemeType) = 0;
};

}
