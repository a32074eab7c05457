#pragma once

#include "engine/Component.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/List.h"
#include "engine/widgets/Slider.h"
#include "map_editor/DraggableItem.h"
#include "services/content/ImageDownloader.h"

namespace editor {

/// One page of the map with a marker for each town, to be dragged, tinted and saved on a server
/// that was started with --dev-tools.
class MapEditor : public engine::Component {
public:
    /// Both addresses end in "/".
    MapEditor(const std::string& serverUrl, const std::string& pictureServerUrl);

protected:
    void OnStart() override;

private:
    void addButton(const char* name, engine::Action action);
    std::string address(std::string_view path) const;
    void loadMap(const std::string& page);
    void showMap(const engine::Json& map);
    void save();
    /// False, with the reason on the status line, unless the reply reports success.
    bool succeeded(const engine::Json& reply);
    void beginDrag(DraggableItem& item);
    void drag(engine::Vec2 pointer);
    void tintCurrentItem();

    game::ImageDownloader& mapImgsHandler;
    engine::Image& mapImage = Add<engine::Image>("Page");
    engine::List<DraggableItem>& cells = mapImage.Add<engine::List<DraggableItem>>("Towns");
    engine::InputField& server = Add<engine::InputField>("Server");
    engine::InputField& mapNumber = Add<engine::InputField>("Number");
    game::Label& mapName = Add<game::Label>("Name");
    game::Label& status = Add<game::Label>("Status");
    /// Red, green and blue.
    engine::List<engine::Slider>& colorPicker = AddHidden<engine::List<engine::Slider>>("Picker");

    /// The page whose markers are shown, which is not the one typed until that has loaded.
    std::string currentMap;
    int loadsMade = 0;
    /// The marker whose drag began last.
    engine::Handle<DraggableItem> currentItem;
    bool dragging = false;
};

}  // namespace editor
