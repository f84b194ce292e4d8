/*
 * Turns parsed XML into object trees in two passes, and copies live trees in a similar way. The
 * first pass walks the elements, creates objects and components and parses plain field values,
 * while steps that need other objects are queued. Finish then runs the queue, once each id and
 * root is known. Only after that is a tree placed inactive and activated, so startup code meets
 * resolved references. One Builder serves one build and carries its current place, id scopes and
 * error count. Copying an object likewise clones the whole tree first and copies the fields
 * afterwards.
 */
#include "Engine/World/SceneBuilder.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/World/Document.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Schema.h"
#include "Engine/World/Template.h"
#include "Engine/World/WorldAccess.h"

namespace Engine {
namespace {

// The ids of one file being built. Each template instance gets a scope of its own, so the same id
// can occur in a scene and in its templates, or in two instances of one template. The pointers do
// not own the objects.
struct Scope {
    std::unordered_map<std::string, GameObject*> ids;
};

// Where the builder is reading: used both to report errors and to look up "#id" references. It
// holds bare pointers, so document and scope must outlive each deferred step that keeps a copy.
struct Place {
    const detail::Document* document = nullptr;
    int line = 0;
    Scope* scope = nullptr;
};

class Builder final : public LoadContext {
public:
    GameObject& Self() override { return *self_; }

    // The step is stored with the current field key and place: the key lets a later value of the
    // same field cancel it, and the place is restored before it runs.
    void Defer(std::function<void()> step) override { deferred_.push_back({fieldKey_, place_, std::move(step)}); }

    // Four forms are understood: "." is the object itself, "#id/path" starts at an id of the
    // current scope, "/Root/path" starts at a root of this build, and anything else is a path from
    // `from`. An empty reference gives null without an error. Ids and roots are complete only
    // during Finish, so an earlier call can miss objects that come later in the file.
    GameObject* ResolveObject(std::string_view ref, GameObject& from) override
    {
        if (ref.empty()) return nullptr;
        GameObject* found = nullptr;
        if (ref == ".") {
            found = &from;
        } else if (ref.front() == '#') {
            // For "#panel/Title" the slash is at 6, so the id is the 5 characters "panel" and
            // "Title" is then looked up below that object. Without a slash the rest of the text is
            // the id.
            auto slash = ref.find('/');
            std::string id(ref.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1));
            if (place_.scope) {
                auto it = place_.scope->ids.find(id);
                if (it != place_.scope->ids.end()) {
                    found = it->second;
                    if (slash != std::string_view::npos) found = found->Find(ref.substr(slash + 1));
                }
            }
        } else if (ref.front() == '/') {
            ref.remove_prefix(1);
            auto slash = ref.find('/');
            std::string_view rootName = ref.substr(0, slash);
            // Only roots handed to AddRoot are searched, not objects already standing in the
            // scene. The first root with the name wins, even if the rest of the path is not found
            // under it.
            for (GameObject* root : roots_)
                if (root->Name() == rootName) {
                    found = slash == std::string_view::npos ? root : root->Find(ref.substr(slash + 1));
                    break;
                }
        } else {
            found = from.Find(ref);
        }
        if (!found) Error("\"" + std::string(ref) + "\" names no object");
        return found;
    }

    void Error(std::string message) override
    {
        ++errors_;
        Log::Error("{}:{}: {}", place_.document ? place_.document->path : std::string("?"), place_.line, message);
    }

    void Missing(std::string_view kind, std::string_view name) override { Resources::ReportMissing(kind, name); }

    // Builds one <object> element (a plain object or a template instance).
    std::unique_ptr<GameObject> BuildObject(const detail::Document& doc, pugi::xml_node node, Scope& scope)
    {
        SetPlace(doc, node, scope);
        std::unique_ptr<GameObject> object;
        if (auto templateName = node.attribute("template")) {
            object = BuildInstance(doc, node, scope, templateName.value());
            if (!object) return nullptr;
        } else {
            object = WorldAccess::NewObject(node.attribute("name").as_string("Object"));
            ApplyObject(doc, node, *object, scope, false);
        }
        // The id is entered after the content is built, and in the scope of the file that wrote
        // the element, so an instance's id belongs to the outer file. Building the content moved
        // the place, hence the second SetPlace. If an id is used twice the first entry stays; a
        // child is entered before its parent.
        if (auto id = node.attribute("id")) {
            SetPlace(doc, node, scope);
            if (!scope.ids.emplace(id.value(), object.get()).second)
                Error("the id \"" + std::string(id.value()) + "\" is used twice");
        }
        return object;
    }

