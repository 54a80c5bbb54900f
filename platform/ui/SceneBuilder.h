// SceneBuilder.h - builds the views of a scene (or of a nib view) and connects their outlets.
#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/StoryboardSegue.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ui {

/// What a scene's layout closure builds with. Views are made through the scene construction
/// path (the coder constructor), named after their outlet so that the test driver finds them,
/// and woken (awakeFromNib) only once the whole scene is built and every outlet connected, as
/// the platform does. Segues declared here belong to the scene's controller.
///
/// ```
/// board.scene<RedeemAmountViewController>("RedeemAmountViewController", [](auto& vc, ui::SceneBuilder& b) {
///     vc.amountTextField = b.add<ui::TextField>("amountTextField", { 16, 120, 343, 44 });
///     vc.continueButton = b.add<BlueButton>("continueButton", { 16, 700, 343, 48 });
///     b.segue("showConfirm", "RedeemConfirmViewController", ui::SegueKind::Push);
/// });
/// ```
class SceneBuilder {
public:
    /// `owner` is the scene's controller; nullptr for a view kept in the nib table.
    SceneBuilder(View& root, ViewController* owner);
    ~SceneBuilder();
    SceneBuilder(SceneBuilder const&) = delete;
    SceneBuilder& operator=(SceneBuilder const&) = delete;

    /// The scene's root view (the controller's view, or the nib view itself).
    View& root() const { return root_; }
    ViewController* owner() const { return owner_; }

    /// Makes a V named `name` with `frame` inside `parent` (the root when nullptr) and returns
    /// it for the outlet. The view is owned by the tree it was added to.
    template<class V>
    V* add(std::string name, Rect frame = Rect(), View* parent = nullptr)
    {
        static_assert(std::is_base_of_v<View, V>, "a scene adds views");
        auto view = std::make_shared<V>(Coder { std::move(name) });
        view->setFrame(frame);
        V* raw = view.get();
        place(std::move(view), parent);
        return raw;
    }

    /// Adopts a view made elsewhere (a nib view, a view with a constructor of its own).
    template<class V>
    V* adopt(std::shared_ptr<V> view, std::string name, Rect frame, View* parent = nullptr)
    {
        static_assert(std::is_base_of_v<View, V>, "a scene adds views");
        if (!view)
            return nullptr;
        view->name = std::move(name);
        view->setFrame(frame);
        V* raw = view.get();
        place(std::move(view), parent, /*wake=*/false);
        return raw;
    }

    /// The view this scene made under `name`, if it is a V.
    template<class V = View>
    V* find(std::string const& name) const
    {
        return dynamic_cast<V*>(findView(name));
    }

    /// Declares a segue of the scene's controller; a scene of another storyboard is named by
    /// `storyboard`.
    void segue(std::string identifier, std::string destination, SegueKind kind = SegueKind::Show,
        std::string storyboard = {});
    void segue(SegueTemplate segueTemplate);
    /// Wires a tap on `view` (touch-up-inside for controls) to a declared segue, as a
    /// storyboard's triggered segue: the controller's shouldPerformSegue is asked first.
    void trigger(View* view, std::string segueIdentifier);
    /// An embed segue: once the scene is complete, the destination becomes a child of the
    /// controller shown in `container` (after the controller's prepare(for:sender:)).
    void embed(std::string identifier, std::string destination, View* container, std::string storyboard = {});

    /// Checks that the controller, the root and every view made here have their required
    /// outlets connected (an OutletError otherwise), then wakes every view made here (in the
    /// order they were made) and performs the embeds. Storyboards and nibs call it after the
    /// layout closure.
    void finish();

private:
    void place(std::shared_ptr<View> view, View* parent, bool wake = true);
    View* findView(std::string const& name) const;

    View& root_;
    ViewController* owner_; // not owning: the controller owns the root
    std::vector<std::shared_ptr<View>> made_;
    std::vector<std::shared_ptr<View>> toWake_;
    std::vector<std::string> embeds_;
};

}
