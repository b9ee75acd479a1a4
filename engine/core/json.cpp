/*
 * Converts between text and Json by way of nlohmann's ordered_json, which keeps the order of keys,
 * and implements reading and editing on the variant in _value. Parse builds the whole tree
 * recursively and Dump converts it back before printing. The As... readers throw JsonError on a
 * wrong kind, while Find and the readers with a fallback treat a mismatch like an absent member.
 * Objects are vectors of pairs, so every lookup by key is a linear scan.
 */
#include "engine/core/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

Json FromNlohmann(const nlohmann::ordered_json& j) {
    switch (j.type()) {
        case nlohmann::ordered_json::value_t::null:
            return Json();
        case nlohmann::ordered_json::value_t::boolean:
            return Json(j.get<bool>());
        // Numbers are all held as double, so integers beyond 2^53 may be rounded: 9007199254740993
        // becomes 9007199254740992.
        case nlohmann::ordered_json::value_t::number_integer:
            return Json(static_cast<double>(j.get<int64_t>()));
        case nlohmann::ordered_json::value_t::number_unsigned:
            return Json(static_cast<double>(j.get<uint64_t>()));
        case nlohmann::ordered_json::value_t::number_float:
            return Json(j.get<double>());
        case nlohmann::ordered_json::value_t::string:
            return Json(j.get<std::string>());
        case nlohmann::ordered_json::value_t::array: {
            Json::Array a;
            a.reserve(j.size());
            for (const auto& e : j) a.push_back(FromNlohmann(e));
            return Json(std::move(a));
        }
        case nlohmann::ordered_json::value_t::object: {
            Json::Object o;
            o.reserve(j.size());
            for (auto it = j.begin(); it != j.end(); ++it) o.emplace_back(it.key(), FromNlohmann(it.value()));
            return Json(std::move(o));
        }
        default:
            return Json();
    }
}

nlohmann::ordered_json ToNlohmann(const Json& j) {
    // GetKind casts the variant's index to Kind, so the enum and the alternatives of _value must
    // stay in the same order.
    switch (j.GetKind()) {
        case Json::Kind::Null:
            return nullptr;
        case Json::Kind::Bool:
            return j.AsBool();
        case Json::Kind::Number: {
            double d = j.AsNumber();
            // Whole numbers are written as integers, 3 and not 3.0. The limit lies just below
            // 2^53, up to which a double holds every integer exactly, and keeps the cast within
            // int64_t.
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<int64_t>(d);
            if (!std::isfinite(d)) return nullptr;  // JSON has no infinities
            return d;
        }
        case Json::Kind::String:
            return j.AsString();
        case Json::Kind::Array: {
            auto a = nlohmann::ordered_json::array();
            for (const auto& e : j.AsArray()) a.push_back(ToNlohmann(e));
            return a;
        }
        case Json::Kind::Object: {
            auto o = nlohmann::ordered_json::object();
            // Assigning by key means that a key occurring twice in the vector is written once,
            // with its last value.
            for (const auto& [k, v] : j.AsObject()) o[k] = ToNlohmann(v);
            return o;
        }
    }
    return nullptr;
}

// A static object, so that the reference handed out by operator[] for a missing key stays valid
// after the call.
const Json& NullJson() {
    static const Json null;
    return null;
}

[[noreturn]] void WrongKind(const char* wanted, Json::Kind got) {
    throw JsonError(std::string("expected ") + wanted + ", found " + Json::KindName(got));
}

}  // namespace

Json Json::Parse(std::string_view text) {
    try {
        return FromNlohmann(nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, true, true));
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line and column, which is what a person editing the file needs.
        size_t offset = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        int line = 1, column = 1;
        for (size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        auto colon = what.rfind(": ");
        throw JsonError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                        (colon == std::string::npos ? what : what.substr(colon + 2)));
    }
}

std::string Json::Dump(int indent) const { return ToNlohmann(*this).dump(indent); }

// The names carry their article because WrongKind puts them into a sentence: "expected a number,
// found a string".
const char* Json::KindName(Kind k) {
    switch (k) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Number:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "?";
}

