// Storyboard.h - the registry of storyboards, each a table of scenes keyed by identifier.
#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ui {

/// Stands in for the platform storyboard. A storyboard is a table of scenes that the app
/// registers once at start (a function per storyboard; static registration would be dropped
/// by the linker from a static library). By convention a scene's identifier is its class name.
///
/// ```
/// auto& board = ui::Storyboard::define("Redemption");
/// board.scene<RedeemAmountViewController>("RedeemAmountViewController", [](auto& vc, ui::SceneBuilder& b) {
///     vc.amountTextField = b.add<ui::TextField>("amountTextField");
/// });
/// ```
class Storyboard {
public:
    /// The registered storyboard of that name, or nullptr.
    static Storyboard* named(std::string const& name);
    /// The storyboard of that name, created empty the first time (scene tables fill it).
    static Storyboard& define(std::string const& name);
    /// Forgets a storyboard (tests that register their own).
    static void remove(std::string const& name);
    static std::vector<std::string> names();

    explicit Storyboard(std::string name);
    ~Storyboard();
    Storyboard(Storyboard const&) = delete;
    Storyboard& operator=(Storyboard const&) = delete;

    std::string const& name() const { return name_; }

    /// Registers (or replaces) the scene `identifier` making a T; `layout` builds its view when
    /// the view loads, with the new controller as its first argument.
    template<class T>
    Scene& scene(std::string identifier, std::function<void(T&, SceneBuilder&)> layout = {})
    {
        static_assert(std::is_base_of_v<ViewController, T>, "a scene makes a view controller");
        Scene::Layout erased;
        if (layout) {
            // The layout only ever runs on a controller this scene made, so the cast holds.
            erased = [layout = std::move(layout)](ViewController& controller, SceneBuilder& builder) {
                layout(static_cast<T&>(controller), builder);
            };
        }
        return addScene(std::make_unique<Scene>(
            std::move(identifier), typeid(T).name(), [] { return std::make_shared<T>(); }, std::move(erased)));
    }

    /// A new controller of the scene, or nullptr when the storyboard has no such scene.
    std::shared_ptr<ViewController> instantiateViewController(std::string const& identifier);
    /// A new controller of the initial scene (the one set, else the first registered).
    std::shared_ptr<ViewController> instantiateInitialViewController();
    void setInitialScene(std::string identifier) { initialScene_ = std::move(identifier); }

    Scene const* sceneNamed(std::string const& identifier) const;
    /// Identifiers in registration order.
    std::vector<std::string> sceneIdentifiers() const;

private:
    Scene& addScene(std::unique_ptr<Scene> scene);

    std::string name_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::string initialScene_;
};

/// A new controller of scene `identifier` of `storyboard`, or nullptr for a missing storyboard
/// or scene.
std::shared_ptr<ViewController> instantiate(std::string const& storyboard, std::string const& identifier);

/// The same, checked against the class asked for: nullptr when the scene makes another class
/// (the new controller is then discarded).
template<class T>
std::shared_ptr<T> instantiate(std::string const& storyboard, std::string const& identifier)
{
    return std::dynamic_pointer_cast<T>(instantiate(storyboard, identifier));
}

/// Every registered (storyboard, scene) pair, for the test that builds them all.
std::vector<std::pair<std::string, std::string>> allScenes();

}
