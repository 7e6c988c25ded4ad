#include "game/explore/state_digest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/base/constant.h"
#include "game/core/ui_game_manager.h"
#include "game/inventory/item_grid.h"
#include "game/inventory/item_pack.h"
#include "game/scenario/play_state.h"

namespace game {
namespace {

// FNV-1a, 64 bits: the same text gives the same digest in every process of the same build.
class Digest {
public:
    void add(std::string_view text) {
        for (unsigned char c : text) hash_ = (hash_ ^ c) * 1099511628211ull;
        // 0xff does not occur in UTF-8 text, so it marks where a part ends: "ab" then "c" hashes
        // differently from "a" then "bc".
        hash_ = (hash_ ^ 0xff) * 1099511628211ull;  // ends each part
    }
    void add(long long value) { add(std::to_string(value)); }
    // Positions to a tenth of a canvas unit, opacities to a thousandth: what can be seen.
    void add(float value, float unit) { add((long long)std::lround(value / unit)); }
    std::string hex() const {
        // 16 digits and the closing zero; leading zeros are kept, so the length is always the
        // same.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", (unsigned long long)hash_);
        return text;
    }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// `tweens`: the tween system whose moving objects are left out, or none.
void addObject(Digest& digest, const engine::GameObject& object,
               const engine::TweenManager* tweens) {
    digest.add(object.name());
    digest.add(object.activeSelf() ? 1 : 0);
    if (!object.activeSelf()) return;  // a hidden subtree shows nothing and takes nothing
    const bool restless = tweens && tweens->drives(object);
    digest.add(restless ? 1 : 0);  // what moves for ever is part of the state, if not its phase
    if (!restless) {
        const engine::Vec3 p = object.localPosition(), r = object.localEulerAngles(),
                           s = object.localScale();
        for (float v : {p.x, p.y, p.z, r.x, r.y, r.z}) digest.add(v, 0.1f);
        for (float v : {s.x, s.y, s.z}) digest.add(v, 0.001f);
    }
    if (const auto* image = object.getComponent<engine::Image>()) {
        digest.add(image->picture ? image->picture->path().generic_string() : "");
        if (!restless) digest.add(image->color.a, 0.001f);
        digest.add(image->hitTest && image->enabled() ? 1 : 0);
    }
    if (const auto* group = object.getComponent<engine::Group>()) {
        if (!restless) digest.add(group->alpha, 0.001f);
        digest.add((group->interactable ? 1 : 0) + (group->hitTest ? 2 : 0));
    }
    digest.add((long long)object.childCount());
    for (const auto& child : object.children()) addObject(digest, *child, tweens);
}

}  // namespace

std::string stateDigest(const engine::GameObject* levelRoot, bool withMoving) {
    Digest digest;
    if (levelRoot)
        addObject(digest, *levelRoot,
                  withMoving ? nullptr : engine::TweenManager::find(*levelRoot));
    // The bar as the items it holds, in any order: which slot holds an item changes nothing
    // that can happen (a drop names its item, wherever it lies), and merges and drops back
    // would otherwise make a state of each order. The merge slot counts on its own.
    const ItemPack* bar = ItemPack::Instance.get();
    std::vector<int> held;
    int merging = 0;
    for (ItemGrid* slot : barSlots())
        if (const Item* item = slot->GetItem())
            (bar && slot == bar->mergeItem.get() ? merging : held.emplace_back()) = item->id();
    std::sort(held.begin(), held.end());
    for (int id : held) digest.add(id);
    digest.add(std::string("merge slot"));
    digest.add(merging);
    const UIGameManager* controller = UIGameManager::Instance.get();
    digest.add(controller && controller->isGameStart ? 1 : 0);
    engine::Store& store = engine::Store::instance();
    for (const std::string& key : store.keys()) {
        digest.add(key);
        digest.add(describeStored(key));
    }
    return digest.hex();
}

std::vector<std::string> movingObjects(const engine::GameObject* levelRoot) {
    std::vector<std::string> moving;
    const engine::TweenManager* tweens =
        levelRoot ? engine::TweenManager::find(*levelRoot) : nullptr;
    if (!tweens) return moving;
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
        if (!object.activeSelf()) return;
        if (tweens->drives(object)) moving.push_back(object.name());
        for (const auto& child : object.children()) visit(*child);
    };
    visit(*levelRoot);
    std::sort(moving.begin(), moving.end());
    return moving;
}

std::string sceneDigest(const engine::GameObject* levelRoot) {
    Digest digest;
    if (levelRoot) addObject(digest, *levelRoot, engine::TweenManager::find(*levelRoot));
    return digest.hex();
}

bool isEndingKey(std::string_view key) {
    if (key.starts_with("ZQ") || key.starts_with("Item")) return false;
    static constexpr std::array kGameKeys = {
        Constant::First,  Constant::getAchievementNum, Constant::OpenPanel, Constant::Bgm,
        Constant::Effect, Constant::Language,          Constant::StartAni,
    };
    // The key is a string_view, so this compares the text and not the pointers, and only a full
    // match counts.
    for (const char* own : kGameKeys)
        if (key == own) return false;
    return true;
}

}  // namespace game