    // Runs the deferred steps (references, bindings) now that every object exists.
    void Finish()
    {
        // The queue is moved out before the loop, so a step that calls Defer cannot grow the
        // vector being walked.
        auto steps = std::move(deferred_);
        deferred_.clear();
        for (auto& d : steps) {
            if (d.cancelled) continue;
            // Brings back the file, line and scope in which the value was written. A "#ruler"
            // written in a template is thus sought among that template's ids, and one written on
            // the instance among those of the outer file.
            place_ = d.place;
            d.step();
        }
    }

    void AddRoot(GameObject* root) { roots_.push_back(root); }
    int Errors() const { return errors_; }

private:
    // A step waiting for Finish. The key is the component and the field name; steps deferred
    // outside a component's field have a null component and are never cancelled.
    struct Deferred {
        std::pair<const void*, std::string> key;
        Place place;
        std::function<void()> step;
        bool cancelled = false;
    };

    void SetPlace(const detail::Document& doc, pugi::xml_node node, Scope& scope)
    {
        place_ = {&doc, doc.Line(node), &scope};
    }

    std::unique_ptr<GameObject> BuildInstance(const detail::Document& doc, pugi::xml_node node, Scope& scope,
                                              const std::string& name)
    {
        // The set holds the templates open on the current path of nesting, not all those used. A
        // inside B inside A is refused, while two instances of A side by side are fine because the
        // name is erased after each.
        if (openTemplates_.count(name)) {
            Error("the template \"" + name + "\" contains itself");
            return nullptr;
        }
        auto source = Resources::TryLoad<Template>(name);
        if (!source) {
            Missing("template", name);
            Error("missing template \"" + name + "\"");
            return nullptr;
        }
        openTemplates_.insert(name);
        const detail::Document& inner = source->Document();
        // Deferred steps keep a pointer to this document for their error messages, so the template
        // must stay loaded until Finish has run.
        keepAlive_.push_back(source);
        auto innerScope = std::make_unique<Scope>();
        std::unique_ptr<GameObject> object;
        pugi::xml_node rootNode = inner.xml.child("template").child("object");
        if (!rootNode) {
            place_ = {&inner, inner.Line(inner.xml.first_child()), innerScope.get()};
            Error("a template holds one <object>");
        } else {
            object = BuildObject(inner, rootNode, *innerScope);
        }
        // Kept even though the template is finished, because the places stored with its deferred
        // steps point at this scope.
        scopes_.push_back(std::move(innerScope));
        openTemplates_.erase(name);
        if (!object) return nullptr;
        SetPlace(doc, node, scope);
        // The instance's element goes over the finished template object, so its values win: a
        // position given here replaces the template's, and one left out stays as the template set
        // it.
        ApplyObject(doc, node, *object, scope, true);
        return object;
    }

