/*
 * Finds the screen behind the protocol by a run-time cast, then takes the no-record views out of
 * its view.
 */
#include "app/CustomViews/NoRecordViewProtocol.h"

#include "app/CustomViews/NoRecordView.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

NoRecordViewProtocol::~NoRecordViewProtocol() = default;

void NoRecordViewProtocol::removeNoRecordView()
{
    // A sideways cast, to another base of the same object.
    auto* screen = dynamic_cast<ui::ViewController*>(this);
    if (!screen)
        return;
    // A copy: removing changes the list being walked.
    auto subviews = screen->view()->subviews();
    for (auto const& subview : subviews) {
        if (dynamic_cast<NoRecordView*>(subview.get()))
            subview->removeFromSuperview();
    }
}

}
