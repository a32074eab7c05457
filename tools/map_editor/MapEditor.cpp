/*
 * Shows one page of the map from a server, lets its towns be dragged and tinted, and sends them
 * back. A new page number starts loadMap(), whose reply fills cells through showMap(), and save()
 * gathers the entries from those same cells. The pointer events share currentItem and dragging,
 * and the colour sliders act on currentItem. currentMap names the page that was read in full and
 * is empty otherwise, which is what keeps save() from sending half a page.
 */
#include "map_editor/MapEditor.h"

#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "profile/map/CitiesHandler.h"
#include "services/network/NetworkManager.h"
#include "ui/widgets/TextButton.h"

namespace editor {
namespace {

using engine::Json;

constexpr engine::Vec2 PAGE_SIZE = game::CitiesHandler::PAGE_SIZE;
constexpr std::array CHANNELS{&engine::Color::r, &engine::Color::g, &engine::Color::b};

/// Addresses are given whole, as the server's may be retyped at any time.
std::shared_ptr<game::NetworkManager> client() {
    return std::make_shared<game::NetworkManager>("");
}

/// Tells the log how the transfer ended and what came back, before the reply is read.
class SavingClient : public game::NetworkManager {
public:
    SavingClient() : NetworkManager("") {}

protected:
    // Logs first, because the base class goes on to read the body and call back.
    void handleResponse(const engine::HttpTransfer& finished, const game::ReplyCallback& onComplete) override {
        engine::LogInfo("The map fetch web result: {}", finished.error.empty() ? "Success" : "Failure");
        engine::LogInfo("{}", finished.body);
        NetworkManager::handleResponse(finished, onComplete);
    }
};

}  // namespace

MapEditor::MapEditor(const std::string& serverUrl, const std::string& pictureServerUrl)
    : mapImgsHandler(Add<game::ImageDownloader>("Pictures", pictureServerUrl)) {
    Present("tools/MapEditor", engine::Layer::Scene);
    server.SetText(serverUrl);
    mapNumber.SetText("1");
    // Subscribed after the number is set, so that filling in the 1 starts no load. OnStart() makes
    // the first one.
    mapNumber.ChangedEvent.Subscribe(*this, &MapEditor::loadMap);
    while (colorPicker.Count() < std::ssize(CHANNELS)) colorPicker.Append([this](float) { tintCurrentItem(); });

    addButton("Tint", [this] { colorPicker.SetActive(!colorPicker.IsActive()); });
    addButton("Icons", [this] {
        for (DraggableItem& cell : cells) cell.FlipIcon();
    });
    addButton("Wood", [this] {
        for (DraggableItem& cell : cells) cell.FlipWood();
    });
    addButton("Save", [this] { save(); });
}

void MapEditor::OnStart() {
    engine::Input::Instance().PointerMoveEvent.Subscribe(*this, &MapEditor::drag);
    engine::LogInfo("Map loading!");
    loadMap(mapNumber.GetText());
}

void MapEditor::addButton(const char* name, engine::Action action) {
    Add<game::TextButton>(name, "", std::move(action)).label.SetText(name);
}

std::string MapEditor::address(std::string_view path) const {
    const std::string& base = server.GetText();
    // The slash is added only where the typed address lacks one.
    return fmt::format("{}{}dev-tools/{}", base, base.ends_with('/') ? "" : "/", path);
}

void MapEditor::loadMap(const std::string& page) {
    status.SetText("Loading...");
    // Each load remembers its number, and a reply counts only while that is still the latest. If
    // page 2 is asked for before page 1 has answered, the first reply finds 1 against 2 and is
    // dropped.
    const auto onReply = [this, page, load = ++loadsMade](const Json& reply) {
        if (load != loadsMade) return;
        // The old page goes before the reply is judged, so after a refusal nothing is shown and
        // nothing can be saved.
        cells.DestroyChildren();
        currentMap.clear();
        if (!succeeded(reply)) return;
        try {
            // The page's name is kept only once all of it was shown. An entry that throws midway
            // leaves currentMap empty.
            showMap(reply.at("map"));
            currentMap = page;
            status.SetText("Drag a town to move it.");
        } catch (const std::exception& error) {
            status.SetLiteral(fmt::format("The page cannot be read: {}", error.what()));
        }
    };
    client()->GetRequest(address("load-map-info"), Guard(onReply), {{"map", wire::PercentEncode(page)}});
}

void MapEditor::showMap(const Json& map) {
    mapImgsHandler.LoadFromWeb(engine::AsText(map.at("img")), mapImage);
    mapName.SetLiteral(engine::AsText(map.at("name")));
    for (const Json& entry : map.at("cities")) {
        DraggableItem& item = cells.Append(entry);
        // The reference to the item is held by the item's own event.
        item.PointerDownEvent.Subscribe(*this, [this, &item] { beginDrag(item); });
        item.PointerUpEvent.Subscribe(*this, [this] { dragging = false; });
    }
}

void MapEditor::save() {
    // Without this, an empty list could be sent when no page was read.
    if (currentMap.empty()) return status.SetText("There is no page to save.");
    Json entries = Json::array();
    for (const DraggableItem& cell : cells) entries.push_back(cell.Entry());
    const std::string data = engine::WriteJson(entries);
    engine::LogInfo("{}", data);

    status.SetText("Saving...");
    // Only the status changes. The cells stay as they are, so after a refusal the work is still
    // there to save again.
    const auto onReply = [this](const Json& reply) {
        engine::LogInfo("{}", engine::WriteJson(reply));
        if (succeeded(reply)) status.SetText("Saved.");
    };
    std::make_shared<SavingClient>()->PostRequest(address("save-map-info"), {{"map", currentMap}, {"data", data}},
                                                  Guard(onReply), game::Precedence::Plain);
}

bool MapEditor::succeeded(const Json& reply) {
    // Only a plain true counts. A missing field is read as null and means failure, with a stock
    // message if the reply has no error text.
    if (reply.value("success", Json()) == true) return true;
    status.SetLiteral(engine::AsText(reply.value("error", Json("The server refused."))));
    return false;
}

void MapEditor::beginDrag(DraggableItem& item) {
    // Stays set after the pointer is lifted, which only ends the dragging, so the sliders go on
    // tinting the town touched last.
    currentItem = item;
    dragging = true;
    // The sliders take over the town's own colour, so that moving one of them changes that channel
    // and keeps the other two.
    for (int i = 0; i < colorPicker.Count(); ++i) colorPicker[i].SetValue(item.GetColor().value().*CHANNELS[i]);
}

void MapEditor::drag(engine::Vec2 pointer) {
    if (!dragging || !currentItem) return;
    const engine::Rect page = mapImage.Bounds();
    // Measures from the picture's corner and scales to the page's units, by the width for both
    // axes. On a picture half as wide as PAGE_SIZE.x, a pointer 100 from the left edge gives 200.
    const engine::Vec2 place = (pointer - engine::Vec2{page.x, page.y}) * (PAGE_SIZE.x / page.width);
    // Holds the town on the page when the pointer leaves the picture.
    currentItem->SetOffset({std::clamp(place.x, 0.0f, PAGE_SIZE.x), std::clamp(place.y, 0.0f, PAGE_SIZE.y)});
}

void MapEditor::tintCurrentItem() {
    // The sliders set red, green and blue only, so the alpha is that of a default colour.
    engine::Color tint;
    for (int i = 0; i < colorPicker.Count(); ++i) tint.*CHANNELS[i] = colorPicker[i].Value();
    // Until a town has been touched there is nothing to tint.
    if (currentItem) currentItem->SetColor(tint);
}

}  // namespace editor
