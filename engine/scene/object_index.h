#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;

// The objects of one scene file by their path of names ("Canvas/Panel/nanzhu"), built once so
// that resolving thousands of references stays linear. Where siblings share a name the first
// one wins, and the later ones' subtrees are not reachable, exactly as a walk that takes the
// first matching child at every step.
class ObjectIndex {
public:
    // Adds a root of the file under the name the file gave it, with its whole subtree.
    void addRoot(const std::string& name, GameObject& root);
    GameObject* find(std::string_view path) const;

private:
    void add(std::string path, GameObject& object);

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, GameObject*, Hash, std::equal_to<>> byPath_;
};

}  // namespace engine
