#include "game/levels/group13/mu_ban.h"

namespace game {

// The front and its post shrink to nothing across (0.3 s)...
void MuBan::onClick() {
    muban = GetObj("muban");
    gan = GetObj("gan");
    gan2 = GetObj("gan2");
    scaleX(muban, 0, 0.3f, Ease::Linear).then(&MuBan::hui);
    scaleX(gan, 0, 0.3f, Ease::Linear);
}

// ... and the back and the turned post grow back from the scale the scene gives them.
void MuBan::hui() {
    CloseObj("muban");
    OpenObj("zhuan");
    CloseObj("gan");
    OpenObj("gan2");
    scaleX("zhuan", 1, 0.2f, Ease::Linear);
    scaleX(gan2, 1, 0.3f, Ease::Linear);
}

void MuBan::bind(engine::Binder<MuBan>& b) {
    b.method("onClick", &MuBan::onClick);
}

}  // namespace game
