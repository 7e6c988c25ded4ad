#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 22, at the karaoke. A song (item 160 or 161) makes him sing;
// how it ends depends on the scene's counter (NanEr22) and the machine's love mode
// (DianGeJi22): the first song in love mode only starts the duet, the second wins "合适的歌";
// a song without love mode fails, as the wrong song "不合适的歌" once the rival has walked
// off. The cat (item 162) keeps him from singing at all.
// NvZhu22 is the same with her pictures and endings.
class NanZhu22 : public BaseProp {
    ENGINE_COMPONENT(NanZhu22, BaseProp)
public:
    Sprite spYES;  // the right song, sung together
    Sprite spNO;   // busy with the cat
    Sprite spNO2;  // the wrong song
    Sprite spNO3;  // a song at the wrong moment

    void PlayAction() override;

    void chang();
    void mao();

    static void bind(engine::Binder<NanZhu22>& b);

protected:
    // The named objects that tell the two leads apart.
    struct Lead {
        const char* idle;
        const char* singing;
        const char* withCat;
    };
    virtual Lead lead() const;
    // The ending of a song without love mode once the rival has gone, and the win's.
    virtual void wrongSong();
    virtual void rightSong();
};

}  // namespace game
