#pragma once
// Field declarations, enum names and the readers and writers built on them.
//
//   struct OrbRefs : eng::Component {
//       eng::Handle<eng::Node> OrbMainObject;
//       float Speed = 1;
//       ENG_FIELDS(OrbMainObject, Speed)
//   };
//   enum class PropType { Simple = 0, Fish = 1 };
//   ENG_ENUM_NAMES(PropType, Simple, Fish)
//
// Templates, configuration files and clones all go through these declarations; nothing is parsed by hand.
#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/preprocessor.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"

// Declares the fields that data may set, in order. Put it in the public part of a struct or component.
#define ENG_FIELDS(...)                               \
    template <class EngVisitor>                       \
    void VisitFields(EngVisitor& v) {                 \
        ENG_PP_FOR_EACH(ENG_PP_FIELD, v, __VA_ARGS__) \
    }
// The same for a type whose base declares fields of its own; the base's come first.
#define ENG_FIELDS_BASE(Base, ...)                    \
    template <class EngVisitor>                       \
    void VisitFields(EngVisitor& v) {                 \
        Base::VisitFields(v);                         \
        ENG_PP_FOR_EACH(ENG_PP_FIELD, v, __VA_ARGS__) \
    }
#define ENG_PP_FIELD(v, f) v(#f, f);

// Names an enum's values, so that data and saved keys can use the names. Place it at namespace scope.
#define ENG_ENUM_NAMES(E, ...)                                                                                   \
    [[maybe_unused]] inline const ::eng::EnumTable& EngEnumTable(E*) {                                           \
        using EngEnumType = E;                                                                                   \
        static const ::eng::EnumTable table{#E, {ENG_PP_FOR_EACH(ENG_PP_ENUM_ENTRY, EngEnumType, __VA_ARGS__)}}; \
        return table;                                                                                            \
    }
#define ENG_PP_ENUM_ENTRY(E, name) {static_cast<long long>(E::name), #name},

namespace eng {

struct EnumTable {
    const char* typeName;
    std::vector<std::pair<long long, const char*>> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) {
    { EngEnumTable(e) } -> std::same_as<const EnumTable&>;
};

// The name of an enum value ("Magnet"), or its number as text when it has no name.
template <class E>
std::string EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (auto& [v, n] : EngEnumTable(static_cast<E*>(nullptr)).entries)
            if (v == static_cast<long long>(value)) return n;
    }
    return std::to_string(static_cast<long long>(value));
}

// Reads an enum value from its name; false when no value has that name.
template <NamedEnum E>
bool TryParseEnum(std::string_view name, E& out) {
    for (auto& [v, n] : EngEnumTable(static_cast<E*>(nullptr)).entries)
        if (name == n) {
            out = static_cast<E>(v);
            return true;
        }
    return false;
}

// Thrown when data does not fit its declaration; the text names the file, the path inside it and the reason.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a reader knows about where it is, for error messages and references.
class ReadContext {
  public:
    explicit ReadContext(std::string file) : _file(std::move(file)) {}
    const std::string& File() const { return _file; }
    void Push(std::string_view part) { _path.emplace_back(part); }
    void Pop() { _path.pop_back(); }
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view reason) const;

    // Resolves a node reference written in the data; set by template instantiation.
    std::function<Node*(std::string_view path)> resolveNode;
    // Steps run once every node of the template exists (references are wired there).
    std::vector<std::function<void()>> deferred;

  private:
    std::string _file;
    std::vector<std::string> _path;
};

// Gives references as paths relative to a root when data is written back.
struct WriteContext {
    const Node* root = nullptr;
};

// Object mapping of a clone: references into the cloned tree move to the copy.
struct CloneMap {
    std::unordered_map<uint32_t, Object*> map;  // by slot of the original
    Object* Map(Object* original) const {
        if (!original) return nullptr;
        auto it = map.find(original->Id().slot);
        return it == map.end() ? original : it->second;
    }
};

template <class T>
concept HasFields = requires(T& t, int& visitor) {
    t.template VisitFields<int>(visitor);
};

