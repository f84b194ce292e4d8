#pragma once
// Opens a web page or a store page with the desktop's own opener. Only web and store links are
// passed on, and they go to the opener as one argument with no shell in between, so nothing in a
// link can run a command.

#include <string_view>

namespace Engine {

// http and https links with a host, and the store schemes market and itms-apps; no spaces or
// control characters (a link must be encoded).
bool IsOpenableUrl(std::string_view url);

// Starts the opener and returns at once; false, after a warning, when the link is refused or the
// opener cannot be started.
bool OpenUrl(std::string_view url);

}  // namespace Engine
