#pragma once

#include <string>
#include <utility>

namespace game {

// The record of an item held in an item-bar slot, owned by that slot. Made from the prop the
// slot was filled from; id and name never change afterwards.
class Item {
public:
    Item(std::string name, int id) : id_(id), name_(std::move(name)) {}

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    // Nothing sets it: every record's description is empty.
    const std::string& description() const { return description_; }

    // Whether the slot shows the item selected.
    bool active() const { return _active; }
    void SetActive(bool state) { _active = state; }

private:
    bool _active = false;
    int id_;
    std::string name_;
    std::string description_;
};

}  // namespace game
