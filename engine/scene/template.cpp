/*
 * Turns JSON node descriptions into live node trees in stages. Expand first folds includes and
 * styles into one plain JSON tree, Builder::Build then makes nodes and components from it depth
 * first, and Builder::Wire runs the steps collected in ctx.deferred once the whole tree exists.
 * Copying a live node needs no JSON: CloneTree makes bare nodes and components while filling a
 * CloneMap, and a second pass copies the fields through it. In both cases the tree joins its
 * parent or scene last, when its fields are set.
 */
#include "engine/scene/template.h"

#include <fstream>

#include "engine/core/guard.h"
#include "engine/scene/scene.h"
#include "engine/scene/types.h"

namespace eng {

namespace {

// Expand counts child levels as well as includes against this limit: depth 16 passes, 17 throws.
// It also bounds chains of styles.
constexpr int kMaxIncludeDepth = 16;
// Expand sets this key on a node that came from an include; Build reads it to start a new scope
// for relative paths.
constexpr const char* kScopeKey = "$scope";

// Runs its body once. Loads by path call it too, because another file's static initialiser may
// load a template before templateLoaderAtStart is set.
void RegisterTemplateLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Assets::RegisterLoader<Template>({".json"}, [](const std::string& file, const std::string&) {
        auto t = std::make_shared<Template>();
        // Drops the content root and its separator: with root "content", "content/ui/button.json"
        // becomes "ui/button.json".
        t->file = file.substr(Assets::Root().size() + 1);
        // Parsed for the template alone: through the cache of JSON files it would be held twice.
        t->json = Assets::ParseJsonFile(file);
        return t;
    });
}
// Templates load through Assets by path from the start, not only once something was instantiated by path.
[[maybe_unused]] const bool templateLoaderAtStart = (RegisterTemplateLoader(), true);

// `from` names the including file, so the error points at the place to correct. The result refers
// into the asset and does not keep it alive.
const Json& TemplateJson(const std::string& path, const std::string& from) {
    RegisterTemplateLoader();
    auto t = Assets::Load<Template>(path);
    if (!t) throw LoadError(from + ": no template at '" + path + "'");
    return t->json;
}

// Splits at the first dot: "palette.ButtonGreen" reads entry "ButtonGreen" of styles/palette.
// Returns a copy, which Expand then overlays with the component's own keys.
Json StyleJson(const std::string& style, const std::string& from) {
    auto dot = style.find('.');
    if (dot == std::string::npos) throw LoadError(from + ": style '" + style + "' should be file.entry");
    std::string file = "styles/" + style.substr(0, dot);
    auto asset = Assets::Load<JsonAsset>(file);
    if (!asset) throw LoadError(from + ": no style file '" + file + ".json'");
    const Json* entry = asset->json.Find(style.substr(dot + 1));
    if (!entry || !entry->IsObject()) throw LoadError(from + ": no style '" + style + "'");
    return *entry;
}

Json MergeNodes(const Json& base, const Json& over);

// Overlays `over` on `base`, matching items by `key`. Base order is kept and unmatched items go to
// the end: [A, B] with [B, C] gives [A, merged B, C].
Json MergeLists(const Json& base, const Json& over, const char* key) {
    Json out = base.IsArray() ? base : Json::MakeArray();
    for (const auto& item : over.AsArray()) {
        bool merged = false;
        const Json* id = item.Find(key);
        // An item with its own include is appended even if its name matches, as is an item without
        // the key.
        if (id && !item.Contains("include")) {
            // The search covers items pushed by earlier rounds, so two items of `over` with the
            // same key also merge. Only the first match changes.
            for (auto& existing : out.AsArray()) {
                const Json* eid = existing.Find(key);
                if (eid && *eid == *id) {
                    // Children merge in depth through MergeNodes; components merge one level deep,
                    // so a field that is an array or object is replaced whole.
                    existing = std::string_view(key) == "name" ? MergeNodes(existing, item) : [&] {
                        Json m = existing;
                        for (const auto& [k, v] : item.AsObject()) m.Set(k, v);
                        return m;
                    }();
                    merged = true;
                    break;
                }
            }
        }
        if (!merged) out.Push(item);
    }
    return out;
}

// Keys of `over` win. Only children, components and rect are combined; a base rect with pos and
// size under {"pos": ...} keeps its size, while a position is replaced whole.
Json MergeNodes(const Json& base, const Json& over) {
    Json out = base;
    for (const auto& [k, v] : over.AsObject()) {
        // Already resolved into `base`, so the result must not carry it on.
        if (k == "include") continue;
        if (k == "children" && v.IsArray()) {
            out.Set(k, MergeLists(base["children"], v, "name"));
        } else if (k == "components" && v.IsArray()) {
            out.Set(k, MergeLists(base["components"], v, "type"));
        } else if (k == "rect" && v.IsObject() && base["rect"].IsObject()) {
            Json r = base["rect"];
            for (const auto& [rk, rv] : v.AsObject()) r.Set(rk, rv);
            out.Set(k, r);
        } else {
            out.Set(k, v);
        }
    }
    return out;
}

// The order matters: includes come first, so that styles and children are then expanded on the
// merged lists.
Json Expand(const Json& node, const std::string& file, int depth) {
    if (!node.IsObject()) throw LoadError(file + ": a node must be an object");
    if (depth > kMaxIncludeDepth) throw LoadError(file + ": includes nest too deep (a cycle?)");
    Json out = node;
    if (const Json* inc = node.Find("include")) {
        const std::string& path = inc->AsString();
        // The included template is fully expanded before this node's keys go over it, so chains
        // resolve from the innermost outwards. One that includes itself ends at the depth limit.
        Json base = Expand(TemplateJson(path, file), path, depth + 1);
        out = MergeNodes(base, node);
        out.Set(kScopeKey, true);
    }
    if (Json* comps = out.Find("components")) {
        for (auto& c : comps->AsArray()) {
            // A style entry may name another style, hence the loop. Keys already in the component
            // win, so each further style fills only gaps. The old "style" is erased before the
            // overlay, or it would overwrite the next name in the chain; its value is read first
            // because `style` points into `c`.
            for (int guard = 0; const Json* style = c.Find("style"); ++guard) {
                if (guard > kMaxIncludeDepth) throw LoadError(file + ": styles nest too deep");
                Json base = StyleJson(style->AsString(), file);
                c.Erase("style");
                for (const auto& [k, v] : c.AsObject()) base.Set(k, v);
                c = base;
            }
        }
    }
    if (Json* children = out.Find("children")) {
        for (auto& c : children->AsArray()) c = Expand(c, file, depth + 1);
    }
    return out;
}

// The rectangle's keys in data.
struct RectFields {
    // Maps the short names used in content to RectTransform's members; changing a string here
    // changes the data format.
    RectTransform& r;
    template <class V>
    void VisitFields(V& v) {
        v("anchorMin", r.anchorMin);
        v("anchorMax", r.anchorMax);
        v("pivot", r.pivot);
        v("pos", r.anchoredPosition);
        v("size", r.sizeDelta);
    }
};

// Holds the state for one tree, or for all roots of a scene. Wire must run after the last Build
// and while the Builder lives, since the resolvers capture `this`.
struct Builder {
    ReadContext& ctx;
    Node* outer = nullptr;  // the outermost root, for "/" paths
    std::function<Node*(std::string_view)> sceneRoots;

