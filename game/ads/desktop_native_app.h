#pragma once

namespace game {

// Puts the desktop native part behind the engine's native bridge, under the class names an
// Android build reaches: the game's activity, GameActivity::kClass (whose static
// "currentActivity" serves the "GDT" network and system notices), and
// "com.tinrow.csjad.MainActivity" (whose static "GetInstance" serves the "CSJ" network). It
// logs every call and shows the advertisements on the AdOverlay.
//
// Installs it when `enabled` (false for the command-line option that runs without a native
// part) and the setting "nativePart" is "desktop"; with "none" or not enabled no class is
// registered, so both ad bridges stay unconnected. Replaces whatever was registered before.
// Returns whether the part is installed. Call it before the boot scene loads.
bool installNativePart(bool enabled);

}  // namespace game
