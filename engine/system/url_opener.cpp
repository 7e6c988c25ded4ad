#include "engine/system/url_opener.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/log/printable_for_log.h"

namespace engine {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix) {
    if (text.size() < lowerCasePrefix.size()) return false;
    for (size_t i = 0; i < lowerCasePrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != lowerCasePrefix[i]) return false;
    }
    return true;
}

// What follows "http://" or "https://", or nothing for any other scheme.
std::optional<std::string_view> afterWebScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithIgnoringCase(url, scheme)) return url.substr(scheme.size());
    return std::nullopt;
}

// The host of "user@host:port/path": the authority without user info and port.
std::string_view hostOf(std::string_view afterScheme) {
    std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) {  // an IPv6 literal, whose colons are not a port
        size_t end = authority.find(']');
        return end == std::string_view::npos ? std::string_view{} : authority.substr(1, end - 1);
    }
    return authority.substr(0, authority.find(':'));
}

std::string_view urlProblem(std::string_view url) {
    // What the log would have to escape has no place in an address handed to another program.
    if (printableForLog(url) != url)
        return "it contains a control character or a byte that is not UTF-8";
    std::optional<std::string_view> afterScheme = afterWebScheme(url);
    if (!afterScheme) return "only http and https addresses are opened";
    if (hostOf(*afterScheme).empty()) return "it names no host";
    return {};
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    std::string_view problem = urlProblem(url);
    if (problem.empty()) return true;
    Log::error("open url: refused \"" + std::string(url) + "\": " + std::string(problem));
    return false;
}

void logUrlInsteadOfOpening(const std::string& url) {
    Log::info("open URL: " + url);
}

}  // namespace engine
