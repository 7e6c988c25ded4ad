#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

// What a field reader needs from the scene-file loader: where it is in the JSON (for error
// messages) and a way to resolve object references once every object of the file exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;

    // Records a data error at the current JSON path; the whole load then fails.
    virtual void fail(const std::string& problem) = 0;

    // Resolves a reference ({"ref": "path"} or null) after all objects are built. `assign`
    // gets the object, or nullptr for null; it returns an error text or an empty string.
    virtual void resolveObject(const nlohmann::json& description,
                               std::function<std::string(GameObject*)> assign) = 0;

    // The file and JSON path being read ("hall.json: /objects/0/components/1/picture"), for
    // errors reported elsewhere about a value read here (a missing picture).
    virtual std::string place() const = 0;

    virtual void pushPath(const std::string& segment) = 0;
    virtual void popPath() = 0;

    // Keeps the JSON path one segment deeper for the lifetime of the scope.
    class PathScope {
    public:
        PathScope(LoadContext& context, const std::string& segment) : context_(context) {
            context_.pushPath(segment);
        }
        ~PathScope() { context_.popPath(); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        LoadContext& context_;
    };
};

}  // namespace engine