    // Relative paths start at `scope`, which "" and "." name itself. In a template "/Menu/Play" is
    // looked up below the outermost root, whose own name is left out; in a scene the first part
    // names a root.
    std::function<Node*(std::string_view)> ResolverFor(Node* scope) {
        return [scope, this](std::string_view path) -> Node* {
            if (path.empty() || path == ".") return scope;
            if (path[0] == '/') {
                if (sceneRoots) return sceneRoots(path.substr(1));
                path.remove_prefix(1);
                return path.empty() ? outer : outer->Find(path);
            }
            return scope->Find(path);
        };
    }

    // The shorthands are applied before the explicit fields whatever their order in the JSON, so
    // "stretch" with "size": [0, -100] keeps the full anchors and takes that size. If both
    // shorthands are given, stretch wins.
    void ApplyRect(Node& node, const Json& r) {
        RectTransform& rect = node.Rect();
        RectFields fields{rect};
        if (const Json* a = r.Find("anchor")) {
            Vector2 anchor;
            ReadValue(*a, anchor, ctx);
            rect.anchorMin = rect.anchorMax = anchor;
        }
        if (const Json* s = r.Find("stretch"); s && s->AsBool()) {
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
        }
        ReadFields(r, fields, ctx, {"anchor", "stretch"});
    }

