// SchemeFilterProtocol.h - how the scheme-type filter hands the chosen type back.
#pragma once

#include <string>

namespace plenwick {

/// Adopted by the lists that present the scheme-type filter; told when Apply is tapped.
class SchemeFilterProtocol {
public:
    virtual ~SchemeFilterProtocol();

    virtual void didApplyFilter(std::string const& schemeType) = 0;
};

}
