// Scene.h - one scene of a storyboard: how to make its controller and what it contains.
#pragma once

#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

/// A scene: a factory for its controller class, the layout its view is built from when the
/// view loads, settings applied when it is made, and its relationships (a navigation
/// controller's root, a tab bar controller's tabs), which are made with it, as on the platform.
class Scene {
public:
    using Factory = std::function<std::shared_ptr<ViewController>()>;
    using Layout = std::function<void(ViewController&, SceneBuilder&)>;

    Scene(std::string identifier, std::string className, Factory make, Layout layout);
    ~Scene();

    std::string const& identifier() const { return identifier_; }
    /// The name of the class the scene makes (as the compiler spells it).
    std::string const& className() const { return className_; }

    /// Settings applied to every new controller, before awakeFromNib (flags, styles, titles).
    template<class T>
    Scene& configure(std::function<void(T&)> configure)
    {
        configure_.push_back([configure = std::move(configure)](ViewController& controller) {
            if (auto* typed = dynamic_cast<T*>(&controller))
                configure(*typed);
        });
        return *this;
    }
    /// A navigation controller's root scene.
    Scene& rootViewController(std::string identifier, std::string storyboard = {});
    /// A tab bar controller's tab scenes, in order.
    Scene& viewControllers(std::vector<std::string> identifiers, std::string storyboard = {});

    /// Makes a new controller of the scene, with its relationships; nullptr when a
    /// relationship's scene is missing.
    std::shared_ptr<ViewController> instantiate(Storyboard& storyboard) const;

private:
    struct Relationship {
        std::string identifier;
        std::string storyboard;
    };

    std::string identifier_;
    std::string className_;
    Factory make_;
    Layout layout_;
    std::vector<std::function<void(ViewController&)>> configure_;
    std::vector<Relationship> relationships_;
    bool isRootRelationship_ = false;
};

}