    // Without a scope, or when marked by an include, the node becomes the scope for itself and its
    // descendants; otherwise it inherits its parent's. The Push and Pop calls must pair up, as
    // they track the place in the description.
    std::unique_ptr<Node> Build(const Json& j, Node* scope) {
        auto node = Node::CreateDetached(j.String("name", "Node"));
        Node* self = node.get();
        if (!outer) outer = self;
        if (!scope || j.Bool(kScopeKey, false)) scope = self;
        ctx.Push(self->Name());
        for (const auto& [k, v] : j.AsObject()) {
            if (k == "name" || k == "include" || k == "components" || k == "children" || k == kScopeKey) continue;
            ctx.Push(k);
            if (k == "active") {
                self->SetActive(v.AsBool());
            } else if (k == "layer") {
                // A layer may be a number or a name; both must end up within 0..31.
                int layer = v.IsNumber() ? v.AsInt() : layers::NameToLayer(v.AsString());
                if (layer < 0 || layer > 31) ctx.Fail("unknown layer");
                self->SetLayer(layer);
            } else if (k == "position") {
                Vector3 p;
                ReadValue(v, p, ctx);
                self->SetLocalPosition(p);
            } else if (k == "rotation") {
                Quaternion q;
                ReadValue(v, q, ctx);
                self->SetLocalRotation(q);
            } else if (k == "scale") {
                Vector3 s;
                ReadValue(v, s, ctx);
                self->SetLocalScale(s);
            } else if (k == "rect") {
                ApplyRect(*self, v);
            } else {
                ctx.Fail(
                    "no such node key (known: name, include, active, layer, position, rotation, scale, rect, "
                    "components, children)");
            }
            ctx.Pop();
        }
        if (const Json* comps = j.Find("components")) {
            size_t i = 0;
            for (const auto& c : comps->AsArray()) {
                std::string typeName = c.String("type", "");
                ctx.Push("components[" + std::to_string(i++) + "]:" + typeName);
                const TypeInfo* type = Types::Find(typeName);
                // Fail must not return here, as the next line dereferences `type`.
                if (!type) ctx.Fail("unknown component type '" + typeName + "'");
                auto comp = type->Create();
                // Set anew before each read, because the shared context may still hold the
                // resolver of another scope.
                ctx.resolveNode = ResolverFor(scope);
                // Without a reader only "type" and "enabled" may appear: with both present the
                // limit is 2 keys, and a third fails.
                if (type->read)
                    type->read(*comp, c, ctx);
                else if (c.Size() > 1u + (c.Contains("enabled") ? 1u : 0u))
                    ctx.Fail("this type declares no fields");
                if (const Json* e = c.Find("enabled")) comp->SetEnabled(e->AsBool());
                self->AttachComponent(std::move(comp));
                ctx.Pop();
            }
        }
        if (const Json* children = j.Find("children")) {
            for (const auto& c : children->AsArray()) self->AddChild(Build(c, scope));
        }
        ctx.Pop();
        return node;
    }

