/*
 * Runs one full-screen movie through three world systems: an early one advances it on unscaled
 * time, a render one draws it, and one at the frame's end calls Remove() when it is done. They
 * share the movie and the system tokens in `showing`. Stop() skips the movie and leaves the
 * removal to the system at the frame's end.
 */
#include "Engine/Graphics/MovieScreen.h"

#include <memory>
#include <utility>

#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

namespace Engine {
namespace {
struct Showing {
    std::shared_ptr<MoviePlayer> movie;
    int update = -1, draw = -1, cleanup = -1;
};
RunStatic<Showing> showing;

void Remove()
{
    Showing& s = *showing;
    // A token goes back to -1 as its system is removed, so a second call, by the shutdown hook
    // after the movie has ended, finds nothing to remove.
    for (int* token : {&s.update, &s.draw, &s.cleanup})
        if (*token >= 0) World::RemoveSystem(std::exchange(*token, -1));
    s.movie.reset();
}
}  // namespace

bool MovieScreen::Play(const std::filesystem::path& file, Options options)
{
    Stop();
    auto movie = std::make_shared<MoviePlayer>();
    movie->SetBackground(options.background);
    movie->SetScaling(options.scaling);
    if (!movie->Open(file)) return false;
    Showing& s = *showing;
    s.movie = std::move(movie);
    s.update = World::AddSystem(World::Phase::Early, "movie", [] {
        if (auto& m = showing->movie) m->Update(Time::UnscaledDeltaTime());
    });
    s.draw = World::AddSystem(
        World::Phase::Render, "movie",
        [] {
            auto& m = showing->movie;
            if (Renderer* renderer = Graphics::CurrentRenderer(); m && renderer && !m->Done()) m->Draw(*renderer);
        },
        drawOrder);
    // Systems are not taken away while their phase runs: the end waits for the frame's end.
    s.cleanup = World::AddSystem(World::Phase::EndOfFrame, "movie", [] {
        if (!showing->movie || showing->movie->Done()) Remove();
    });
    // Systems outlive a run; a movie never does.
    static const int shutdownHook = World::AddShutdownHook(&Remove);
    (void)shutdownHook;
    return true;
}

bool MovieScreen::IsPlaying()
{
    return showing->movie && !showing->movie->Done();
}

void MovieScreen::Stop()
{
    if (showing->movie) showing->movie->Skip();
}

}  // namespace Engine
