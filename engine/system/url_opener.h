#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Whether `url` may be handed to the system's opener: only http and https addresses (scheme in
// any case) with a host, in UTF-8 without control characters, so that data can never make the
// game launch a file, a script or another program. A refused URL is logged as an error with the
// reason.
bool isOpenableUrl(std::string_view url);

// Starts `xdg-open url` detached from the game, without a shell (the URL is one argument as it
// stands). Returns once xdg-open has started; a failure to start it is logged and told to the
// failure listener. When xdg-open ends without having opened the page (no browser could be
// started), pollUrlOpeners logs it and tells the listener. In a web page: a new tab.
void openUrlOnDesktop(const std::string& url);
// Looks, without waiting, whether an opener started earlier has ended, and how. The engine
// calls it every frame.
void pollUrlOpeners();
// Who hears of an address that could not be opened (the game tells the player); none: the
// log only.
void setUrlFailureListener(std::function<void(const std::string& url)> listener);

// The opener of headless runs (the headless driver, so tests, scenarios and the explorer, and
// the game's --headless): writes "open URL: <url>" to the log and starts nothing, so that a run
// never reaches outside its process.
void logUrlInsteadOfOpening(const std::string& url);

}  // namespace engine
