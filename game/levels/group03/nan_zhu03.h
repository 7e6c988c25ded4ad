#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/resources/audio_clip.h"
#include "engine/ui/image.h"
#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 3, who takes the photo with the camera (item 173). Whether
// the window is open and the tulip is in the vase (OpenChuang's flags) decides the picture:
// 1.5 s after the camera is raised the flash turns the "zhedang" layer full white for 0.5 s,
// then the level ends. Nothing prepared, the layer goes back to the room's dim tint.
class NanZhu03 : public BaseProp {
    ENGINE_COMPONENT(NanZhu03, BaseProp)
public:
    // The room's dim tint, the "zhedang" layer's colour while the window is shut:
    // (205, 171, 157, 100) out of 255.
    static constexpr engine::Color kShadeTint{0.8039216f, 0.6705883f, 0.6156863f, 0.3921569f};
    static constexpr engine::Color kFlashWhite{1, 1, 1, 1};

    // The images of "zhedang", "failed2" and "success", taken when the camera is used.
    engine::Ref<engine::Image> zhedang;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> icon2;
    Sprite spYES;
    Sprite spNO;
    Sprite spNO2;
    // The shutter played with the flash; its clip comes from the scene data ("audioSource").
    engine::AudioSource audioSource;

    void PlayAction() override;

    void xiangji();
    void Openshan();
    void Overshan();
    void Openshan2();
    void huifu();
    void huifu2();

    static void bind(engine::Binder<NanZhu03>& b) {
        b.field("spYES", &NanZhu03::spYES)
            .field("spNO", &NanZhu03::spNO)
            .field("spNO2", &NanZhu03::spNO2)
            .field("audioSource", &NanZhu03::shutter);
    }

protected:
    void awake() override;

private:
    // The flash: the "zhedang" layer full white, with the shutter sound.
    void flash();
    std::shared_ptr<engine::AudioClip> shutter;
};

}  // namespace game
