// The ad configuration as a server may answer it: the body parsed and applied to the selectors,
// then every kind of ad asked for, so that whatever the selectors became is routed (with no
// bridges set, each request to a network is a logged scene-data error).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "game/ads/admob_interface.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Applying a body is the fetch's own private step. An explicit instantiation may name a private
// member (C++ checks no access there), which hands its address to this file without opening the
// class to everyone.
using Apply = bool (game::AdmobInterface::*)(const std::string&);
Apply applyConfiguration();
template <Apply member>
struct ApplyAccess {
    friend Apply applyConfiguration() { return member; }
};
template struct ApplyAccess<&game::AdmobInterface::ApplyConfiguration>;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    engine::Resources::setRoot(fuzz::repositoryData());  // the game's settings, read only
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::clearCaptured();
    game::AdmobInterface facade;
    (facade.*applyConfiguration())(std::string(fuzz::text(data, size)));
    facade.ShowBanner();
    facade.ShowRect();
    facade.HideRect();
    for (int request = 0; request < 6; ++request) facade.ShowInterstitialIE();
    facade.ShowRewardVideo([] {});
    facade.RemoveBanner();
    return 0;
}
