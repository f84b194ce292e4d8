#include "Game/Scripts/Exercise/TrackRun.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"

namespace Game {

void TrackRun::Reflect(Engine::Schema<TrackRun>& s)
{
    s.Field("animator", &Self::animator)
        .Field("motions", &Self::motions)
        .Field("loopDistance", &Self::loopDistance)
        .Field("ends", &Self::ends);
}

// Figures face left; a turn of 180 degrees about y faces him right.
void TrackRun::Start()
{
    heading = std::fabs(gameObject().LocalEulerAngles().y - 180.f) < 1.f ? 1.f : -1.f;
}

void TrackRun::Face(float direction)
{
    heading = direction;
    auto euler = gameObject().LocalEulerAngles();
    euler.y = direction > 0 ? 180.f : 0.f;
    gameObject().SetLocalEulerAngles(euler);
}

// After the figure has stepped its motion this frame: the distance follows the motion's own time,
// so a quicker band, a changed time scale or a paused game all carry him just as far as his feet go.
void TrackRun::LateUpdate()
{
    auto* figure = animator.Get();
    if (!figure || !figure->Valid()) return;
    auto current = figure->GetState().GetCurrent(0);
    auto* entry = current.Get();
    bool carries =
        entry && entry->Duration() > 0 && std::find(motions.begin(), motions.end(), entry->Name()) != motions.end();
    if (!carries) {
        lastEntry = current;
        lastTime = entry ? entry->trackTime : 0;
        return;
    }
    float played = lastEntry.Get() == entry ? entry->trackTime - lastTime : entry->trackTime;
    lastEntry = current;
    lastTime = entry->trackTime;
    if (played <= 0) return;

    float scale = std::fabs(gameObject().LocalScale().x);
    float step = loopDistance * scale * played / entry->Duration();
    auto p = gameObject().LocalPosition();
    p.x += heading * step;
    if (p.x >= ends.y) {
        p.x = ends.y;
        Face(-1);
    } else if (p.x <= ends.x) {
        p.x = ends.x;
        Face(1);
    }
    gameObject().SetLocalPosition(p);
}

ENGINE_REGISTER_COMPONENT(TrackRun);

}  // namespace Game
