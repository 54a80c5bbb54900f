/*
 * Keeps a process-wide table of named storyboards and turns a storyboard name plus a scene
 * identifier into a new view controller. Registration goes through define(), which hands back the
 * board to fill. A later request goes from named() to sceneNamed() and then to the scene's own
 * instantiate(), which is given the board. A missing board or scene comes back as nullptr and is
 * passed on to the caller.
 */
#include "platform/ui/Storyboard.h"

#include "platform/ui/ViewController.h"

#include <algorithm>

namespace ui {

// Boards are registered on the main thread at start and live for the process, so
// controllers may point at the board that made them.
static std::map<std::string, std::unique_ptr<Storyboard>>& storyboardRegistry()
{
    // Built on the first call, so the table exists however early a caller registers a board.
    static std::map<std::string, std::unique_ptr<Storyboard>> boards;
    return boards;
}

Storyboard* Storyboard::named(std::string const& name)
{
    auto it = storyboardRegistry().find(name);
    return it == storyboardRegistry().end() ? nullptr : it->second.get();
}

Storyboard& Storyboard::define(std::string const& name)
{
    // The index operator inserts an empty slot for a new name, so a second define() of the same
    // name returns the same board with its scenes intact.
    auto& slot = storyboardRegistry()[name];
    if (!slot)
        slot = std::make_unique<Storyboard>(name);
    return *slot;
}

void Storyboard::remove(std::string const& name) { storyboardRegistry().erase(name); }

std::vector<std::string> Storyboard::names()
{
    std::vector<std::string> result;
    for (auto const& [name, board] : storyboardRegistry())
        result.push_back(name);
    return result;
}

Storyboard::Storyboard(std::string name)
    : name_(std::move(name))
{
}

Storyboard::~Storyboard() = default;

Scene& Storyboard::addScene(std::unique_ptr<Scene> scene)
{
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
        [&](auto const& each) { return each->identifier() == scene->identifier(); });
    // Replacing in place keeps the scene's position, which counts because the first scene is the
    // fallback initial one. The old scene is destroyed, so references to it end here.
    if (it != scenes_.end()) {
        *it = std::move(scene);
        return **it;
    }
    scenes_.push_back(std::move(scene));
    return *scenes_.back();
}

Scene const* Storyboard::sceneNamed(std::string const& identifier) const
{
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto const& each) { return each->identifier() == identifier; });
    return it == scenes_.end() ? nullptr : it->get();
}

std::vector<std::string> Storyboard::sceneIdentifiers() const
{
    std::vector<std::string> result;
    for (auto const& scene : scenes_)
        result.push_back(scene->identifier());
    return result;
}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(std::string const& identifier)
{
    Scene const* scene = sceneNamed(identifier);
    return scene ? scene->instantiate(*this) : nullptr;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController()
{
    // An initial identifier that matches no scene gives nullptr; it does not fall back to the
    // first scene.
    if (!initialScene_.empty())
        return instantiateViewController(initialScene_);
    return scenes_.empty() ? nullptr : scenes_.front()->instantiate(*this);
}

std::shared_ptr<ViewController> instantiate(std::string const& storyboard, std::string const& identifier)
{
    Storyboard* board = Storyboard::named(storyboard);
    return board ? board->instantiateViewController(identifier) : nullptr;
}

std::vector<std::pair<std::string, std::string>> allScenes()
{
    std::vector<std::pair<std::string, std::string>> result;
    for (auto const& name : Storyboard::names()) {
        for (auto const& identifier : Storyboard::named(name)->sceneIdentifiers())
            result.emplace_back(name, identifier);
    }
    return result;
}

}
