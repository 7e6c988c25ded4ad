#pragma once

#include <functional>
#include <memory>

#include "engine/core/binder.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/image.h"

namespace game {

// The item-obtained popup: it shows the new item's picture until the player taps it, then
// runs the callback the item came with, once. It hides itself when it first becomes active;
// the play controller opens it (UIGameManager::OpenTipPanel). Its object needs an Image that
// takes the tap (a full-screen shade, say).
class TipPanel : public engine::Component, public engine::PointerClickHandler {
    ENGINE_COMPONENT(TipPanel, engine::Component)
public:
    engine::Ref<engine::Image> itemImage;  // shows the item's picture

    void ChangeItemImage(std::shared_ptr<engine::Picture> picture);
    // The callback of the next tap, replacing any earlier one (also with none).
    void RegistAction(std::function<void()> callback);
    void onPointerClick(const engine::PointerEvent& event) override;

    static void bind(engine::Binder<TipPanel>& b);

protected:
    void awake() override;

private:
    std::function<void()> mBackCall;
};

}  // namespace game
