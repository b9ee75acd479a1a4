/*
 * Keeps the component types in two maps: one owns each TypeInfo by name, the other points to the
 * same objects by C++ type. Add fills both and nothing removes entries, so pointers from Find stay
 * valid while the maps exist.
 */
#include "engine/scene/types.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {
// A local static is built on first use, so registration from other static initialisers works.
// std::less<> lets Find search by string_view without making a string.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& ByName() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}
std::map<std::type_index, TypeInfo*>& ByType() {
    static std::map<std::type_index, TypeInfo*> types;
    return types;
}
}  // namespace

std::unique_ptr<Component> TypeInfo::Create() const {
    auto c = create();
    // Lets CloneTree get from a live component back to its create and copy functions.
    c->_type = this;
    return c;
}

void Types::Add(TypeInfo info) {
    auto& byName = ByName();
    auto existing = byName.find(info.name);
    if (existing != byName.end()) {
        if (existing->second->type == info.type) return;  // registering twice is harmless
        throw std::logic_error("two component types registered as '" + info.name + "'");
    }
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    ByType()[owned->type] = owned.get();
    // Copied first, because the call below moves `owned` away.
    std::string key = owned->name;
    byName.emplace(std::move(key), std::move(owned));
}

const TypeInfo* Types::Find(std::string_view name) {
    auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : it->second.get();
}

const TypeInfo* Types::Find(std::type_index type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : it->second;
}

std::vector<std::string> Types::Names() {
    std::vector<std::string> names;
    for (auto& [n, t] : ByName()) names.push_back(n);
    return names;
}

}  // namespace eng