// How values of each type are read from data, written to data and copied into a clone.
template <class T, class Enable = void>
struct Serializer;

// Reads `value` from `json`; throws LoadError naming the place on bad data.
template <class T>
void ReadValue(const Json& json, T& value, ReadContext& ctx) {
    try {
        Serializer<T>::Read(json, value, ctx);
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& e) {
        ctx.Fail(e.what());
    }
}
template <class T>
Json WriteValue(const T& value, const WriteContext& ctx) {
    return Serializer<T>::Write(value, ctx);
}
template <class T>
void CopyValue(const T& from, T& to, const CloneMap& map) {
    Serializer<T>::Copy(from, to, map);
}

// Reads a whole object (a configuration asset, a record) from JSON data of a named file.
template <class T>
void ReadJson(const Json& json, T& value, std::string file) {
    ReadContext ctx(std::move(file));
    ReadValue(json, value, ctx);
    for (auto& step : ctx.deferred) step();
}
// Writes a whole object back to JSON.
template <class T>
Json WriteJson(const T& value) {
    return WriteValue(value, WriteContext{});
}

namespace detail {
std::string NodePath(const Node* root, const Node* target);
Node* NodeOf(Object* object);
template <class T>
T* ComponentOf(Node* node) {
    return node->GetComponent<T>();
}
[[noreturn]] void ThrowKind(const char* wanted, const Json& got);
}  // namespace detail

// Plain values copy as they are.
template <class T>
struct PlainCopy {
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <>
struct Serializer<bool> : PlainCopy<bool> {
    static void Read(const Json& j, bool& v, ReadContext&) { v = j.IsNumber() ? j.AsNumber() != 0 : j.AsBool(); }
    static Json Write(const bool& v, const WriteContext&) { return v; }
};

template <class T>
struct Serializer<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        double d = j.AsNumber();
        if (d != static_cast<double>(static_cast<long long>(d))) ctx.Fail("expected a whole number");
        v = static_cast<T>(d);
    }
    static Json Write(const T& v, const WriteContext&) { return static_cast<double>(v); }
};

template <class T>
struct Serializer<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static void Read(const Json& j, T& v, ReadContext&) { v = static_cast<T>(j.AsNumber()); }
    static Json Write(const T& v, const WriteContext&) { return static_cast<double>(v); }
};

template <class T>
struct Serializer<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (j.IsNumber()) {
            v = static_cast<T>(static_cast<long long>(j.AsNumber()));
            return;
        }
        if constexpr (NamedEnum<T>) {
            if (!j.IsString()) ctx.Fail("expected a name or number");
            if (!TryParseEnum(j.AsString(), v)) {
                std::string names;
                for (auto& [n, name] : EngEnumTable(static_cast<T*>(nullptr)).entries)
                    names += (names.empty() ? "" : ", ") + std::string(name);
                ctx.Fail("'" + j.AsString() + "' is not one of " + names);
            }
        } else {
            ctx.Fail("expected a number");
        }
    }
    static Json Write(const T& v, const WriteContext&) {
        if constexpr (NamedEnum<T>) return EnumName(v);
        return static_cast<double>(static_cast<long long>(v));
    }
};

template <>
struct Serializer<std::string> : PlainCopy<std::string> {
    static void Read(const Json& j, std::string& v, ReadContext&) { v = j.AsString(); }
    static Json Write(const std::string& v, const WriteContext&) { return v; }
};

template <>
struct Serializer<Json> : PlainCopy<Json> {
    static void Read(const Json& j, Json& v, ReadContext&) { v = j; }
    static Json Write(const Json& v, const WriteContext&) { return v; }
};

template <int N>
struct VectorSerializer {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(const Json& j, V& v, ReadContext& ctx) {
        if (j.IsNumber()) {
            v = V(static_cast<float>(j.AsNumber()));
            return;
        }
        const auto& a = j.AsArray();
        if (a.size() != static_cast<size_t>(N)) ctx.Fail("expected " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) v[i] = static_cast<float>(a[i].AsNumber());
    }
    static Json Write(const V& v, const WriteContext&) {
        Json a = Json::MakeArray();
        for (int i = 0; i < N; ++i) a.Push(static_cast<double>(v[i]));
        return a;
    }
    static void Copy(const V& from, V& to, const CloneMap&) { to = from; }
};
template <>
struct Serializer<Vector2> : VectorSerializer<2> {};
template <>
struct Serializer<Vector3> : VectorSerializer<3> {};
template <>
struct Serializer<Vector4> : VectorSerializer<4> {};

