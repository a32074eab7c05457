/*
 * Runs the game frame by frame and owns both node trees, the scene's and the persistent one. A
 * frame starts new components, updates them, steps the scheduler, does the late updates, and only
 * then frees discarded nodes and changes scene, so the list being walked never points at freed
 * components. Component callbacks go through Attempt, so a fault in one is logged and the others
 * still run.
 */
#include "engine/App.h"

#include "engine/Input.h"

#include <stdexcept>

namespace engine {
namespace {

thread_local App* current = nullptr;

}  // namespace

void Log(LogLevel level, const std::string& line) {
    // With no App on this thread the line is dropped.
    if (current) current->Outside().log.Write(level, line);
}

App::App(const Platform& platform) : platform(platform), random(platform.randomSeed) {
    MakeCurrent();
    persistent->enterScene();
    scene->enterScene();
}

App::~App() {
    // OnDestroy code may ask for the current App, so this one takes that place while it is torn
    // down. Another App that was current gets it back at the end.
    App* previous = std::exchange(current, this);
    tearDown(*scene);
    tearDown(*persistent);
    scheduler.Clear();
    instances.Clear();
    current = previous == this ? nullptr : previous;
}

App& App::Current() {
    if (!current) throw std::logic_error("No App is running");
    return *current;
}

void App::MakeCurrent() {
    current = this;
}

void App::RunFrame(float seconds) {
    // Returns before any clock moves, so game time and the frame count stand still during a pause.
    if (paused) return;
    deltaTime = seconds;
    gameTime += seconds;
    Input::Instance().BeginFrame();
    scheduler.BeginFrame();

    startNewcomers();
    forEachRunning([](Component& component) {
        // A component switched off before its start and on again during this pass is on the list
        // but has not had OnStart yet.
        if (!component.started) return;
        component.updated = true;
        component.OnUpdate();
    });
    scheduler.Step();
    // Updates and tasks may have added components, which must start before their first late
    // update.
    startNewcomers();
    forEachRunning([](Component& component) { component.OnLateUpdate(); });

    freeDiscarded();
    if (!nextScene.empty()) switchScene();
    ++framesRun;
}

bool App::IsSettled() {
    const auto unsettled = [](const Component* component) { return component->running && !component->updated; };
    if (!runningIsStale) return std::ranges::none_of(running, unsettled);
    // Those that came since the last frame are not on the list yet, and the next frame must still start them.
    std::vector<Component*> now;
    // Gathered into a separate list because refreshRunning would clear the stale flag, and
    // startNewcomers would then pass the newcomers over.
    persistent->collectComponents(now, true);
    scene->collectComponents(now, true);
    return std::ranges::none_of(now, unsettled);
}

void App::Unsettle() {
    std::vector<Component*> all;
    persistent->collectComponents(all, false);
    scene->collectComponents(all, false);
    for (Component* component : all) component->updated = false;
}

void App::SetPaused(bool newPaused) {
    // Repeating the present state tells nobody, so two calls with true give one OnPause.
    if (std::exchange(paused, newPaused) == newPaused) return;
    startNewcomers();
    forEachRunning([newPaused](Component& component) { component.OnPause(newPaused); });
}

void App::SetFocused(bool focused) {
    startNewcomers();
    forEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void App::Quit() {
    startNewcomers();
    forEachRunning([](Component& component) { component.OnQuit(); });
}

void App::RegisterScene(std::string name, SceneBuilder build) {
    sceneBuilders[std::move(name)] = std::move(build);
}

Node* App::Find(std::string_view path) {
    Node* found = scene->Find(path);
    return found ? found : persistent->Find(path);
}

const Node* App::CoverOf(const Node& target) const {
    const Node* own = target.Presenter();
    // Goes from the front back to the target's own presenter and stops there, since what lies
    // behind it cannot cover the target.
    for (auto front = presented.rbegin(); front != presented.rend() && *front != own; ++front) {
        if ((*front)->IsOnScreen() && (*front)->Covers(target)) return *front;
    }
    return nullptr;
}

void App::bringToFront(Node& node) {
    withdraw(node);
    // Keeps the list sorted by layer, with the newest last among equals: a node of layer 1 joining
    // layers 0, 1, 1, 2 lands just before the 2.
    presented.insert(std::ranges::upper_bound(presented, node.PresentedLayer(), {}, &Node::PresentedLayer), &node);
}

void App::discard(std::unique_ptr<Node> node) {
    discarded.push_back(std::move(node));
    ++treeVersion;
}

void App::refreshRunning() {
    if (!std::exchange(runningIsStale, false)) return;
    running.clear();
    persistent->collectComponents(running, true);
    scene->collectComponents(running, true);
}

void App::startNewcomers() {
    // Starting one component may switch on others.
    while (runningIsStale) {
        refreshRunning();
        for (Component* component : running) {
            // The mark is set before OnStart runs, so a component whose OnStart throws is not
            // started again.
            if (component->running && !std::exchange(component->started, true)) {
                Attempt([component] { component->OnStart(); });
            }
        }
    }
}

template <class Step>
void App::forEachRunning(Step step) {
    for (Component* component : running) {
        // Checked again at each turn, as an earlier component's step may have switched this one
        // off.
        if (component->running) Attempt([&] { step(*component); });
    }
}

void App::freeDiscarded() {
    while (!discarded.empty()) {
        // The running list may still point at components about to be freed, so it has to be
        // rebuilt before its next use.
        runningIsStale = true;
        // Taken out first, so that an OnDestroy can discard further nodes. Those wait for the next
        // round of the loop.
        const auto nodes = std::exchange(discarded, {});
        std::vector<Component*> components;
        for (const auto& node : nodes) node->collectComponents(components, false);
        for (Component* component : components) {
            if (component->created) Attempt([component] { component->OnDestroy(); });
        }
    }
}

void App::tearDown(Node& root) {
    root.SetActive(false);
    root.DestroyChildren();
    freeDiscarded();
}

void App::switchScene() {
    // Emptied before the teardown and the build, so a LoadScene called during either is kept for
    // the next frame.
    sceneName = std::exchange(nextScene, "");
    tearDown(*scene);
    scene = std::make_unique<Node>();
    // An unregistered name makes at() throw, which Attempt logs, and the game goes on with an
    // empty scene.
    Attempt([this] { sceneBuilders.at(sceneName)(*scene); });
    scene->enterScene();
    // A scene is never seen, or tapped, before it has started.
    startNewcomers();
}

void App::reportFault(const std::exception& error) {
    ++faultCount;
    LogError("Unhandled exception: {}", error.what());
}

}  // namespace engine
