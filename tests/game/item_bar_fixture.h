#pragma once

#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/ui/image.h"
#include "game/core/ui_game_manager.h"
#include "game/inventory/item_grid.h"
#include "game/inventory/item_pack.h"
#include "tests/game/spine_fixture.h"

// The game run headless up to a level of the play scene whose objects the test gives, with
// the item bar, its merge slot, the drag layer, the bar-full notice and the item-obtained
// popup laid out as the game's play scene lays them out. The ad facade is in the boot scene,
// so the input gate opens as in a real run; the tap ring is the game's own behaviour.
//
// Canvas points are in canvas units with the origin at the centre, y up: screen (540 + x,
// 960 - y). The bar runs along the bottom; the level's objects sit above it.
class ItemBarTest : public SpineTest {
protected:
    static constexpr int kLevel = 3;  // the fixture level's objects go into "Level3"
    static constexpr int kSlots = 3;

    void SetUp() override {
        SpineTest::SetUp();
        scenes["Init"] = bootScene();
        scenes["StartGame"] = startGameScene();
        boot();
    }

    // ---- the fixture level ---------------------------------------------------------------

    // Starts the play scene with `objects` in the level and runs until the level is shown
    // (the loading panel takes one second) and its objects have had their first frame.
    // Every object is addressable by name.
    void playLevel(const std::vector<Json>& objects) {
        scenes["StageHall"] = stageHall(objects);
        play(kLevel);
        driver->advance(1);
        driver->frames(1);
        ASSERT_TRUE(controller().isGameStart);
        engine::Audio::clearEvents();
        engine::Log::clearCaptured();
    }

    static std::string levelPath(const std::string& name) {
        return "Canvas/Levels/Level" + std::to_string(kLevel) + "/" + name;
    }

    // A shown picture of 160 x 160 at (x, y) that takes the pointer.
    static Json picture(const std::string& name, float x, float y, Json components = Json::array(),
                        Json extra = Json::object()) {
        // One component may come as itself: a braced {component} is a copy of it for clang
        // and a list of it for GCC.
        if (components.is_null()) components = Json::array();
        if (components.is_object()) components = Json::array({components});
        components.insert(components.begin(), Json{{"type", "Image"}});
        extra["name"] = name;
        extra["position"] = {x, y};
        extra["size"] = {160, 160};
        extra["components"] = components;
        return extra;
    }

    static Json prop(const std::string& name, int id, const std::string& type, float x, float y,
                     Json fields = Json::object()) {
        fields["type"] = "Prop";
        fields["name"] = name;
        fields["id"] = id;
        fields["propType"] = type;
        fields["itemSprite"] = "Image/Items/item_" + std::to_string(id);
        return picture(name, x, y, {fields});
    }

    // A scripted object of component type `type` whose pointer-enter registers its reaction.
    static Json scripted(const std::string& name, const std::string& type, float x, float y,
                         Json fields = Json::object()) {
        fields["type"] = type;
        Json enter = {
            {"type", "PointerEvents"},
            {"onPointerEnter", {{{"target", levelPath(name)}, {"method", "EnterAction"}}}}};
        return picture(name, x, y, {fields, enter});
    }

    // ---- what the test looks at ---------------------------------------------------------

    static game::UIGameManager& controller() { return *game::UIGameManager::Instance; }
    static game::ItemPack& bar() { return *game::ItemPack::Instance; }
    static game::ItemGrid& slot(int index) { return *bar().itemGrids.at(index); }
    static game::ItemGrid& mergeSlot() { return *bar().mergeItem; }

    // The ids in the slots in fill order, 0 for an empty slot.
    static std::vector<int> slotIds() {
        std::vector<int> ids;
        for (const auto& grid : bar().itemGrids)
            ids.push_back(grid->isEmpty() ? 0 : grid->GetItem()->id());
        return ids;
    }
    static int mergeSlotId() { return mergeSlot().isEmpty() ? 0 : mergeSlot().GetItem()->id(); }

    engine::GameObject& levelObject(const std::string& name) { return object(inLevel(name)); }
    // The path under the canvas of the level's object `name`, for object() and shown().
    static std::string inLevel(const std::string& name) {
        return "Levels/Level" + std::to_string(kLevel) + "/" + name;
    }

    static int effects(const std::string& sound) {
        const std::string line = "play " + sound + ".ogg on effect";
        int count = 0;
        for (const std::string& event : engine::Audio::events())
            if (event.rfind(line, 0) == 0) ++count;
        return count;
    }