// Here and in the readers below, checking the kind first gives the caller a JsonError naming both
// kinds instead of std::bad_variant_access.
bool Json::AsBool() const {
    if (!IsBool()) WrongKind("a boolean", GetKind());
    return std::get<bool>(_value);
}
double Json::AsNumber() const {
    if (!IsNumber()) WrongKind("a number", GetKind());
    return std::get<double>(_value);
}
int Json::AsInt() const {
    double d = AsNumber();
    // 3.0 passes and 2.5 throws. NaN fails the first test, as it equals nothing, and infinities
    // fail the range test. The range must be checked before the cast, which is undefined for
    // values an int cannot hold.
    if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) throw JsonError("expected a whole number");
    return static_cast<int>(d);
}
const std::string& Json::AsString() const {
    if (!IsString()) WrongKind("a string", GetKind());
    return std::get<std::string>(_value);
}
const Json::Array& Json::AsArray() const {
    if (!IsArray()) WrongKind("an array", GetKind());
    return std::get<Array>(_value);
}
Json::Array& Json::AsArray() {
    if (!IsArray()) WrongKind("an array", GetKind());
    return std::get<Array>(_value);
}
const Json::Object& Json::AsObject() const {
    if (!IsObject()) WrongKind("an object", GetKind());
    return std::get<Object>(_value);
}
Json::Object& Json::AsObject() {
    if (!IsObject()) WrongKind("an object", GetKind());
    return std::get<Object>(_value);
}

// Returns the first match. The pointer refers into the object's vector, so adding or erasing
// members can invalidate it.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [k, v] : std::get<Object>(_value))
        if (k == key) return &v;
    return nullptr;
}
Json* Json::Find(std::string_view key) {
    if (!IsObject()) return nullptr;
    for (auto& [k, v] : std::get<Object>(_value))
        if (k == key) return &v;
    return nullptr;
}
// Never throws, so lookups can be chained: a missing outer member yields null, and looking inside
// that yields null again.
const Json& Json::operator[](std::string_view key) const {
    const Json* j = Find(key);
    return j ? *j : NullJson();
}
// For a value that is neither null nor an object, Find gives nullptr and AsObject then throws. The
// returned reference lasts only until another member is added, since the vector may move its
// elements.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) _value = Object{};
    if (Json* j = Find(key)) return *j;
    auto& o = AsObject();
    o.emplace_back(std::string(key), Json());
    return o.back().second;
}
const Json& Json::operator[](size_t index) const {
    const auto& a = AsArray();
    if (index >= a.size()) throw JsonError("index " + std::to_string(index) + " is past the end");
    return a[index];
}
// A new key goes to the end. The value is a separate object by now, so it survives the vector
// growing even when it was copied from a member of this one.
void Json::Set(std::string_view key, Json value) { (*this)[key] = std::move(value); }
bool Json::Erase(std::string_view key) {
    if (!IsObject()) return false;
    auto& o = std::get<Object>(_value);
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it->first == key) {
            // Later members shift down, which keeps their order; returning at once avoids using
            // the invalidated iterator.
            o.erase(it);
            return true;
        }
    return false;
}
void Json::Push(Json value) {
    // Only null is converted; other kinds that are not arrays throw in AsArray.
    if (IsNull()) _value = Array{};
    AsArray().push_back(std::move(value));
}
size_t Json::Size() const {
    if (IsArray()) return std::get<Array>(_value).size();
    if (IsObject()) return std::get<Object>(_value).size();
    return 0;
}
// A member of the wrong kind is not converted: with {"gain": "2"}, Number("gain", 1) gives 1.
double Json::Number(std::string_view key, double fallback) const {
    const Json* j = Find(key);
    return j && j->IsNumber() ? j->AsNumber() : fallback;
}
std::string Json::String(std::string_view key, std::string_view fallback) const {
    const Json* j = Find(key);
    return j && j->IsString() ? j->AsString() : std::string(fallback);
}
bool Json::Bool(std::string_view key, bool fallback) const {
    const Json* j = Find(key);
    return j && j->IsBool() ? j->AsBool() : fallback;
}

}  // namespace eng