    // Attributes, components and children of an element, applied to `object`. For an instance
    // (or an <at> inside one), components of a type the object has already are changed in place.
    void ApplyObject(const detail::Document& doc, pugi::xml_node node, GameObject& object, Scope& scope,
                     bool overriding)
    {
        SetPlace(doc, node, scope);
        ApplyAttributes(node, object);
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "object") {
                // A nested <object> is always a new child, even within an instance; changing a
                // child that the template already has takes <at>.
                if (auto built = BuildObject(doc, child, scope))
                    WorldAccess::AddChildInactive(object, std::move(built));
            } else if (tag == "at") {
                SetPlace(doc, child, scope);
                if (!overriding) {
                    Error("<at> belongs inside a template instance");
                    continue;
                }
                GameObject* target = object.Find(child.attribute("path").as_string());
                if (!target) {
                    Error("\"" + std::string(child.attribute("path").as_string()) + "\" names nothing in the template");
                    continue;
                }
                // The target becomes the object for everything inside, so the path of an <at>
                // nested in this one starts from that target.
                ApplyObject(doc, child, *target, scope, true);
            } else {
                ApplyComponent(doc, child, object, scope, overriding);
            }
        }
    }

    void ApplyAttributes(pugi::xml_node node, GameObject& object)
    {
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view n = a.name();
            std::string_view v = a.value();
            if (n == "name") {
                object.SetName(std::string(v));
            } else if (n == "tag") {
                object.SetTag(std::string(v));
            } else if (n == "layer") {
                object.SetLayer(a.as_int());
            } else if (n == "active") {
                bool active = true;
                FieldCodec<bool>::Parse(v, active, *this);
                WorldAccess::SetActiveSelfInactive(object, active);
            } else if (n == "position" || n == "rotation" || n == "scale") {
                Vec3 value = n == "scale" ? Vec3{1, 1, 1} : Vec3{};
                FieldCodec<Vec3>::Parse(v, value, *this);
                if (n == "position") object.SetLocalPosition(value);
                if (n == "rotation") object.SetLocalEulerAngles(value);
                if (n == "scale") object.SetLocalScale(value);
            } else if (n == "readAhead") {
                bool readAhead = false;  // only the reading ahead looks at it
                FieldCodec<bool>::Parse(v, readAhead, *this);
            } else if (n != "id" && n != "template" && n != "path") {
                // The three names let through here are read elsewhere: "id" and "template" by
                // BuildObject, "path" by the handling of <at>.
                Error("unknown attribute \"" + std::string(n) + "\" of an object");
            }
        }
    }

    void ApplyComponent(const detail::Document& doc, pugi::xml_node node, GameObject& object, Scope& scope,
                        bool overriding)
    {
        SetPlace(doc, node, scope);
        const ComponentType* type = ComponentRegistry::Find(node.name());
        if (!type) {
            Error("unknown component \"" + std::string(node.name()) + "\"");
            return;
        }
        Component* component = nullptr;
        if (overriding)
            for (auto& c : object.Components())
                if (const Component& existing = *c; existing.Alive() && type->IsBaseOf(typeid(existing))) {
                    component = c.get();
                    break;
                }
        if (!component) {
            if (!type->create) {
                Error("\"" + type->name + "\" is an abstract component");
                return;
            }
            component = &WorldAccess::AddComponentInactive(object, type->create());
        }
        // Set before the fields are parsed, since a codec may ask for Self() at once. One that
        // needs the object in a deferred step has to keep the pointer, because by then self_ is
        // the last object that had a component applied.
        self_ = &object;
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view n = a.name();
            if (n == "enabled") {
                bool enabled = true;
                FieldCodec<bool>::Parse(a.value(), enabled, *this);
                WorldAccess::SetEnabledInactive(*component, enabled);
                continue;
            }
            const FieldInfo* field = type->FindField(n);
            if (!field) {
                Error("unknown field \"" + std::string(n) + "\" of " + type->name);
                continue;
            }
            // A field set again (by an instance over its template) drops what the first value deferred.
            fieldKey_ = {component, std::string(n)};
            for (auto& d : deferred_)
                if (d.key == fieldKey_) d.cancelled = true;
            // Parsing comes after the cancelling, because a step deferred here carries the same
            // key and would be cancelled too. If a template and its instance both set onClick,
            // only the instance's bindings are made.
            field->parse(*component, a.value(), *this);
            fieldKey_ = {};
        }
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) {
                SetPlace(doc, child, scope);
                Error("components hold no elements; <" + std::string(child.name()) + "> belongs to an object");
            }
    }

    GameObject* self_ = nullptr;
    Place place_;
    std::pair<const void*, std::string> fieldKey_;
    std::vector<Deferred> deferred_;
    // Owns the scopes of template instances for as long as the builder lives; the outermost scope
    // belongs to the caller.
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<std::shared_ptr<Template>> keepAlive_;
    std::set<std::string> openTemplates_;
    std::vector<GameObject*> roots_;
    int errors_ = 0;
};

// Builds the objects at the top of a scene or template file, references resolved, not yet placed.
std::vector<std::unique_ptr<GameObject>> BuildRoots(Builder& builder, const detail::Document& document,
                                                    pugi::xml_node root)
{
    Scope scope;
    std::vector<std::unique_ptr<GameObject>> roots;
    for (pugi::xml_node node : root.children("object"))
        if (auto object = builder.BuildObject(document, node, scope)) {
            builder.AddRoot(object.get());
            roots.push_back(std::move(object));
        }
    // Has to run while `scope` still exists, as the deferred places point at it, and after the
    // loop, so that a reference may name a root further down the file.
    builder.Finish();
    return roots;
}

}  // namespace

