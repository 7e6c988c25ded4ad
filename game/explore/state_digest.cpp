#include "game/explore/state_digest.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/base/constant.h"
#include "game/core/ui_game_manager.h"
#include "game/inventory/item_grid.h"
#include "game/scenario/play_state.h"

namespace game {
namespace {

// FNV-1a, 64 bits: the same text gives the same digest in every process of the same build.
class Digest {
public:
    void add(std::string_view text) {
        for (unsigned char c : text) hash_ = (hash_ ^ c) * 1099511628211ull;
        hash_ = (hash_ ^ 0xff) * 1099511628211ull;  // ends each part
    }
    void add(long long value) { add(std::to_string(value)); }
    // Positions to a tenth of a canvas unit, opacities to a thousandth: what can be seen.
    void add(float value, float unit) { add((long long)std::lround(value / unit)); }
    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", (unsigned long long)hash_);
        return text;
    }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

void addObject(Digest& digest, const engine::GameObject& object) {
    digest.add(object.name());
    digest.add(object.activeSelf() ? 1 : 0);
    if (!object.activeSelf()) return;  // a hidden subtree shows nothing and takes nothing
    const engine::Vec3 p = object.localPosition(), r = object.localEulerAngles(),
                       s = object.localScale();
    for (float v : {p.x, p.y, p.z, r.x, r.y, r.z}) digest.add(v, 0.1f);
    for (float v : {s.x, s.y, s.z}) digest.add(v, 0.001f);
    if (const auto* image = object.getComponent<engine::Image>()) {
        digest.add(image->picture ? image->picture->path().generic_string() : "");
        digest.add(image->color.a, 0.001f);
        digest.add(image->hitTest && image->enabled() ? 1 : 0);
    }
    if (const auto* group = object.getComponent<engine::Group>()) {
        digest.add(group->alpha, 0.001f);
        digest.add((group->interactable ? 1 : 0) + (group->hitTest ? 2 : 0));
    }
    digest.add((long long)object.childCount());
    for (const auto& child : object.children()) addObject(digest, *child);
}

}  // namespace

std::string stateDigest(const engine::GameObject* levelRoot) {
    Digest digest;
    if (levelRoot) addObject(digest, *levelRoot);
    for (ItemGrid* slot : barSlots()) {
        const Item* item = slot->GetItem();
        digest.add(item ? item->id() : 0);
    }
    const UIGameManager* controller = UIGameManager::Instance.get();
    digest.add(controller && controller->isGameStart ? 1 : 0);
    engine::Store& store = engine::Store::instance();
    for (const std::string& key : store.keys()) {
        digest.add(key);
        digest.add(describeStored(key));
    }
    return digest.hex();
}

bool isEndingKey(std::string_view key) {
    if (key.starts_with("ZQ") || key.starts_with("Item")) return false;
    static constexpr std::array kGameKeys = {
        Constant::First,  Constant::getAchievementNum, Constant::OpenPanel, Constant::Bgm,
        Constant::Effect, Constant::Language,          Constant::StartAni,
    };
    for (const char* own : kGameKeys)
        if (key == own) return false;
    return true;
}

}  // namespace game
