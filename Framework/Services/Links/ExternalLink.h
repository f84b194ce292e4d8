#pragma once
// Opens a web or store page for the player. The desktop hands it to the system's opener; the
// simulated phone records it in its call list and the log, as a phone would hand it to its
// browser. An empty link opens nothing.

#include <string_view>

namespace Qel::Services {

class ExternalLink {
public:
    static constexpr const char* phoneOpener = "android.content.Intent";
    // False when nothing was opened.
    static bool Open(std::string_view url);
};

}  // namespace Qel::Services
