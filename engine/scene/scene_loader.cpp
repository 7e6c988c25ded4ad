/*
 * Builds the object tree of a scene file in two passes. The first walks the parsed JSON, going
 * from entries to objects, components, children and included files, and queues each reference it
 * meets; the second resolves the queue once all the objects exist. file_ and path_ say where the
 * walk stands, so an error can name its file and JSON path, and an include swaps both for its own
 * and puts them back. Errors do not stop the walk: they gather in errors_, and finish throws the
 * objects away if there are any. State is not reset between loads, so a loader serves one load.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/log/log.h"
#include "engine/resources/data_files.h"
#include "engine/scene/object_properties.h"

namespace engine {
namespace {

// A broken file tends to repeat one mistake; past this many the rest are only counted.
constexpr size_t kMaxListedErrors = 50;

// Only the text of an error message: the keys really accepted are decided in buildObject and
// readObjectProperty, so a key added there has to be added here by hand.
constexpr std::string_view kObjectKeys =
    "name, tag, active, position, rotation, scale, size, pivot, components, children";

// Built by appending: GCC 12 warns falsely (-Wrestrict) about "\"" + text + "\"" when optimising.
std::string inQuotes(std::string_view text) {
    // The parentheses matter: with braces this would be a list of two characters, the one with
    // code 1 and the quote.
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

std::string fieldNames(const TypeInfo& type) {
    std::string names;
    for (const FieldInfo* field : type.allFields())
        names += (names.empty() ? "" : ", ") + field->name;
    return names.empty() ? "none" : names;
}

}  // namespace

// ---- loads ------------------------------------------------------------------------------

SceneFileResult SceneLoader::loadFile(const std::filesystem::path& file) {
    startAt(file);
    // DataFiles::read would refuse such a file as well, but only with an empty answer; asking
    // first puts the reason into the error.
    if (std::optional<std::string> outside = DataFiles::outsideRoot(file)) {
        fail("scene file refused: " + *outside);
        return finish({});
    }
    std::optional<std::string> text = DataFiles::read(file);
    if (!text) {
        fail("scene file not found or unreadable");
        return finish({});
    }
    return build(*text);
}

SceneFileResult SceneLoader::loadText(std::string_view text, const std::filesystem::path& file) {
    startAt(file);
    return build(text);
}

void SceneLoader::startAt(const std::filesystem::path& file) {
    // file_, and later each queued reference, point at entries of files_ while includes add more,
    // so the container must not move its elements as it grows. The outermost file comes first, and
    // finish and lookup rely on that.
    FileInstance& outermost = files_.emplace_back();
    outermost.name = file.generic_string();
    outermost.directory = file.parent_path();
    file_ = &outermost;
    includeChain_.push_back(file.lexically_normal());
}

SceneFileResult SceneLoader::build(std::string_view text) {
    Roots roots;
    if (std::optional<Json> document = parse(text, file_->name))
        roots = buildFile(*document, *file_);
    // Runs while `roots` still owns the objects, since references and their targets are raw
    // pointers into that tree. It runs after errors too, so that dangling references are listed in
    // the same go.
    resolveReferences();
    return finish(std::move(roots));
}

std::optional<nlohmann::json> SceneLoader::parse(std::string_view text,
                                                 const std::string& fileName) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Drops the library's "[json.exception.parse_error.101] " tag; the rest names the
        // line and column.
        std::string_view message = error.what();
        if (size_t tagEnd = message.find("] "); tagEnd != std::string_view::npos)
            message.remove_prefix(tagEnd + 2);
        // Not fail(): while an include is parsed, file_ and path_ still stand in the including
        // file, whereas this error belongs to `fileName`. The JSON path is empty because a broken
        // document has none; the message gives the position.
        report(fileName, "", "invalid JSON: " + std::string(message));
        return std::nullopt;
    }
}

SceneFileResult SceneLoader::finish(Roots roots) {
    // One error anywhere, even in an included file, makes the whole load fail.
    if (errors_.empty()) return SceneFileResult{std::move(roots), {}};
    const std::string& name = files_.front().name;
    // With 53 errors, 50 are listed and this line says "3 more errors not listed", so the result
    // holds 51 entries.
    if (unlistedErrors_ > 0) {
        errors_.push_back(name + ": " + std::to_string(unlistedErrors_) +
                          " more errors not listed");
        Log::error(errors_.back());
    }
    // Never attached to a world, the objects go without any lifecycle moment.
    roots.clear();
    Log::error("scene file " + name + " not loaded");
    return SceneFileResult{{}, std::move(errors_)};
}

// ---- errors -----------------------------------------------------------------------------

void SceneLoader::report(const std::string& file, const std::string& jsonPath,
                         std::string_view problem) {
    // Errors past the limit are not logged one by one either; finish logs their number.
    if (errors_.size() >= kMaxListedErrors) {
        ++unlistedErrors_;
        return;
    }
    std::string message = file + ": ";
    if (!jsonPath.empty()) message += jsonPath + ": ";
    message += problem;
    Log::error(message);
    errors_.push_back(std::move(message));
}

void SceneLoader::fail(const std::string& problem) {
    report(file_->name, path_.pointer(), problem);
}

std::string SceneLoader::place() const {
    // The same form as the start of a reported error, "hall.json: /objects/0/picture". Resource
    // fields hand it to Resources as the requester, so a missing picture is logged with the place
    // that named it.
    std::string pointer = path_.pointer();
    return pointer.empty() ? file_->name : file_->name + ": " + pointer;
}

// ---- files and includes -----------------------------------------------------------------

SceneLoader::Roots SceneLoader::buildFile(const Json& document, FileInstance& file) {
    Roots roots;
    if (!document.is_object()) {
        fail("a scene file is an object {\"objects\": [...]}");
        return roots;
    }
    // Only noted, not returned on: the loop below still reports the unknown keys, such as a
    // misspelt "objects".
    if (!document.contains("objects")) fail("a scene file needs an \"objects\" list");
    for (const auto& [key, value] : document.items()) {
        PathScope scope(*this, key);
        if (key == "objects")
            buildEntries(value, roots);
        else if (key == "name") {
            if (!value.is_string()) fail("expected a text");
        } else
            fail("unknown key " + inQuotes(key) + " of a scene file (known: name, objects)");
    }
    // Taken now, before an including file renames its roots: this file's own references
    // use the names it wrote.
    for (const auto& root : roots) file.roots.emplace_back(root->name(), root.get());
    return roots;
}

void SceneLoader::buildEntries(const Json& list, Roots& out) {
    if (!list.is_array()) {
        fail("expected a list of scene objects");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        PathScope scope(*this, std::to_string(i));
        buildEntry(list[i], out);
    }
}

void SceneLoader::buildEntry(const Json& entry, Roots& out) {
    // Children and includes both come back through here, so this bounds the recursion and with it
    // the use of the stack. includeFile leaves nesting_ alone, so objects inside an included file
    // count on from the depth of the include. The return comes before the increment, which keeps
    // the count balanced.
    if (nesting_ == kMaxNesting)
        return fail("scene objects nested deeper than " + std::to_string(kMaxNesting) +
                    " levels (each include counts as one)");
    ++nesting_;
    if (!entry.is_object())
        fail("expected a scene object or {\"include\": file}");
    else if (entry.contains("include"))
        buildInclude(entry, out);
    else
        out.push_back(buildObject(entry));
    --nesting_;
}

void SceneLoader::buildInclude(const Json& entry, Roots& out) {
    // `out` may already hold earlier siblings. If it holds 3 and the file adds 1, then `first` is
    // 3, `rootCount` is 1 and the overrides below apply to out[3].
    size_t first = out.size();
    bool included;
    {
        PathScope scope(*this, "include");
        included = includeFile(entry["include"], out);
    }
    size_t rootCount = out.size() - first;
    // Runs even when the include failed, so that unknown keys are still reported; the overrides
    // are then skipped without an error of their own, as the failed include has already given one.
    for (const auto& [key, value] : entry.items()) {
        if (key == "include") continue;
        PathScope scope(*this, key);
        if (key != "name" && key != "active" && key != "position")
            fail("unknown key " + inQuotes(key) + " of an include (known: include, name, active, " +
                 "position)");
        else if (!included)
            continue;
        else if (rootCount != 1)
            fail("overriding " + inQuotes(key) + " needs an included file with one root object; " +
                 "it has " + std::to_string(rootCount));
        else if (key == "name")
            readObjectName(value, *out[first], *this);
        else
            readObjectProperty(key, value, *out[first], *this);
    }
}

bool SceneLoader::includeFile(const Json& description, Roots& out) {
    if (!description.is_string() || description.get_ref<const std::string&>().empty()) {
        fail("expected the path of a scene file, relative to this file");
        return false;
    }
    std::filesystem::path relative(description.get<std::string>());
    // An absolute right side would replace the directory in the join below.
    if (relative.has_root_path()) {
        fail("an include path must be relative to the including file");
        return false;
    }
    std::filesystem::path file = (file_->directory / relative).lexically_normal();
    // Only files still being built are in the chain, so including a prefab twice side by side is
    // no cycle. This has to come before the document is fetched: a cycle would find its document
    // in the cache and recurse.
    if (std::find(includeChain_.begin(), includeChain_.end(), file) != includeChain_.end()) {
        fail("include cycle: " + cycleText(file));
        return false;
    }
    // `document` points into includedDocuments_ and is walked while nested includes add to that
    // map, so the map must keep its elements in place.
    const Json* document = includedDocument(file, file.generic_string());
    if (!document) return false;

    // Each inclusion gets its own instance, even of the same file, so the references in one copy
    // of a prefab find the objects of that copy and not of another.
    FileInstance& included = files_.emplace_back();
    included.name = file.generic_string();
    included.directory = file.parent_path();
    // From here on errors and references belong to the included file, with JSON paths that start
    // at its top. There is no early return before the three lines that restore the includer's
    // state; one added here would leave the rest of the walk in the wrong file.
    FileInstance* includer = std::exchange(file_, &included);
    JsonPath includerPath = std::exchange(path_, JsonPath{});
    includeChain_.push_back(file);
    Roots roots = buildFile(*document, included);
    includeChain_.pop_back();
    path_ = std::move(includerPath);
    file_ = includer;
    for (auto& root : roots) out.push_back(std::move(root));
    return true;
}

// A file included several times (a shared prefab) is read and parsed once per load.
const nlohmann::json* SceneLoader::includedDocument(const std::filesystem::path& file,
                                                    const std::string& name) {
    // Only documents that parsed are kept, so a broken file is tried again, and reported again, at
    // each include that names it.
    if (auto it = includedDocuments_.find(file); it != includedDocuments_.end()) return &it->second;
    if (std::optional<std::string> outside = DataFiles::outsideRoot(file)) {
        fail("include refused: " + *outside);
        return nullptr;
    }
    std::optional<std::string> text = DataFiles::read(file);
    if (!text) {
        fail("include file not found: " + name);
        return nullptr;
    }
    std::optional<Json> document = parse(*text, name);
    if (!document) return nullptr;
    return &includedDocuments_.emplace(file, std::move(*document)).first->second;
}

// "a.json → b.json → a.json", the files named relative to the outermost one's folder.
std::string SceneLoader::cycleText(const std::filesystem::path& repeated) const {
    const std::filesystem::path base = includeChain_.front().parent_path();
    auto shown = [&base](const std::filesystem::path& file) {
        std::filesystem::path relative = base.empty() ? file : file.lexically_relative(base);
        return (relative.empty() ? file : relative).generic_string();
    };
    std::string text;
    // Starts at the first visit of the repeated file, leaving out the files that merely led there:
    // with the chain a, b, c and b named again, the text is "b.json → c.json → b.json".
    auto start = std::find(includeChain_.begin(), includeChain_.end(), repeated);
    for (auto it = start; it != includeChain_.end(); ++it) text += shown(*it) + " → ";
    return text + shown(repeated);
}

// ---- objects and components -------------------------------------------------------------

std::unique_ptr<GameObject> SceneLoader::buildObject(const Json& entry) {
    auto object = std::make_unique<GameObject>();
    // The object is built all the same, so that mistakes in its components and children show up in
    // the same load.
    if (!entry.contains("name")) fail("a scene object needs a \"name\"");
    // nlohmann::json keeps keys sorted, not in file order: "children" and "components" are handled
    // before "name", so nothing built here can count on the object's name or position being set
    // yet.
    for (const auto& [key, value] : entry.items()) {
        PathScope scope(*this, key);
        if (key == "name")
            readObjectName(value, *object, *this);
        else if (key == "children")
            buildChildren(value, *object);
        else if (key == "components") {
            if (!value.is_array()) {
                fail("expected a list of components");
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i) {
                PathScope index(*this, std::to_string(i));
                buildComponent(value[i], *object);
            }
        } else if (!readObjectProperty(key, value, *object, *this))
            fail("unknown key " + inQuotes(key) +
                 " of a scene object (known: " + std::string(kObjectKeys) + ")");
    }
    return object;
}

void SceneLoader::buildChildren(const Json& list, GameObject& object) {
    // Gathered in a list first because one entry can give several children: an include without
    // overrides may bring in a file with many roots.
    Roots children;
    buildEntries(list, children);
    for (auto& child : children) object.addChild(std::move(child));
}

void SceneLoader::buildComponent(const Json& description, GameObject& object) {
    // The order of the tests matters: [] on a const json needs an object that has the key.
    if (!description.is_object() || !description.contains("type") ||
        !description["type"].is_string()) {
        fail("expected a component {\"type\": name, ...fields}");
        return;
    }
    const std::string& typeName = description["type"].get_ref<const std::string&>();
    // Null for a name that is not registered. A type can also be known and yet not creatable, and
    // the message tells the two cases apart.
    const TypeInfo* type = Registry::find(typeName);
    if (!type || !type->creatable()) {
        PathScope scope(*this, "type");
        fail(type ? "component type " + inQuotes(typeName) + " cannot be created from scene data"
                  : "unknown component type " + inQuotes(typeName));
        return;
    }
    // Added before its fields are read and kept whatever they hold: deferred references
    // point into it until the whole load is over.
    Component& component = *object.addComponent(type->create());
    for (const auto& [key, value] : description.items()) {
        if (key == "type") continue;
        PathScope scope(*this, key);
        // Tested before the type's own fields, so a field registered as "enabled" could not be set
        // from a scene file.
        if (key == "enabled") {
            bool enabled = true;
            FieldTraits<bool>::read(value, enabled, *this);
            component.setEnabled(enabled);
        } else if (const FieldInfo* field = type->findField(key)) {
            field->read(component, value, *this);
        } else {
            fail("unknown field " + inQuotes(key) + " of " + typeName +
                 " (its fields: " + fieldNames(*type) + ")");
        }
    }
}

// ---- references -------------------------------------------------------------------------

void SceneLoader::resolveObject(const nlohmann::json& description,
                                std::function<std::string(GameObject*)> assign) {
    // Accepts "Canvas/Panel", {"ref": "Canvas/Panel"} and null, also as {"ref": null}, and brings
    // them down to one value. "component" is let through here without being looked at.
    const Json* path = &description;
    if (description.is_object()) {
        for (const auto& [key, value] : description.items())
            if (key != "ref" && key != "component") {
                PathScope scope(*this, key);
                fail("unknown key " + inQuotes(key) + " of a reference (known: ref, component)");
            }
        auto ref = description.find("ref");
        // An object without "ref" is an error, unlike one whose "ref" is null, which is a valid
        // empty reference.
        path = ref == description.end() ? nullptr : &*ref;
    }
    if (!path || !(path->is_string() || path->is_null())) {
        fail("expected a reference: an object path, {\"ref\": path} or null");
        return;
    }
    // Queued, since the target may come later in the file or in a file that includes this one. The
    // file and the pointer text are taken now because file_ and path_ will have moved on when the
    // reference is resolved. The flag keeps null apart from an empty path, which is looked up like
    // any other text.
    references_.push_back(
        PendingReference{file_, path->is_string() ? path->get<std::string>() : std::string(),
                         path->is_null(), path_.pointer(), std::move(assign)});
}

void SceneLoader::resolveReferences() {
    for (PendingReference& reference : references_) {
        GameObject* target = nullptr;
        // A null reference skips the lookup but still reaches assign, with a null target.
        if (!reference.isNull) {
            target = lookup(*reference.file, reference.path);
            if (!target) {
                report(reference.file->name, reference.jsonPath,
                       "dangling reference: no object at " + inQuotes(reference.path));
                continue;
            }
        }
        // assign returns its complaint as text, empty when it took the target. It is reported
        // against the saved place, since path_ no longer stands at the reference.
        std::string error = reference.assign(target);
        if (!error.empty()) report(reference.file->name, reference.jsonPath, error);
    }
}

GameObject* SceneLoader::lookup(FileInstance& file, std::string_view path) {
    // A leading '/' starts at the outermost file's roots instead of this file's own. In an
    // included panel file, "Panel/ok" finds that file's own Panel, while "/Canvas/Panel" looks for
    // "Canvas/Panel" in the scene that was loaded first.
    bool fromSceneTop = path.starts_with('/');
    FileInstance& from = fromSceneTop ? files_.front() : file;
    if (fromSceneTop) path.remove_prefix(1);
    // Built at a file's first lookup and then reused, so files that no reference searches cost
    // nothing. It is not updated afterwards, so no lookup may happen before the tree is complete;
    // resolveReferences sees to that.
    if (!from.index) {
        from.index = std::make_unique<ObjectIndex>();
        // Uses the names recorded by buildFile, so a root renamed by its includer is still found
        // under the name its own file gave it.
        for (const auto& [name, root] : from.roots) from.index->addRoot(name, *root);
    }
    return from.index->find(path);
}

}  // namespace engine
