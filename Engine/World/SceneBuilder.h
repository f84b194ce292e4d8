#pragma once
// Builds objects from a scene or template file: their attributes, components, field values and
// references, templates within templates, and the overrides an instance makes. Every problem is
// reported with file and line and skipped; nothing comes to life until the whole tree exists.

#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Scene;
namespace detail {
struct Document;
}

namespace SceneBuilder {
// The roots of a scene file, already placed in `scene` and brought to life. Returns the number of
// errors reported.
int BuildScene(const detail::Document& document, Scene& scene);
// The root of a template file under `parent` (or in the active scene), brought to life.
GameObject& BuildTemplate(const detail::Document& document, GameObject* parent);
// Builds a scene or template file without bringing anything to life, and drops it again: the
// number of problems its components, fields, references and assets have (content checks).
int Check(const detail::Document& document);
}  // namespace SceneBuilder

}  // namespace Engine
