#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/load_context.h"
#include "engine/scene/json_path.h"
#include "engine/scene/object_index.h"
#include "engine/scene/scene_file.h"

namespace engine {

// One load of a scene file with its includes. Objects are built detached; references are
// only noted while building and resolved once the whole scene exists, so they may point
// forward. Used once: make a loader per load.
class SceneLoader final : public LoadContext {
public:
    // How deep scene objects may nest, counting each include as a level: the walk recurses
    // once a level, and a file past this is a load error at the entry that goes too deep. The
    // game's deepest scene file nests 5 levels, its includes a few more; the stack overflowed
    // at about 9,000 levels in a debug build and 4,000 under ASan (8 MB main stack, about 2 KB
    // a level), and the objects built are walked recursively again later (activation, paths,
    // copies, drawing), so this stays far below either.
    static constexpr size_t kMaxNesting = 256;

    SceneFileResult loadFile(const std::filesystem::path& file);
    SceneFileResult loadText(std::string_view text, const std::filesystem::path& file);

    void fail(const std::string& problem) override;
    void resolveObject(const nlohmann::json& description,
                       std::function<std::string(GameObject*)> assign) override;
    void pushPath(const std::string& segment) override { path_.push(segment); }
    void popPath() override { path_.pop(); }
    std::string place() const override;

private:
    using Json = nlohmann::json;
    using Roots = std::vector<std::unique_ptr<GameObject>>;

    // One file as it was spliced into the scene (a file included twice is two of these).
    struct FileInstance {
        std::string name;                 // as errors name it
        std::filesystem::path directory;  // its includes are relative to it
        // Its roots under the names it gave them (an including file may rename them).
        std::vector<std::pair<std::string, GameObject*>> roots;
        std::unique_ptr<ObjectIndex> index;  // built for the first reference written in it
    };

    struct PendingReference {
        FileInstance* file;  // the file it is written in
        std::string path;    // "Canvas/Panel" from that file's top, "/Canvas" from the scene's
        bool isNull;
        std::string jsonPath;
        std::function<std::string(GameObject*)> assign;
    };

    void startAt(const std::filesystem::path& file);
    SceneFileResult build(std::string_view text);
    Roots buildFile(const Json& document, FileInstance& file);
    void buildEntries(const Json& list, Roots& out);
    void buildEntry(const Json& entry, Roots& out);
    void buildInclude(const Json& entry, Roots& out);
    bool includeFile(const Json& description, Roots& out);
    const Json* includedDocument(const std::filesystem::path& file, const std::string& name);
    std::unique_ptr<GameObject> buildObject(const Json& entry);
    void buildChildren(const Json& list, GameObject& object);
    void buildComponent(const Json& description, GameObject& object);

    std::optional<Json> parse(std::string_view text, const std::string& fileName);
    std::string cycleText(const std::filesystem::path& repeated) const;
    void resolveReferences();
    GameObject* lookup(FileInstance& file, std::string_view path);
    void report(const std::string& file, const std::string& jsonPath, std::string_view problem);
    SceneFileResult finish(Roots roots);

    std::deque<FileInstance> files_;  // the outermost first; a deque keeps their addresses
    FileInstance* file_ = nullptr;    // the file being built
    JsonPath path_;                   // where in it
    size_t nesting_ = 0;              // entries (objects and includes) the walk is inside
    std::vector<std::filesystem::path> includeChain_;  // outermost first, for cycles
    std::map<std::filesystem::path, Json> includedDocuments_;
    std::vector<PendingReference> references_;
    std::vector<std::string> errors_;
    size_t unlistedErrors_ = 0;
};

}  // namespace engine
