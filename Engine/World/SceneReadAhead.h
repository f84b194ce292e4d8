#pragma once
// Looks through a scene's document before the scene is built, so that what its first frame
// needs can be read while a transition still covers the screen. The document is walked with its
// templates, leaving out objects and components that start switched off (unless an object says
// readAhead="true": one that a script copies or switches on at the start); every value that could
// name a resource (a path with a slash) is handed to the finders, which the areas register: the
// drawing side starts reading the pages of sprites and figures, for instance.
//
// Loading what the values name (templates, atlas indexes, figures) takes time, so a walk is begun
// as the screen starts to darken and goes on a few milliseconds a frame; what is left of it when
// its scene is built is walked then.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
namespace detail {
struct Document;
}

namespace SceneReadAhead {

using Finder = std::function<void(std::string_view value)>;
// Registered once per area, at start-up; the token is for RemoveFinder.
int AddFinder(Finder finder);
// For one field of one component: the field's whole value, a list of paths too, wherever the walk
// meets that component switched on.
int AddFinder(std::string component, std::string field, Finder finder);
void RemoveFinder(int token);
// What a finder leaves to do once work it began elsewhere is done (a figure read on another
// thread has its pages asked for, say): called each frame within the walk's share until it
// returns true; with `now` set, as the scene is built, it must finish.
using Task = std::function<bool(bool now)>;
void Later(Task task);

// Hands the values of the document, and of the templates it uses, to the finders now.
void Walk(const detail::Document& document);
// The same walk, done over the coming frames by Continue; a walk begun before and not finished is
// dropped.
void Begin(std::shared_ptr<const detail::Document> document);
// Walks on for about `ms` milliseconds, and at least one element; false once the walk is done.
bool Continue(double ms);
// Walks what is left of the walk begun last, now.
void Finish();
// Drops the walk begun last, done or not.
void Drop();
// Whether the walk begun last has more to walk, or tasks left for later.
bool Walking();

}  // namespace SceneReadAhead
}  // namespace Engine
