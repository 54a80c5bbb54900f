/*
 * Makes view controllers from a stored recipe. The relationship setters only record identifiers.
 * instantiate() runs the factory, hands the controller its storyboard, identifier and layout
 * closure, applies the settings, then asks storyboards for the related controllers and installs
 * them in the container. The layout is passed on here, not run. A relationship that cannot be met
 * yields nullptr rather than a half-filled container.
 */
#include "platform/ui/Scene.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/ViewController.h"

namespace ui {

Scene::Scene(std::string identifier, std::string className, Factory make, Layout layout)
    : identifier_(std::move(identifier))
    , className_(std::move(className))
    , make_(std::move(make))
    , layout_(std::move(layout))
{
}

Scene::~Scene() = default;

Scene& Scene::rootViewController(std::string identifier, std::string storyboard)
{
    relationships_ = { { std::move(identifier), std::move(storyboard) } };
    isRootRelationship_ = true;
    return *this;
}

Scene& Scene::viewControllers(std::vector<std::string> identifiers, std::string storyboard)
{
    relationships_.clear();
    for (auto& identifier : identifiers)
        relationships_.push_back({ std::move(identifier), storyboard });
    isRootRelationship_ = false;
    return *this;
}

std::shared_ptr<ViewController> Scene::instantiate(Storyboard& storyboard) const
{
    // A scene that (through its relationships) contains itself would recurse for ever.
    static int depth = 0;
    // Checked before the guard counts, so a refused call leaves the depth alone. Depths 0 to 16
    // pass: 17 nested calls may run, the 18th returns nullptr, and its callers then fail in turn
    // on the missing child.
    if (depth > 16)
        return nullptr;
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } guard;

    auto controller = make_();
    controller->storyboard_ = &storyboard;
    controller->sceneIdentifier_ = identifier_;
    controller->sceneLayout_ = layout_;
    for (auto const& configure : configure_)
        configure(*controller);

    std::vector<std::shared_ptr<ViewController>> related;
    for (auto const& relationship : relationships_) {
        // An empty storyboard name means the storyboard passed in; a name that finds no board
        // counts as a missing scene.
        Storyboard* board = relationship.storyboard.empty() ? &storyboard : Storyboard::named(relationship.storyboard);
        auto child = board ? board->instantiateViewController(relationship.identifier) : nullptr;
        if (!child)
            return nullptr;
        related.push_back(std::move(child));
    }
    if (!related.empty()) {
        if (auto* navigation = dynamic_cast<NavigationController*>(controller.get()))
            navigation->setViewControllers(std::move(related), /*animated=*/false);
        else if (auto* tabs = dynamic_cast<TabBarController*>(controller.get()))
            tabs->setViewControllers(std::move(related), /*animated=*/false);
        else
            return nullptr; // only containers have relationships
    }
    // Comes last, so an override finds the settings and the children in place.
    controller->awakeFromNib();
    return controller;
}

}
