/*
 * Registers the rope's layout settings with the engine's reflection and does no work per frame.
 * The enum names are registered separately from the component's fields, by an initialiser that
 * runs without being called.
 */
#include "Game/Scripts/Rope/Rope.h"

#include "Engine/Graphics/Sprite.h"

namespace Game {

namespace {
// The bool exists only so that the registration runs during static initialisation. The strings are
// independent of the enumerators, so renaming an enumerator in C++ leaves its registered name
// unchanged.
const bool enumsRegistered = [] {
    Engine::RegisterEnum<SegmentSelectionMode>(
        {{"RoundRobin", SegmentSelectionMode::RoundRobin}, {"Random", SegmentSelectionMode::Random}});
    Engine::RegisterEnum<LineOverflowMode>({{"Round", LineOverflowMode::Round},
                                            {"Shrink", LineOverflowMode::Shrink},
                                            {"Extend", LineOverflowMode::Extend}});
    return true;
}();
}  // namespace

void Rope::Reflect(Engine::Schema<Rope>& s)
{
    s.Field("SegmentsTemplates", &Self::SegmentsTemplates)
        .Field("SegmentsMode", &Self::SegmentsMode)
        .Field("OverflowMode", &Self::OverflowMode)
        .Field("useBendLimit", &Self::useBendLimit)
        .Field("bendLimit", &Self::bendLimit)
        .Field("HangFirstSegment", &Self::HangFirstSegment)
        .Field("FirstSegmentConnectionAnchor", &Self::FirstSegmentConnectionAnchor)
        .Field("LastSegmentConnectionAnchor", &Self::LastSegmentConnectionAnchor)
        .Field("HangLastSegment", &Self::HangLastSegment)
        .Field("overlapFactor", &Self::overlapFactor)
        .Field("nodes", &Self::nodes)
        .Field("WithPhysics", &Self::WithPhysics);
}

ENGINE_REGISTER_COMPONENT(Rope);

}  // namespace Game