namespace SceneBuilder {

// Without a <scene> element nothing is built and 1 is returned. Otherwise the objects that could
// be built are placed even if errors were reported.
int BuildScene(const detail::Document& document, Scene& scene)
{
    Builder builder;
    pugi::xml_node root = document.xml.child("scene");
    if (!root) {
        Log::Error("{}:1: a scene file starts with <scene>", document.path);
        return 1;
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    {
        FrameSpans::Scope span("building");
        roots = BuildRoots(builder, document, root);
    }
    FrameSpans::Scope span("awake and enable");
    std::vector<GameObject*> placed;
    placed.reserve(roots.size());
    // All roots are in the scene before the first is activated, so startup code of one root can
    // already find the others. The separate list gives the second loop its own pointers,
    // independent of the scene's root list.
    for (auto& r : roots) placed.push_back(&WorldAccess::AddRootInactive(scene, std::move(r)));
    for (GameObject* r : placed) WorldAccess::ActivateTree(*r);
    return builder.Errors();
}

GameObject& BuildTemplate(const detail::Document& document, GameObject* parent)
{
    Builder builder;
    Scope scope;
    std::unique_ptr<GameObject> object;
    if (pugi::xml_node node = document.xml.child("template").child("object"))
        object = builder.BuildObject(document, node, scope);
    else
        Log::Error("{}:1: a template file holds <template><object .../></template>", document.path);
    // The function returns a reference, so a failed build still has to yield an object; an empty
    // one stands in, and the log tells why.
    if (!object) object = WorldAccess::NewObject("Broken template");
    builder.AddRoot(object.get());
    // References are resolved before placing, so "/Name" can only mean the template's own root,
    // not a root of the scene it goes into.
    builder.Finish();
    GameObject& placed = parent ? WorldAccess::AddChildInactive(*parent, std::move(object))
                                : WorldAccess::AddRootInactive(SceneManager::GetActiveScene(), std::move(object));
    WorldAccess::ActivateTree(placed);
    return placed;
}

int Check(const detail::Document& document)
{
    Builder builder;
    pugi::xml_node root = document.xml.child("scene");
    if (!root) root = document.xml.child("template");
    if (!root) {
        Log::Error("{}:1: neither a scene nor a template", document.path);
        return 1;
    }
    // The returned roots are dropped at once, without being placed or activated. Finish has run by
    // then, so unresolved references are counted as well.
    BuildRoots(builder, document, root);
    return builder.Errors();
}

}  // namespace SceneBuilder

// --- templates and copies ---------------------------------------------------------------------

Template::Template(std::shared_ptr<const detail::Document> document) : document_(std::move(document))
{
    // Keeps what follows the last slash, extension included: "a/b.xml" gives "b.xml".
    auto slash = document_->path.find_last_of('/');
    name_ = slash == std::string::npos ? document_->path : document_->path.substr(slash + 1);
}

GameObject& Instantiate(const Template& source, GameObject* parent)
{
    return SceneBuilder::BuildTemplate(source.Document(), parent);
}

GameObject& Instantiate(const Template& source, Vec3 position, GameObject* parent)
{
    // Placed before it comes to life, so that Awake already sees where it stands.
    GameObject& holder = GameObject::Create("Template holder", parent);
    // BuildTemplate ends by activating what it built, so the holder must be inactive before the
    // copy is built under it. The copy gets its position while still there, and moves to its real
    // parent before the holder is destroyed.
    holder.SetActive(false);
    GameObject& copy = SceneBuilder::BuildTemplate(source.Document(), &holder);
    copy.SetPosition(position);
    copy.SetParent(parent, true);
    Destroy(holder);
    return copy;
}

namespace {
// Copies the structure only: objects, their own settings and empty components. Every original is
// entered in `map` with its copy, and each component pair in `pairs`, so that the caller can copy
// fields once the map is complete. Dead components and children are left out, and so are
// components whose type cannot be created.
std::unique_ptr<GameObject> CloneTree(const GameObject& from, CloneMap& map,
                                      std::vector<std::pair<const Component*, Component*>>& pairs)
{
    auto to = WorldAccess::NewObject(from.Name());
    to->SetTag(from.Tag());
    to->SetLayer(from.Layer());
    to->SetLocalPosition(from.LocalPosition());
    to->SetLocalEulerAngles(from.LocalEulerAngles());
    to->SetLocalScale(from.LocalScale());
    WorldAccess::SetActiveSelfInactive(*to, from.ActiveSelf());
    map.Add(&from, to.get());
    for (auto& c : from.Components()) {
        if (!c->Alive()) continue;
        const Component& original = *c;
        const ComponentType* type = ComponentRegistry::Find(typeid(original));
        if (!type || !type->create) {
            Log::Error("{}: cannot copy a component that is not registered", c->Describe());
            continue;
        }
        Component& copy = WorldAccess::AddComponentInactive(*to, type->create());
        WorldAccess::SetEnabledInactive(copy, c->Enabled());
        map.Add(c.get(), &copy);
        pairs.emplace_back(c.get(), &copy);
    }
    for (auto& child : from.Children())
        if (child->Alive()) WorldAccess::AddChildInactive(*to, CloneTree(*child, map, pairs));
    return to;
}
}  // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent)
{
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = CloneTree(original, map, pairs);
    // Fields are copied only now, because a reference may point anywhere in the tree. A SceneEvent
    // bound to an object inside the original is bound to its copy, while one bound to an object
    // outside keeps that target.
    for (auto& [from, to] : pairs)
        for (const ComponentType* type = ComponentRegistry::Find(typeid(*from)); type; type = type->Base())
            for (auto& field : type->fields) field.copy(*to, *from, map);
    GameObject& placed = parent ? WorldAccess::AddChildInactive(*parent, std::move(copy))
                                : WorldAccess::AddRootInactive(SceneManager::GetActiveScene(), std::move(copy));
    // Activated last, so that startup code sees the copied field values and the final parent.
    WorldAccess::ActivateTree(placed);
    return placed;
}

}  // namespace Engine
