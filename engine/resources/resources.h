#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/audio_clip.h"
#include "engine/resources/data_root.h"
#include "engine/resources/picture.h"

namespace engine {

// The game's authored data, asked for by a path relative to the data root, with '/' between
// folders. Each kind may be asked for without its file extension ("Image/Icon/nvzhu" finds
// "Image/Icon/nvzhu.png"); a path that names an existing file is taken as it stands.
//   picture    .png (other formats SDL_image reads work when named with their extension)
//   text       .txt
//   json       .json
//   audioClip  .ogg, then .wav
// Whatever is missing or unreadable gives none and a logged error naming the path; nothing
// throws. Absolute paths and paths with ".." are refused (logged): data names never leave the
// data root. Pictures and clips are shared: asking again for a file that is still in use
// gives the same object; once nobody holds it, the next request loads it afresh.
class Resources {
public:
    // Where the data lives; when never set, found on first use by findDataRoot (see
    // data_root.h), falling back to "data" in the working folder. Setting it forgets the cache.
    static void setRoot(std::filesystem::path root);
    // Where an installed copy keeps its data, for the discovery above (set before first use).
    static void setInstalledData(InstalledData installed);
    static const std::filesystem::path& root();

    // `requester` names the place that asked in the errors ("hall.json: /objects/0/picture").
    static std::shared_ptr<Picture> picture(std::string_view path, std::string_view requester = {});
    // The file's bytes, with a leading UTF-8 byte order mark removed.
    static std::optional<std::string> text(std::string_view path);
    // A parse error logs the path and the parser's message with its byte position. Callers
    // include <nlohmann/json.hpp> themselves.
    static std::optional<nlohmann::json> json(std::string_view path);
    static std::shared_ptr<AudioClip> audioClip(std::string_view path,
                                                std::string_view requester = {});
};

}  // namespace engine
