#pragma once

#include "engine/Widgets.h"
#include "ui/skins/DVS_SkinApplic_Instance.h"
#include "ui/widgets/Alterations.h"

#include <vector>

namespace game {

/// Dresses the town for Easter, Halloween and Christmas: in the main game only, once the tutorial is
/// over and the pictures have come with the news. A picture that is missing stays as it was.
class DVS_SkinApplic_Manager : public engine::Component, public engine::Singleton<DVS_SkinApplic_Manager> {
public:
    DVS_SkinApplic_Manager() { SetLayout("ui/Decorations"); }

    /// Takes the decorations down and, unless `forceNone`, puts up today's.
    void SetCurrentSkin(bool forceNone);

    /// The loading screen needs no download, and does not wait for the tutorial.
    static void DressLoadingScreen(engine::Image& background, engine::Image& logo);

protected:
    void OnStart() override;

private:
    engine::Routine applyWhenLoaded(DVS_SkinApplic_Instance skin);
    void ApplySkin(const DVS_SkinApplic_Instance& skin);
    void dressPlayer(const DVS_SkinApplic_Instance& skin);
    /// For a picture that nothing else changes: it gets its own back when the skin comes down.
    void dress(engine::Image& image, const engine::Sprite& sprite);
    void undress();

    engine::Image& garland = AddHidden<engine::Image>("Garland");
    Alterations undoSteps;
};

}  // namespace game
