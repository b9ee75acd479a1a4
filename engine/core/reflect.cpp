/*
 * Turns the reader's current position into the text of a LoadError, rejects keys that no declared
 * field asked for, and translates node references into paths. FieldReader and the reference
 * serializer call in here after the templates have done the typed work.
 */
#include "engine/core/reflect.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {

// Joins the pushed parts with dots, except before an index: "items", "[2]", "name" give
// "items[2].name".
std::string ReadContext::Where() const {
    std::string w;
    for (const auto& p : _path) {
        if (!w.empty() && p[0] != '[') w += '.';
        w += p;
    }
    return w.empty() ? "(top)" : w;
}

void ReadContext::Fail(std::string_view reason) const {
    throw LoadError(_file + ": " + Where() + ": " + std::string(reason));
}

// Must run after VisitFields, which fills `seen`. The key is pushed without a Pop because Fail
// throws.
void FieldReader::CheckUnknown(std::initializer_list<std::string_view> allowed) const {
    for (const auto& [key, value] : json.AsObject()) {
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string known;
        for (auto n : seen) known += (known.empty() ? "" : ", ") + std::string(n);
        ctx.Push(key);
        ctx.Fail("no such field (known: " + (known.empty() ? std::string("none") : known) + ")");
    }
}

namespace detail {

std::string NodePath(const Node* root, const Node* target) {
    if (!target) return {};
    if (target == root) return ".";
    std::vector<const Node*> chain;
    for (const Node* n = target; n && n != root; n = n->Parent()) chain.push_back(n);
    // The climb ended at a parentless node instead of root.
    if (root && (chain.empty() || chain.back()->Parent() != root)) return {};  // outside the written tree
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (path.empty() ? "" : "/") + (*it)->Name();
    return path;
}

Node* NodeOf(Object* object) {
    if (auto* n = dynamic_cast<Node*>(object)) return n;
    if (auto* c = dynamic_cast<Component*>(object)) return &c->GetNode();
    return nullptr;
}

void ThrowKind(const char* wanted, const Json& got) {
    throw JsonError(std::string("expected ") + wanted + ", found " + Json::KindName(got.GetKind()));
}

}  // namespace detail
}  // namespace eng