    // ---- what the player does -----------------------------------------------------------

    engine::Vec2 centre(const std::string& name) {
        std::optional<engine::Vec2> point = driver->centreOf(name);
        if (!point) throw std::runtime_error("no shown object " + name);
        return *point;
    }
    void tap(const std::string& name) { driver->tap(centre(name)); }
    // Taps a prop and then the item-obtained popup away.
    void pick(const std::string& name) {
        tap(name);
        if (shown("TipPanel")) tap("TipPanel");
    }
    // Presses `from`, moves in steps to the centre of `to`, releases there.
    void drop(const std::string& from, const std::string& to) {
        driver->drag(centre(from), centre(to));
    }

private:
    static Json bootScene() {
        Json init = initScene(true);
        init["objects"].push_back(manager("ItemManager", {{"itemDataAll", "Tables/ItemDataAll"}}));
        // The tap ring as the game's boot scene has it: it lets taps through and goes by itself.
        for (Json& root : init["objects"])
            if (root["name"] == "GameManager")
                root["children"][0] = {
                    {"name", "quan"},
                    {"active", false},
                    {"scale", 0.5},
                    {"components",
                     {{{"type", "Image"}, {"hitTest", false}}, {{"type", "ClickQuan"}}}}};
        return init;
    }

    static Json slotObject(const std::string& name, const std::string& type, const std::string& tag,
                           float x) {
        return {{"name", name},
                {"tag", tag},
                {"position", {x, 0}},
                {"size", {150, 150}},
                {"components", {{{"type", "Image"}}, {{"type", type}}}},
                {"children",
                 {{{"name", "icon"},
                   {"size", {120, 120}},
                   {"components", {{{"type", "Image"}, {"enabled", false}}}}}}}};
    }

    static Json itemBar() {
        Json children = Json::array();
        Json grids = Json::array();
        for (int i = 0; i < kSlots; ++i) {
            const std::string name = "Slot" + std::to_string(i);
            children.push_back(slotObject(name, "ItemGrid", "NormalItem", -400.f + 170.f * i));
            grids.push_back("Canvas/ItemPack/" + name);
        }
        children.push_back(slotObject("MergeSlot", "MergeItemGrid", "MergeItem", 380));
        children.push_back({{"name", "Tip"},
                            {"active", false},
                            {"position", {0, 260}},
                            {"size", {640, 120}},
                            {"components", {{{"type", "Image"}, {"hitTest", false}}}}});
        return {{"name", "ItemPack"},
                {"active", false},
                {"tag", "NormalItem"},
                {"position", {0, -700}},
                {"size", {1040, 200}},
                {"components",
                 {{{"type", "Image"}},
                  {{"type", "ItemPack"},
                   {"itemGrids", grids},
                   {"mergeItem", "Canvas/ItemPack/MergeSlot"},
                   {"DragTrans", "Canvas/DragTrans"},
                   {"tip", "Canvas/ItemPack/Tip"}}}},
                {"children", children}};
    }

    static Json popup() {
        return {{"name", "TipPanel"},
                {"active", false},
                {"size", {1080, 1920}},
                {"components",
                 {{{"type", "Image"}, {"color", {0, 0, 0, 0.5}}},
                  {{"type", "TipPanel"}, {"itemImage", "Canvas/TipPanel/ItemImage"}}}},
                {"children",
                 {{{"name", "ItemImage"},
                   {"size", {300, 300}},
                   {"components", {{{"type", "Image"}, {"hitTest", false}}}}}}}};
    }

    static Json stageHall(const std::vector<Json>& levelObjects) {
        Json scene = stageHallScene();
        Json& children = scene["objects"][0]["children"];
        Json rebuilt = Json::array();
        for (const Json& child : children) {
            if (child["name"] == "ItemPack") {
                rebuilt.push_back(itemBar());
                rebuilt.push_back({{"name", "DragTrans"}});
            } else if (child["name"] == "TipPanel") {
                rebuilt.push_back(popup());
            } else {
                rebuilt.push_back(child);
            }
        }
        Json& level = rebuilt[0]["children"][kLevel - 1];
        Json named = Json::array();
        for (const Json& object : levelObjects) {
            level["children"].push_back(object);
            named.push_back(levelPath(object["name"]));
        }
        level["components"][0]["gameObjects"] = named;
        children = rebuilt;
        return scene;
    }
};
