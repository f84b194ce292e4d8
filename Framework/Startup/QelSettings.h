#pragma once
// The project settings of this run, read once from the resource "ProjectSettings" on first use.
// A missing file gives the code defaults; a damaged one is reported with file and line, and the
// defaults apply to what could not be read. Loading sets the start-up switch.

#include <string_view>

#include "Framework/Startup/QelSettingsData.h"

namespace Qel {

class QelSettings {
public:
    static constexpr const char* resourcePath = "ProjectSettings";

    static QelSettingsData& Settings();
    static bool AllowedAssetBundles();

    // Reads a settings text over the defaults; problems are logged against `file`.
    static QelSettingsData Parse(std::string_view text, std::string_view file);
};

}  // namespace Qel
