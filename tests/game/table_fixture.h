#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"

// Shared by the table and record tests: the repo's data folder, a quiet log, and an empty
// store in memory (never the player's file), emptied again afterwards.
class TableTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        engine::Resources::setRoot(std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data");
        engine::Store::close();
        store().deleteAll();
    }
    void TearDown() override { store().deleteAll(); }

    static engine::Store& store() { return engine::Store::instance(); }
};
