// NoRecordViewProtocol.h - how a list screen takes its no-record views away.
#pragma once

namespace plenwick {

/// Adopted by list screens (view controllers) that show a NoRecordView.
class NoRecordViewProtocol {
public:
    virtual ~NoRecordViewProtocol();

    /// Removes every NoRecordView among the direct subviews of the screen's view; other views,
    /// error views and no-record views nested deeper included, stay. Does nothing on a class
    /// that is no view controller.
    void removeNoRecordView();
};

}
