#pragma once

#include "engine/Widgets.h"
#include "ui/skins/Seasons.h"

namespace game {

/// Dresses the town for Easter, Halloween and Christmas: in the main game only, once the tutorial is
/// over and the pictures have come with the news. A picture that is missing stays as it was.
class DVS_SkinApplic_Manager : public engine::Component, public engine::Singleton<DVS_SkinApplic_Manager> {
public:
    DVS_SkinApplic_Manager() { SetLayout("ui/Decorations"); }

    /// Takes the decorations down and, unless `forceNone`, puts up today's.
    void SetCurrentSkin(bool forceNone);

    /// The loading screen needs no download, and does not wait for the tutorial.
    static void DressLoadingScreen(engine::Image& background);

protected:
    void OnStart() override;

private:
    engine::Routine applyWhenLoaded(Season season);
    void ApplySkin(Season season);

    engine::Image& garland = AddHidden<engine::Image>("Garland");
};

}  // namespace game
