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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    engine::Resources::setRoot(fuzz::repositoryData());  // the game's settings, read only
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::clearCaptured();
    game::AdmobInterface facade;
    facade.ApplyConfiguration(std::string(fuzz::text(data, size)));
    facade.ShowBanner();
    facade.ShowRect();
    facade.HideRect();
    for (int request = 0; request < 6; ++request) facade.ShowInterstitialIE();
    facade.ShowRewardVideo([] {});
    facade.RemoveBanner();
    return 0;
}
