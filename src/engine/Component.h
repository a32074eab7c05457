#pragma once

#include "engine/Event.h"
#include "engine/Instances.h"
#include "engine/Node.h"

namespace engine {

/// A node with behaviour. Its constructor only makes its own widgets; anything that involves
/// another component waits for OnCreate, by when the whole scene has been constructed.
///
/// Each step runs through the tree in the order in which nodes were added, children before their
/// parent. An exception that leaves a step is logged, and the game goes on.
class Component : public Node {
public:
    Component() { holdsComponents = true; }

protected:
    /// Once, on entering a scene, active or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame. A component that is never active never starts.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every update, delayed call, routine and tween of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class App;
    friend class Node;

    Component* asComponent() final { return this; }
    void create();
    void refreshRunning();

    bool created = false;
    bool running = false;
    bool started = false;
    /// It has been through an update, so it shows what its frames make of it.
    bool updated = false;
};

}  // namespace engine
