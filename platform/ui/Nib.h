// Nib.h - views kept "in nib files": a table of view factories by name.
#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/SceneBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ui {

/// Stands in for the platform's nib loading. The app registers each nib view once at start,
/// under its class name by convention; loading makes a new view through the scene path
/// (coder constructor, outlets connected by the layout, then awakeFromNib on the subviews and
/// last on the view itself).
///
/// ```
/// ui::Nib::registerView<NoRecordView>("NoRecordView", [](auto& view, ui::SceneBuilder& b) {
///     view.setFrame({ 0, 0, 375, 210 });
///     view.messageLabel = b.add<ui::Label>("messageLabel", { 16, 80, 343, 40 });
/// });
/// auto view = ui::Nib::load<NoRecordView>("NoRecordView");
/// ```
class Nib {
public:
    template<class V>
    static void registerView(std::string name, std::function<void(V&, SceneBuilder&)> layout = {})
    {
        static_assert(std::is_base_of_v<View, V>, "a nib holds views");
        std::function<void(View&, SceneBuilder&)> erased;
        if (layout) {
            // The layout only ever runs on a view its own factory made, so the cast holds.
            erased = [layout = std::move(layout)](View& view, SceneBuilder& builder) { layout(static_cast<V&>(view), builder); };
        }
        std::string coderName = name;
        add(std::move(name), [coderName] { return std::make_shared<V>(Coder { coderName }); }, std::move(erased));
    }

    /// A new view from the nib of that name, or nullptr when there is none.
    static std::shared_ptr<View> loadView(std::string const& name);
    /// The same, checked against the class: nullptr when the nib's view is of another class.
    template<class V>
    static std::shared_ptr<V> load(std::string const& name)
    {
        return std::dynamic_pointer_cast<V>(loadView(name));
    }
    static bool contains(std::string const& name);
    static std::vector<std::string> names();
    static void remove(std::string const& name);

private:
    static void add(std::string name, std::function<std::shared_ptr<View>()> make,
        std::function<void(View&, SceneBuilder&)> layout);
};

}
