#include "game/levels/group25/xia_yu25.h"

#include "game/hints/tutorial.h"

namespace game {

void XiaYu25::rained() {
    OpenImageRaycast("san");
    // The guide holds one step per gesture. Rain started again while it shows its last step
    // leaves it there: a step past the last is a data error, which would also skip the count.
    Tutorial& guide = *Tutorial::Instance;
    const bool onLastStep =
        !guide.steps.empty() && guide.steps.back() && guide.steps.back()->activeSelf();
    if (!onLastStep) guide.Next();
    i = i + 1;
}

void XiaYu25::bind(engine::Binder<XiaYu25>& b) {
    b.method("bai", &XiaYu25::bai);
}

}  // namespace game
