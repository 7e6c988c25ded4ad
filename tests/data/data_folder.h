#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// The committed data folder and ways to walk it, shared by the data tests.
namespace data_folder {

inline std::filesystem::path root() {
    return std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data";
}

// Every regular file under data/<sub> whose extension is `extension` (".png"), sorted.
inline std::vector<std::filesystem::path> filesWithExtension(const std::string& sub,
                                                             const std::string& extension) {
    std::vector<std::filesystem::path> found;
    const auto folder = root() / sub;
    if (!std::filesystem::exists(folder)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Calls `visit` with every string value (not object keys) of a JSON document, depth first.
inline void forEachString(const nlohmann::json& node,
                          const std::function<void(const std::string&)>& visit) {
    if (node.is_string()) {
        visit(node.get<std::string>());
    } else if (node.is_structured()) {
        for (const auto& child : node) forEachString(child, visit);
    }
}

// The path relative to data/ for error messages.
inline std::string shortName(const std::filesystem::path& path) {
    return std::filesystem::relative(path, root()).generic_string();
}

}  // namespace data_folder
