#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/resources/data_files.h"
#include "engine/resources/resources.h"

namespace test_support {

// The files of a folder outside the game's data (a test's fixtures, its screenshots, an extra
// level) served as if they lay in the data root's folder `as`, in front of the data source in
// use. The engine reads nothing from outside its data root; files a test means to be read as
// data are named by their place under it: `DataOverlay::pathOf` gives it.
class DataOverlay : public engine::DataSource {
public:
    // Puts an overlay in front of the source in use; DataFiles::setSource(nullptr) removes
    // every overlay.
    static std::shared_ptr<DataOverlay> install(std::filesystem::path folder,
                                                std::filesystem::path as) {
        auto overlay = std::make_shared<DataOverlay>(std::move(folder), std::move(as),
                                                     engine::DataFiles::source());
        engine::DataFiles::setSource(overlay);
        return overlay;
    }

    DataOverlay(std::filesystem::path folder, std::filesystem::path as,
                std::shared_ptr<engine::DataSource> below)
        : folder_(std::move(folder)), as_(std::move(as)), below_(std::move(below)) {}

    // Where the folder's file `name` lies for the engine: under the data root.
    std::filesystem::path pathOf(const std::filesystem::path& name) const {
        return engine::Resources::root() / as_ / name;
    }

    std::optional<std::string> read(const std::filesystem::path& file, size_t limit) override {
        std::optional<std::filesystem::path> own = ownFile(file);
        if (!own) return below_->read(file, limit);
        std::ifstream in(*own, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str().substr(0, limit);
    }
    bool isFile(const std::filesystem::path& file) override {
        std::optional<std::filesystem::path> own = ownFile(file);
        std::error_code error;
        return own ? std::filesystem::is_regular_file(*own, error) : below_->isFile(file);
    }
    // The folder's files have no links: each lies where it is named, under the data root.
    std::filesystem::path realPath(const std::filesystem::path& file) override {
        if (!ownFile(file)) return below_->realPath(file);
        return below_->realPath(engine::Resources::root()) / as_ /
               file.lexically_normal().lexically_relative(place());
    }

private:
    std::filesystem::path place() const {
        return (engine::Resources::root() / as_).lexically_normal();
    }

    // The folder's file that `file` names, when it names one of the folder's.
    std::optional<std::filesystem::path> ownFile(const std::filesystem::path& file) const {
        const std::filesystem::path relative = file.lexically_normal().lexically_relative(place());
        if (relative.empty() || *relative.begin() == "..") return std::nullopt;
        return folder_ / relative;
    }

    std::filesystem::path folder_;
    std::filesystem::path as_;
    std::shared_ptr<engine::DataSource> below_;
};

}  // namespace test_support
