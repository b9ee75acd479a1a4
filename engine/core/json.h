#pragma once
// A small JSON value with ordered object keys. Content, templates, saved mirrors and analytics payloads use it,
// so that only json.cpp pays for the parser.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

// Thrown for text that is no JSON, and for reading a value as the wrong kind.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // insertion order is kept

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : _value(v) {}
    Json(int v) : _value(static_cast<double>(v)) {}
    Json(int64_t v) : _value(static_cast<double>(v)) {}
    Json(unsigned v) : _value(static_cast<double>(v)) {}
    Json(float v) : _value(static_cast<double>(v)) {}
    Json(double v) : _value(v) {}
    Json(const char* v) : _value(std::string(v)) {}
    Json(std::string v) : _value(std::move(v)) {}
    Json(std::string_view v) : _value(std::string(v)) {}
    Json(Array v) : _value(std::move(v)) {}
    Json(Object v) : _value(std::move(v)) {}

    // An empty object or array.
    static Json MakeObject() { return Json(Object{}); }
    static Json MakeArray() { return Json(Array{}); }
    // Parses text; throws JsonError naming line and column on bad input.
    static Json Parse(std::string_view text);
    // The value as text: compact with indent < 0, otherwise pretty with that many spaces.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    static const char* KindName(Kind k);

    // Typed reads; each throws JsonError when the value is of another kind.
    bool AsBool() const;
    double AsNumber() const;
    int AsInt() const;  // throws when the number is not whole
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // Object member or nullptr.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Object member, or a shared null value when absent (or when this is no object).
    const Json& operator[](std::string_view key) const;
    // Object member, created as null when absent; turns a null value into an object first.
    Json& operator[](std::string_view key);
    // Array element; throws when out of range.
    const Json& operator[](size_t index) const;
    // Sets or replaces an object member, keeping the first position of an existing key.
    void Set(std::string_view key, Json value);
    bool Erase(std::string_view key);
    // Appends to an array; turns a null value into an array first.
    void Push(Json value);
    // Number of elements of an array or members of an object, else 0.
    size_t Size() const;

    // Reads with a fallback when absent or of another kind.
    double Number(std::string_view key, double fallback) const;
    std::string String(std::string_view key, std::string_view fallback) const;
    bool Bool(std::string_view key, bool fallback) const;

    bool operator==(const Json& other) const = default;

  private:
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> _value;
};

}  // namespace eng