// Rotations are written as Euler angles in degrees.
template <>
struct Serializer<Quaternion> : PlainCopy<Quaternion> {
    static void Read(const Json& j, Quaternion& v, ReadContext& ctx) {
        Vector3 e;
        VectorSerializer<3>::Read(j, e, ctx);
        v = EulerToQuat(e);
    }
    static Json Write(const Quaternion& v, const WriteContext& ctx) {
        return VectorSerializer<3>::Write(QuatToEuler(v), ctx);
    }
};

// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
template <>
struct Serializer<Color> : PlainCopy<Color> {
    static void Read(const Json& j, Color& v, ReadContext& ctx) {
        if (j.IsString()) {
            if (!TryParseHtmlColor(j.AsString(), v)) ctx.Fail("'" + j.AsString() + "' is no colour");
            return;
        }
        const auto& a = j.AsArray();
        if (a.size() != 3 && a.size() != 4) ctx.Fail("expected 3 or 4 numbers");
        v = {static_cast<float>(a[0].AsNumber()), static_cast<float>(a[1].AsNumber()),
             static_cast<float>(a[2].AsNumber()), a.size() == 4 ? static_cast<float>(a[3].AsNumber()) : 1.0f};
    }
    static Json Write(const Color& v, const WriteContext&) { return "#" + ToHtmlColor(v); }
};

template <class T>
struct Serializer<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
        const auto& a = j.AsArray();
        v.clear();
        v.resize(a.size());
        for (size_t i = 0; i < a.size(); ++i) {
            ctx.Push("[" + std::to_string(i) + "]");
            ReadValue(a[i], v[i], ctx);
            ctx.Pop();
        }
    }
    static Json Write(const std::vector<T>& v, const WriteContext& ctx) {
        Json a = Json::MakeArray();
        for (const auto& e : v) a.Push(WriteValue(e, ctx));
        return a;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
    }
};

template <class T, size_t N>
struct Serializer<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& v, ReadContext& ctx) {
        const auto& a = j.AsArray();
        if (a.size() != N) ctx.Fail("expected " + std::to_string(N) + " elements");
        for (size_t i = 0; i < N; ++i) {
            ctx.Push("[" + std::to_string(i) + "]");
            ReadValue(a[i], v[i], ctx);
            ctx.Pop();
        }
    }
    static Json Write(const std::array<T, N>& v, const WriteContext& ctx) {
        Json a = Json::MakeArray();
        for (const auto& e : v) a.Push(WriteValue(e, ctx));
        return a;
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const CloneMap& map) {
        for (size_t i = 0; i < N; ++i) CopyValue(from[i], to[i], map);
    }
};

template <class T>
struct Serializer<std::optional<T>> {
    static void Read(const Json& j, std::optional<T>& v, ReadContext& ctx) {
        if (j.IsNull()) {
            v.reset();
            return;
        }
        v.emplace();
        ReadValue(j, *v, ctx);
    }
    static Json Write(const std::optional<T>& v, const WriteContext& ctx) { return v ? WriteValue(*v, ctx) : Json(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& map) {
        if (!from) {
            to.reset();
            return;
        }
        if (!to) to.emplace();
        CopyValue(*from, *to, map);
    }
};

template <class T>
struct Serializer<std::map<std::string, T>> {
    static void Read(const Json& j, std::map<std::string, T>& v, ReadContext& ctx) {
        v.clear();
        for (const auto& [k, e] : j.AsObject()) {
            ctx.Push(k);
            ReadValue(e, v[k], ctx);
            ctx.Pop();
        }
    }
    static Json Write(const std::map<std::string, T>& v, const WriteContext& ctx) {
        Json o = Json::MakeObject();
        for (const auto& [k, e] : v) o.Set(k, WriteValue(e, ctx));
        return o;
    }
    static void Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to, const CloneMap& map) {
        to.clear();
        for (const auto& [k, e] : from) CopyValue(e, to[k], map);
    }
};

