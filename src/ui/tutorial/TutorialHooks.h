#pragma once

namespace engine {
class Node;
}

namespace game {

/// For a component that knows better than a lesson which of its buttons to point at.
class ITutorialGetLookAtObject {
public:
    /// Nothing while none of them is worth pressing.
    virtual engine::Node* GetObjectToLookAt() = 0;

protected:
    ~ITutorialGetLookAtObject() = default;
};

/// For a component that has a say in when its lesson begins.
class ITutorialIsAvailable {
public:
    virtual bool CanActivateTutorial() const = 0;

protected:
    ~ITutorialIsAvailable() = default;
};

}  // namespace game
