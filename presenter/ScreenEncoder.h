// ScreenEncoder.h - the visible screen as the presenter's JSON describes it.
#pragma once

#include "platform/json/DictFwd.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class WindowLayers;
}

namespace ui::testing {
class Driver;
}

namespace presenter {

class ViewIds;

/// Reads the window as a person sees it and writes it down (PROTOCOL.md, "The screen"): the
/// layers of the window from the root controller's view up through every presented controller
/// and overlay, each shown view with its id, type, frame in screen points and look, and what
/// the screens' controls hold (texts, rows, picker rows, dates, pages). Hidden and transparent
/// views, and everything under a full-screen presentation, are left out, as they are not seen.
///
/// The layers, what is shown and what is touchable come from ui::WindowLayers, the walk the
/// test driver's taps obey; what each kind of view shows is written by encodeKind
/// (ViewKindEncoders.h). Reading a table or collection asks it for the cells of its visible
/// rows, as a drawing pass would; nothing else is changed.
class ScreenEncoder {
public:
    ScreenEncoder(ui::testing::Driver& driver, ViewIds& ids);
    ~ScreenEncoder();

    /// Extra description for a view type the toolkit does not know (a toast, a drawer): it may
    /// add members to the view's object and returns whether it recognised the view.
    using Extension = std::function<bool(ui::View const& view, Dict& object)>;
    void addExtension(Extension extension);

    /// The whole screen.
    Dict encode();

private:
    Dict encodeView(ui::WindowLayers const& walk, ui::View& view, double offsetX, double offsetY, bool reachable);
    Dict encodeKeyboard(ui::WindowLayers const& walk, ui::View& responder);
    ui::ViewController* visibleController() const;

    ui::testing::Driver& driver_;
    ViewIds& ids_;
    std::vector<Extension> extensions_;
};

}
