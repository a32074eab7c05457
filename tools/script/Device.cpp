/*
 * Starts and ends the game on one phone. The App and the installation go at each Kill(), and
 * Installed() opens the folder afresh when next asked. The clock, audio, log, shell and cable
 * outlast them, so what they recorded can still be read after the game has ended.
 */
#include "script/Device.h"

namespace script {

Device::Device(std::filesystem::path folder, engine::Clock& trueTime)
    : clock(trueTime), audio(trueTime), folder(std::move(folder)) {}

Device::~Device() {
    Kill();
}

void Device::Launch(const engine::Action& start) {
    platform::Installation& installed = Installed();
    // The seed is the number of the launch, 1 and then 2, so a run can be repeated while its
    // launches differ.
    app = std::make_unique<engine::App>(engine::Platform{.clock = clock,
                                                         .log = log,
                                                         .settings = installed.settings,
                                                         .resources = installed.resources,
                                                         .data = installed.data,
                                                         .preferences = installed.preferences,
                                                         .http = cable,
                                                         .shell = shell,
                                                         .randomSeed = ++launches,
                                                         .audio = &audio});
    app->Attempt(start);
    app->RunFrame(0);
}

void Device::Kill() {
    // The App goes first, since it uses the settings, data and preferences of the installation.
    app.reset();
    installation.reset();
}

platform::Installation& Device::Installed() {
    if (!installation) installation = std::make_unique<platform::Installation>(folder);
    return *installation;
}

}  // namespace script
