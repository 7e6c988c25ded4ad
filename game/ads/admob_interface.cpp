#include "game/ads/admob_interface.h"

#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/web/http_requests.h"
#include "game/ads/gdt_ad.h"
#include "game/ads/ttad_manager.h"
#include "game/base/settings.h"

namespace game {
namespace {

constexpr const char* kGdt = "GDT";
constexpr const char* kCsj = "CSJ";
// The selector that names no network: the server switches that kind of ad off.
constexpr const char* kNone = "";

// How long the configuration request may take, in seconds (setting "adConfigTimeoutSeconds",
// default 10). A server that never answers would otherwise hold the fetch open for the whole
// run; after the limit it counts as a request error, so every kind goes to "CSJ".
double configurationTimeoutSeconds() {
    const std::string setting = Settings::text("adConfigTimeoutSeconds");
    const double seconds = std::strtod(setting.c_str(), nullptr);
    return seconds > 0 ? seconds : engine::HttpRequests::kDefaultTimeoutSeconds;
}

// Outside text (the address, the server's words, a selector) as a log line quotes it: at most
// kQuotedBytes of it, since an unterminated string in a 1 MB document would otherwise be quoted
// whole. The log itself escapes its control characters.
std::string shortened(std::string_view text) {
    constexpr size_t kQuotedBytes = 200;
    if (text.size() <= kQuotedBytes) return std::string(text);
    return std::string(text.substr(0, kQuotedBytes)) + "...";
}

// The one error line of a document the fetch stops at (`problem` says where), naming the
// address it came from.
void logBadDocument(const std::string& problem) {
    engine::Log::error("ad configuration: \"" + shortened(Settings::text("adConfigAddress")) +
                       "\" " + problem + "; the kinds not set by then stay on " + kCsj);
}

}  // namespace

void AdmobInterface::bind(engine::Binder<AdmobInterface>& b) {
    b.field("Banner", &AdmobInterface::Banner)
        .field("CP", &AdmobInterface::CP)
        .field("INFO", &AdmobInterface::INFO)
        .field("VIDEO", &AdmobInterface::VIDEO)
        .field("gdt", &AdmobInterface::gdt)
        .field("ttad", &AdmobInterface::ttad)
        .field("bannerPosition", &AdmobInterface::bannerPosition)
        .method("ShowBanner", &AdmobInterface::ShowBanner)
        .method("RemoveBanner", &AdmobInterface::RemoveBanner)
        .method("ShowRect", &AdmobInterface::ShowRect)
        .method("HideRect", &AdmobInterface::HideRect)
        .method("ShowInterstitialIE", &AdmobInterface::ShowInterstitialIE);
}

void AdmobInterface::awake() {
    if (instance && instance.get() != this) {
        // The boot scene was loaded again: the first facade of the run stays the only one.
        world()->destroy(&gameObject());
        return;
    }
    instance = this;
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    world()->keepAcrossLoads(root);
}

void AdmobInterface::start() {
    startRoutine(FetchConfiguration());
}

void AdmobInterface::onDestroy() {
    if (request_) request_->cancel();
}

engine::Routine AdmobInterface::FetchConfiguration() {
    request_ =
        engine::HttpRequests::get(Settings::text("adConfigAddress"), configurationTimeoutSeconds());
    const std::shared_ptr<engine::HttpGet> request = request_;
    engine::WaitUntil answered{[request] { return request->done(); }};
    co_await answered;
    request_.reset();

    // An HTTP error status (a 404 page, a server error) is no configuration either.
    if (request->succeeded()) {
        JsonString = request->body();
        // A bad document leaves the fetch where it stopped, without the summary lines.
        if (!ApplyConfiguration(JsonString)) co_return;
    } else {
        const std::string reason = request->error().empty()
                                       ? "HTTP status " + std::to_string(request->status())
                                       : request->error();
        // No network is an everyday state; a server that answers wrongly is a fault.
        engine::Log::write(
            request->unreachable() ? engine::LogLevel::Warning : engine::LogLevel::Error,
            "ad configuration: cannot fetch \"" + shortened(request->url()) +
                "\": " + shortened(reason) + "; every kind goes to " + kCsj);
        Banner = CP = INFO = VIDEO = kCsj;
    }
    for (const std::string* selector : {&Banner, &CP, &INFO, &VIDEO})
        engine::Log::info("AdCon:" + shortened(*selector));
}

bool AdmobInterface::ApplyConfiguration(const std::string& body) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception& error) {
        logBadDocument("cannot be read as JSON (" + shortened(error.what()) + ")");
        return false;
    }
    if (!document.is_object()) {
        logBadDocument("is not a JSON object");
        return false;
    }
    const std::pair<const char*, std::string AdmobInterface::*> members[] = {
        {"Banner", &AdmobInterface::Banner},
        {"CP", &AdmobInterface::CP},
        {"INFO", &AdmobInterface::INFO},
        {"VIDEO", &AdmobInterface::VIDEO},
    };
    for (const auto& [key, selector] : members) {
        auto member = document.find(key);
        if (member == document.end() || !member->is_string()) {
            logBadDocument(std::string("member \"") + key + "\" is " +
                           (member == document.end() ? "missing" : "not a string"));
            return false;
        }
        // Any other text is a fault of the server, not a wish to switch the kind off: a kind
        // switched off by mistake would never grant a rewarded video's reward.
        const std::string& value = member->get_ref<const std::string&>();
        if (value != kGdt && value != kCsj && value != kNone) {
            logBadDocument(std::string("member \"") + key + "\" names no network: \"" +
                           shortened(value) + "\" (known: \"" + kGdt + "\", \"" + kCsj +
                           "\", and \"\" for none)");
            return false;
        }
        this->*selector = value;
    }
    return true;
}

