#pragma once
// Templates: JSON descriptions of node trees (screens, objects, whole scenes), instantiated with their
// components' fields read and their references wired by path. A node looks like
//   {"name": "Play", "include": "ui/button", "layer": "UI", "active": true,
//    "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 1,
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pos": [0, 120], "size": [0, 160], "pivot": [0.5, 0]},
//    "components": [{"type": "Image", "style": "palette.ButtonGreen", "color": "#ffcc00"}],
//    "children": [...]}
// "include" starts from another template and applies this node's keys over it (children merge by name,
// components by type); "style" gives a component the fields of a named entry in content/styles/<file>.json.
// References are paths relative to the nearest template root; a leading "/" starts at the outermost root
// (for a scene: at the scene's roots).
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace eng {

class Scene;

class Template : public Asset {
  public:
    Json json;         // the root node's description
    std::string file;  // its file below the content folder, for messages
};

// Builds a template under `parent`, or as a root of the active scene when parent is null.
Node* Instantiate(const Template& t, Node* parent = nullptr);
// Builds the template at `path` (throws LoadError when missing or malformed).
Node* Instantiate(std::string_view path, Node* parent = nullptr);
// The same, answering the root's component of type T.
template <class T>
T* Instantiate(const Template& t, Node* parent = nullptr) {
    Node* n = Instantiate(t, parent);
    return n ? n->GetComponent<T>() : nullptr;
}
// A copy of a live node with its children and the declared fields of its components; references inside
// the copied tree point into the copy.
Node* Instantiate(const Node& original, Node* parent = nullptr);
template <class T>
T* Instantiate(const T& original, Node* parent = nullptr) requires std::is_base_of_v<Component, T> {
    Node* n = Instantiate(original.GetNode(), parent);
    return n ? n->GetComponent<T>() : nullptr;
}

// Builds a detached tree from a node description; `file` names it in error messages.
std::unique_ptr<Node> BuildDetached(const Json& node, const std::string& file);
// Builds every root of a scene description ({"roots": [...]}) into `scene`, then activates them.
void BuildScene(const Json& description, const std::string& file, Scene& scene);
// The description with its includes and styles expanded (for tools that check content).
Json ExpandTemplate(const Json& node, const std::string& file);

}  // namespace eng
