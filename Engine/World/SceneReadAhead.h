#pragma once
// Looks through a scene's document before the scene is built, so that what its first frame
// needs can be read while a transition still covers the screen. The document is walked with its
// templates, leaving out objects and components that start switched off (unless an object says
// readAhead="true": one that a script copies or switches on at the start); every value that could
// name a resource (a path with a slash) is handed to the finders, which the areas register: the
// drawing side starts reading the pages of sprites and figures, for instance.

#include <functional>
#include <string_view>

namespace Engine {
namespace detail {
struct Document;
}

namespace SceneReadAhead {

using Finder = std::function<void(std::string_view value)>;
// Registered once per area, at start-up; the token is for RemoveFinder.
int AddFinder(Finder finder);
void RemoveFinder(int token);
// Hands the values of the document, and of the templates it uses, to every finder.
void Walk(const detail::Document& document);

}  // namespace SceneReadAhead
}  // namespace Engine
