// SchemeListProtocol.h - how the scheme list hands the picked scheme back.
#pragma once

namespace plenwick {

struct SchemeModel;

/// Adopted by every page that opens the scheme list; told once, when a row is tapped.
class SchemeListProtocol {
public:
    virtual ~SchemeListProtocol();

    virtual void didSelectScheme(SchemeModel const& scheme) = 0;
};

}
