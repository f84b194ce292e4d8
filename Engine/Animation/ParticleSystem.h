#pragma once
// Sparks, stars and puffs: particles born at a rate and in bursts from a point, a circle, a cone
// or a box, flying with a start speed under gravity, changing colour and size over their life.
// The system simulates in Update on game time and draws its live particles as quads of its sprite
// (a square of its colour when none) at its sorting layer and order, like any renderer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Schema.h"

namespace Engine {

struct Sprite;

enum class ParticleShape { Point, Circle, Cone, Box };
enum class ParticleSpace { Local, World };

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

template <>
struct FieldCodec<ParticleBurst> {
    // "time:count", as in bursts="0:12 0.5:6".
    static void Parse(std::string_view text, ParticleBurst& out, LoadContext& ctx);
    static void Copy(ParticleBurst& to, const ParticleBurst& from, const CloneMap&) { to = from; }
};

// One particle ready to draw: a square `size` wide about `center`, turned by `rotation` degrees.
struct ParticleQuad {
    Vec3 center;
    float size = 0;
    float rotation = 0;
    Color color;
};

class ParticleSystem : public Renderer2D {
    ENGINE_COMPONENT(ParticleSystem, Renderer2D)
public:
    // Main.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    // Ranges are (min, max); each particle draws its own value.
    Vec2 startLifetime{1, 1};
    Vec2 startSpeed{5, 5};
    Vec2 startSize{0.1f, 0.1f};
    Vec2 startRotation{0, 0};
    Color startColor;
    Color startColor2;   // each particle's colour lies between the two
    Vec2 gravity{0, 0};  // world units per second squared
    // Emission.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Shape; particles leave along +y of the system (cone, box) or outwards (circle).
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;  // the cone's half angle in degrees
    Vec3 boxSize{1, 1, 0};
    // Over lifetime: colour multiplied from the first to the second, size from the first factor to the second.
    Color colorOverLifetimeStart;
    Color colorOverLifetimeEnd;
    Vec2 sizeOverLifetime{1, 1};
    // Drawing: a resource path in scene files; each particle is the sprite scaled so that its
    // longer side is the particle's size. Scene files also name the layer as `sortingLayer`.
    std::shared_ptr<Sprite> sprite;

    static void Reflect(Schema<ParticleSystem>& s);

    void Play();
    // Stops emitting; with `clear`, the live particles go too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    float Time() const { return time_; }
    // Appends the live particles, in world space, oldest first.
    void CollectQuads(std::vector<ParticleQuad>& out) const;
    void Collect(DrawList& list) const override;
    // Advances the simulation; Update calls it with the frame's game time.
    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;
        float age = 0, lifetime = 1;
        float size = 0, rotation = 0;
        Color color;
    };

    float Draw(Vec2 range);
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
    std::uint64_t seed_ = 0;
    mutable std::vector<ParticleQuad> quads_;  // reused by each drawing
};

}  // namespace Engine