template <class OnGdt, class OnCsj>
void AdmobInterface::Route(const std::string& selector, OnGdt onGdt, OnCsj onCsj) {
    // A missing bridge is a scene-data fault; it must not stop the caller (a result panel
    // still has to open after its rectangle ad), so it is logged and skipped.
    if (selector == kGdt) {
        if (gdt)
            std::invoke(onGdt, *gdt);
        else
            engine::Log::error("AdmobInterface: no GdtAd bridge set in \"gdt\"");
    } else if (selector == kCsj) {
        if (ttad)
            std::invoke(onCsj, *ttad);
        else
            engine::Log::error("AdmobInterface: no TtadManager bridge set in \"ttad\"");
    }
}

void AdmobInterface::ShowBanner() {
    Route(Banner, &GdtAd::ShowBanner, &TtadManager::BannerBtnClick);
}

void AdmobInterface::RemoveBanner() {
    Route(Banner, &GdtAd::HidBanner, &TtadManager::BannerHidden);
}

void AdmobInterface::ShowRect() {
    RemoveBanner();
    Route(INFO, &GdtAd::ShowNativeFK, &TtadManager::Show_Banner600_500FK);
}

void AdmobInterface::HideRect() {
    Route(INFO, &GdtAd::HidNativeFK, &TtadManager::Hid_Banner600_500FK);
    ShowBanner();
}

void AdmobInterface::ShowInterstitialIE() {
    constexpr int kSilentRequests = 5;  // then the sixth shows one
    if (AdOnFial < kSilentRequests) {
        ++AdOnFial;
        return;
    }
    Route(CP, &GdtAd::ShowInters, &TtadManager::InteractionBtnClick);
    AdOnFial = 0;
}

void AdmobInterface::ShowRewardVideo(std::function<void()> backCall) {
    Route(
        VIDEO, [&](GdtAd& bridge) { bridge.ShowReward(backCall); },
        [&](TtadManager& bridge) { bridge.ShowRewardADClick(backCall); });
}

void AdmobInterface::RegisterEvent(std::function<void()> OnCompleted, std::function<void()>) {
    OnCompletedRewardVideo = std::move(OnCompleted);
    OnFailedRewardVideo = nullptr;
}

void AdmobInterface::RegisterEventFullScreen(std::function<void()> OnCompleted,
                                             std::function<void()>) {
    OnCompletedFullScreen = std::move(OnCompleted);
}

}  // namespace game
