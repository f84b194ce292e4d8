#include "Framework/Startup/SplashMovie.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/MovieScreen.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Startup.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"

namespace Qel {

bool SplashMovie::Play()
{
    const std::string& path = QelSettings::Settings().splash_video_path;
    if (path.empty()) return false;
    auto file = Engine::Resources::FindFile(path, {""});
    if (!file) {
        Engine::Log::Error("the splash movie \"{}\" is not under the content roots", path);
        return false;
    }
    return Engine::MovieScreen::Play(*file,
                                     {.background = {1, 1, 1, 1}, .scaling = Engine::MoviePlayer::Scaling::Fill});
}

bool SplashMovie::IsPlaying()
{
    return Engine::MovieScreen::IsPlaying();
}

namespace {
void PlaySplashMovie()
{
    SplashMovie::Play();
}
}  // namespace
ENGINE_STARTUP_HOOK(BeforeSceneLoad, PlaySplashMovie);

}  // namespace Qel
