#pragma once
// Starts the languages once the first scene has loaded: with content bundles off it installs the
// resources storage, which detects the language, loads its voices, requests its texts and
// announces it before the first scene switch.

namespace Qel::Localization {

class InitLocalization {
public:
    static void Init();
};

}  // namespace Qel::Localization
