#pragma once

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

#include <map>

namespace engine {

class Screen;

/// One run of the game, from launch to quit: its scene, its frames and everything that lives in
/// them. Destroying it leaves nothing behind, so a test can relaunch or run several side by side.
/// The platform drives it; the game reaches it through the free functions of the other headers.
class App {
public:
    static constexpr int FRAMES_PER_SECOND = 30;

    /// The new App is this thread's current one.
    explicit App(const Platform& platform);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Does not quit first: without a call to Quit, this is what a crash looks like to the game.
    ~App();

    static App& Current();
    void MakeCurrent();

    void RunFrame(float seconds);
    /// Whether every running component has been through an update since it started. Until then a new
    /// scene or screen shows only what it was made with, so the screen keeps the frame it last drew.
    bool IsSettled();
    /// For a change under every component at once, such as a whole game installed part-way through a
    /// frame: the screen waits until each of them has had another update.
    void Unsettle();
    /// How many frames have run, paused ones not counted.
    int FramesRun() const { return framesRun; }
    void SetPaused(bool newPaused);
    bool IsPaused() const { return paused; }
    void SetFocused(bool focused);
    void RequestQuit() { wantsToQuit = true; }
    bool WantsToQuit() const { return wantsToQuit; }
    void Quit();

    /// Runs game code so that an exception is logged and counted, and goes no further.
    template <class Work>
    bool Attempt(Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            reportFault(error);
            return false;
        }
    }
    int FaultCount() const { return faultCount; }

    void RegisterScene(std::string name, SceneBuilder build);
    void LoadScene(std::string name) { nextScene = std::move(name); }
    const std::string& SceneName() const { return sceneName; }
    Node& Scene() { return *scene; }
    Node& Persistent() { return *persistent; }
    /// Follows a path in the scene, or else among the persistent components.
    Node* Find(std::string_view path);

    /// The presented nodes, active or not, from the back to the front.
    const std::vector<Node*>& Presented() const { return presented; }
    /// What a tap meant for `target` would hit instead, if anything.
    const Node* CoverOf(const Node& target) const;
    /// Changes whenever a node enters or leaves the scene.
    int TreeVersion() const { return treeVersion; }
    void SetScreen(Screen* newScreen) { screen = newScreen; }
    Screen* GetScreen() const { return screen; }

    const Platform& Outside() const { return platform; }
    Instances& Registry() { return instances; }
    Scheduler& Tasks() { return scheduler; }
    Random& Chance() { return random; }
    double GameTime() const { return gameTime; }
    float DeltaTime() const { return deltaTime; }

private:
    friend class Component;
    friend class Node;

    void bringToFront(Node& node);
    void withdraw(Node& node) { std::erase(presented, &node); }
    void discard(std::unique_ptr<Node> node);
    void componentsChanged() { runningIsStale = true; }

    void refreshRunning();
    void startNewcomers();
    template <class Step>
    void forEachRunning(Step step);
    void freeDiscarded();
    void tearDown(Node& root);
    void switchScene();
    void reportFault(const std::exception& error);

    Platform platform;
    Random random;
    Instances instances;
    Scheduler scheduler;
    Screen* screen = nullptr;

    std::map<std::string, SceneBuilder> sceneBuilders;
    std::string sceneName;
    std::string nextScene;
    std::unique_ptr<Node> persistent = std::make_unique<Node>();
    std::unique_ptr<Node> scene = std::make_unique<Node>();
    std::vector<std::unique_ptr<Node>> discarded;
    std::vector<Node*> presented;
    std::vector<Component*> running;
    bool runningIsStale = true;

    double gameTime = 0;
    float deltaTime = 0;
    int framesRun = 0;
    int treeVersion = 0;
    int faultCount = 0;
    bool paused = false;
    bool wantsToQuit = false;
};

}  // namespace engine