    // Deferred until all nodes exist, so a reference can point to a node built later than the one
    // that holds it.
    void Wire() {
        for (auto& step : ctx.deferred) step();
        ctx.deferred.clear();
    }
};

// First pass of a copy: field values stay at their defaults, while `map` links each source slot,
// of nodes and components alike, to its copy. The raw pointers in `pairs` survive the moves
// because only ownership changes hands.
std::unique_ptr<Node> CloneTree(const Node& src, CloneMap& map,
                                std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto dst = Node::CreateDetached(src.Name());
    map.map[src.Id().slot] = dst.get();
    dst->SetActive(src.ActiveSelf());
    dst->SetLayer(src.Layer());
    dst->SetLocalPosition(src.LocalPosition());
    dst->SetLocalRotation(src.LocalRotation());
    dst->SetLocalScale(src.LocalScale());
    if (const RectTransform* r = src.TryRect()) dst->Rect() = *r;
    for (const auto& c : src.Components()) {
        const TypeInfo* type = c->Type();
        if (!type) throw std::logic_error("cannot copy '" + src.Name() + "': a component type is not registered");
        auto copy = type->Create();
        copy->SetEnabled(c->Enabled());
        map.map[c->Id().slot] = copy.get();
        pairs.emplace_back(c.get(), copy.get());
        dst->AttachComponent(std::move(copy));
    }
    for (const auto& child : src.Children()) dst->AddChild(CloneTree(*child, map, pairs));
    return dst;
}

// The parent or scene takes ownership; the returned pointer only observes.
Node* Attach(std::unique_ptr<Node> node, Node* parent) {
    Node* raw = node.get();
    if (parent) {
        parent->AddChild(std::move(node));
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        if (!scene) scene = SceneManager::CreateScene("Untitled");
        scene->AddRoot(std::move(node));
    }
    return raw;
}

}  // namespace

Json ExpandTemplate(const Json& node, const std::string& file) { return Expand(node, file, 0); }

std::unique_ptr<Node> BuildDetached(const Json& node, const std::string& file) {
    ReadContext ctx(file);
    Builder b{ctx};
    auto root = b.Build(Expand(node, file, 0), nullptr);
    // The expanded JSON was a temporary and is gone by now, so deferred steps must not refer to
    // it.
    b.Wire();
    return root;
}

Node* Instantiate(const Template& t, Node* parent) {
    return Attach(BuildDetached(t.json, t.file.empty() ? "template" : t.file), parent);
}

Node* Instantiate(std::string_view path, Node* parent) {
    RegisterTemplateLoader();
    auto t = Assets::Load<Template>(path);
    if (!t) throw LoadError("no template at '" + std::string(path) + "'");
    return Instantiate(*t, parent);
}

Node* Instantiate(const Node& original, Node* parent) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = CloneTree(original, map, pairs);
    // Needs the complete map: a component in the first child may refer to one in the last. Types
    // without declared fields have no copy function.
    for (auto& [from, to] : pairs)
        if (from->Type()->copy) from->Type()->copy(*from, *to, map);
    return Attach(std::move(copy), parent);
}

// Roots stay in a local list until all are built and wired, so an error on the way leaves `scene`
// untouched.
void BuildScene(const Json& description, const std::string& file, Scene& scene) {
    ReadContext ctx(file);
    std::vector<std::unique_ptr<Node>> roots;
    Builder b{ctx};
    // Searches the local list, as the scene has no roots from it yet. "Canvas/Menu/Play" picks the
    // first root named Canvas, then finds "Menu/Play" below it.
    b.sceneRoots = [&roots](std::string_view path) -> Node* {
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (auto& r : roots)
            if (r->Name() == first) return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
        return nullptr;
    };
    const Json* list = description.Find("roots");
    if (!list || !list->IsArray()) throw LoadError(file + ": a scene needs a \"roots\" array");
    for (const auto& r : list->AsArray()) {
        b.outer = nullptr;
        roots.push_back(b.Build(Expand(r, file, 0), nullptr));
    }
    b.Wire();
    scene.AddRoots(std::move(roots));
}

}  // namespace eng
