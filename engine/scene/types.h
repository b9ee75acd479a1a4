/*
 * Lets code that knows a component only by name create, read, write and copy it. Register, a
 * template, captures what it needs of the concrete type T in small functions inside a TypeInfo,
 * and the registry hands that out by name or type.
 */
#pragma once
// The registry of component types that templates can name. Register each type once, at start-up:
//   eng::Types::Register<OrbRefs>("OrbRefs");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace eng {

// read, write and copy stay null for a type without declared fields, so callers test them first.
struct TypeInfo {
    std::string name;
    // std::type_index has no default constructor; void stands in until Register sets the real
    // type.
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    void (*read)(Component&, const Json&, ReadContext&) = nullptr;
    Json (*write)(const Component&, const WriteContext&) = nullptr;
    void (*copy)(const Component&, Component&, const CloneMap&) = nullptr;

    // A new, unattached component of this type.
    std::unique_ptr<Component> Create() const;
};

class Types {
  public:
    template <class T>
    static void Register(std::string name);
    // The type registered under `name`, or nullptr.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<std::string> Names();

  private:
    static void Add(TypeInfo info);
};

template <class T>
void Types::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.create = [] {
        auto c = std::make_unique<T>();
        // Worked out while T is still known; past this point the object is just a Component.
        detail::SetUpdateFlags(*c, detail::kOverridesUpdate<T>, detail::kOverridesLateUpdate<T>);
        return std::unique_ptr<Component>(std::move(c));
    };
    // The casts to T rely on the caller passing a component of this very type. "type" and
    // "enabled" are exempt from the field check because the template builder handles them.
    if constexpr (HasFields<T>) {
        info.read = [](Component& c, const Json& j, ReadContext& ctx) {
            ReadFields(j, static_cast<T&>(c), ctx, {"type", "enabled"});
        };
        info.write = [](const Component& c, const WriteContext& ctx) {
            Json o = Json::MakeObject();
            WriteFields(static_cast<const T&>(c), o, ctx);
            return o;
        };
        info.copy = [](const Component& from, Component& to, const CloneMap& map) {
            CopyFields(static_cast<const T&>(from), static_cast<T&>(to), map);
        };
    }
    Add(std::move(info));
}

}  // namespace eng