// References to nodes and components are written as node paths relative to the template's root
// ("Container/Title"; "." is the root itself) and wired once the whole template exists.
template <class T>
struct Serializer<Handle<T>> {
    static void Read(const Json& j, Handle<T>& v, ReadContext& ctx) {
        v.Reset();
        if (j.IsNull()) return;
        std::string path = j.AsString();
        if (!ctx.resolveNode) ctx.Fail("a reference ('" + path + "') outside a template");
        // Where the reference stands decides what it is relative to, so the resolver is taken now.
        std::string where = ctx.File() + ": " + ctx.Where();
        Handle<T>* field = &v;
        ctx.deferred.push_back([field, path, where, resolve = ctx.resolveNode] {
            Node* node = resolve(path);
            if (!node) throw LoadError(where + ": no node at '" + path + "'");
            if constexpr (std::is_same_v<T, Node>) {
                *field = node;
            } else {
                T* comp = detail::ComponentOf<T>(node);
                if (!comp) throw LoadError(where + ": '" + path + "' has no such component");
                *field = comp;
            }
        });
    }
    static Json Write(const Handle<T>& v, const WriteContext& ctx) {
        T* t = v.Get();
        if (!t) return Json();
        return detail::NodePath(ctx.root, detail::NodeOf(t));
    }
    static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& map) {
        to = static_cast<T*>(map.Map(from.Get()));
    }
};

// Visits declared fields to read, write or copy them.
struct FieldReader {
    const Json& json;
    ReadContext& ctx;
    std::vector<std::string_view> seen;
    template <class F>
    void operator()(const char* name, F& field) {
        seen.emplace_back(name);
        if (const Json* j = json.Find(name)) {
            ctx.Push(name);
            ReadValue(*j, field, ctx);
            ctx.Pop();
        }
    }
    // Fails on keys that name no field, so a misspelt name is never silently ignored.
    void CheckUnknown(std::initializer_list<std::string_view> allowed = {}) const;
};

struct FieldWriter {
    Json& json;
    const WriteContext& ctx;
    template <class F>
    void operator()(const char* name, F& field) {
        json.Set(name, WriteValue(field, ctx));
    }
};

struct FieldAddresses {
    std::vector<const void*> addresses;
    template <class F>
    void operator()(const char*, F& field) {
        addresses.push_back(&field);
    }
};

struct FieldCopier {
    const std::vector<const void*>& from;
    const CloneMap& map;
    size_t index = 0;
    template <class F>
    void operator()(const char*, F& field) {
        CopyValue(*static_cast<const F*>(from[index++]), field, map);
    }
};

template <class T>
void ReadFields(const Json& j, T& v, ReadContext& ctx, std::initializer_list<std::string_view> allowed = {}) {
    if (!j.IsObject()) detail::ThrowKind("an object", j);
    FieldReader reader{j, ctx, {}};
    v.VisitFields(reader);
    reader.CheckUnknown(allowed);
}
template <class T>
void WriteFields(const T& v, Json& out, const WriteContext& ctx) {
    FieldWriter writer{out, ctx};
    const_cast<T&>(v).VisitFields(writer);
}
template <class T>
void CopyFields(const T& from, T& to, const CloneMap& map) {
    FieldAddresses addresses;
    const_cast<T&>(from).VisitFields(addresses);
    FieldCopier copier{addresses.addresses, map};
    to.VisitFields(copier);
}

// Records and components with declared fields are JSON objects.
template <HasFields T>
struct Serializer<T> {
    static void Read(const Json& j, T& v, ReadContext& ctx) { ReadFields(j, v, ctx); }
    static Json Write(const T& v, const WriteContext& ctx) {
        Json o = Json::MakeObject();
        WriteFields(v, o, ctx);
        return o;
    }
    static void Copy(const T& from, T& to, const CloneMap& map) { CopyFields(from, to, map); }
};

}  // namespace eng
