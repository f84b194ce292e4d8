/*
 * Simulates a list of live particles and draws them as quads. Update hands the frame's time to
 * Simulate, which ages, moves and drops particles, then turns the rate and the due bursts into
 * calls of Emit; Emit keeps to the limit and Spawn fills in each newborn from Draw's random
 * stream. When drawing, Collect gets world-space quads from CollectQuads and passes their corners
 * to the draw list. World particles go through the object's transform once, at birth, while local
 * ones do so at each drawing and follow the object.
 */
#include "Engine/Animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Mathf.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Engine/World/Time.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

namespace {
const bool enumsRegistered = [] {
    RegisterEnum<ParticleShape>({{"Point", ParticleShape::Point},
                                 {"Circle", ParticleShape::Circle},
                                 {"Cone", ParticleShape::Cone},
                                 {"Box", ParticleShape::Box}});
    RegisterEnum<ParticleSpace>({{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
    return true;
}();

Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

// "0.5:6" gives time 0.5 and count 6. A missing colon or an unreadable number is reported through
// the context.
void FieldCodec<ParticleBurst>::Parse(std::string_view text, ParticleBurst& out, LoadContext& ctx)
{
    auto colon = text.find(':');
    if (colon == std::string_view::npos || !ParseFloat(text.substr(0, colon), out.time) ||
        !ParseInt(text.substr(colon + 1), out.count))
        ctx.Error(R"(a burst reads "time:count", not ")" + std::string(text) + "\"");
}

// These strings are the names scene files use, so renaming one breaks the files that hold it.
void ParticleSystem::Reflect(Schema<ParticleSystem>& s)
{
    s.Field("duration", &Self::duration)
        .Field("looping", &Self::looping)
        .Field("playOnAwake", &Self::playOnAwake)
        .Field("maxParticles", &Self::maxParticles)
        .Field("simulationSpace", &Self::simulationSpace)
        .Field("startLifetime", &Self::startLifetime)
        .Field("startSpeed", &Self::startSpeed)
        .Field("startSize", &Self::startSize)
        .Field("startRotation", &Self::startRotation)
        .Field("startColor", &Self::startColor)
        .Field("startColor2", &Self::startColor2)
        .Field("gravity", &Self::gravity)
        .Field("rateOverTime", &Self::rateOverTime)
        .Field("bursts", &Self::bursts)
        .Field("shape", &Self::shape)
        .Field("radius", &Self::radius)
        .Field("angle", &Self::angle)
        .Field("boxSize", &Self::boxSize)
        .Field("colorOverLifetimeStart", &Self::colorOverLifetimeStart)
        .Field("colorOverLifetimeEnd", &Self::colorOverLifetimeEnd)
        .Field("sizeOverLifetime", &Self::sizeOverLifetime)
        .Field("sprite", &Self::sprite)
        .Field<std::string>("sortingLayer", &Self::sortingLayerName)
        .Method("Play", &Self::Play)
        .Method("Emit", &Self::Emit);
}

void ParticleSystem::Awake()
{
    // Each system draws from its own stream, so that sparks never shift the game's own chances.
    seed_ = static_cast<std::uint64_t>(Random::Range(1, 0x7fffffff)) * 2654435761u + 1;
    // Comes after the seeding, since Play fills in its fixed seed only where the seed is still
    // zero.
    if (playOnAwake) Play();
}

void ParticleSystem::Update()
{
    Simulate(Time::DeltaTime());
}

// Starts the clock over and makes all bursts due again; particles already alive stay.
void ParticleSystem::Play()
{
    // Zero is a dead end for the shifts in Draw: it would stay zero, and each draw would return
    // the low end of its range.
    if (seed_ == 0) seed_ = 0x9e3779b97f4a7c15u;
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
}

// Without `clear`, Simulate goes on moving the live particles until they die, and IsAlive stays
// true that long.
void ParticleSystem::Stop(bool clear)
{
    playing_ = false;
    if (clear) Clear();
}

// An xorshift step, so seed_ must not be zero. The top 24 bits, which a float holds exactly,
// become a share from 0 to just below 1: a share of 0.25 in (2, 6) gives 3. Equal ends still
// advance the stream.
float ParticleSystem::Draw(Vec2 range)
{
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 7;
    seed_ ^= seed_ << 17;
    float unit = static_cast<float>(seed_ >> 40) / static_cast<float>(1u << 24);
    return range.x + (range.y - range.x) * unit;
}

// Works whether or not the system is playing. Particles over the limit are dropped, not kept for
// later: with 995 alive of 1000, a count of 12 bears 5.
void ParticleSystem::Emit(int count)
{
    if (seed_ == 0) seed_ = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn()
{
    Particle p;
    Vec3 direction{0, 1, 0};
    switch (shape) {
    case ParticleShape::Point: {
        float a = Draw({0, 2 * Mathf::Pi});
        direction = {std::cos(a), std::sin(a), 0};
        break;
    }
    case ParticleShape::Circle: {
        float a = Draw({0, 2 * Mathf::Pi});
        direction = {std::cos(a), std::sin(a), 0};
        // The root spreads births evenly over the area: a draw of 0.25 lands at half the radius,
        // and the circle within that holds a quarter of the area.
        p.position = direction * (radius * std::sqrt(Draw({0, 1})));
        break;
    }
    case ParticleShape::Cone: {
        // Measured from +y, hence the sine in x and the cosine in y; a spread of 0 flies straight
        // along +y.
        float spread = Draw({-angle, angle}) * Mathf::Deg2Rad;
        direction = {std::sin(spread), std::cos(spread), 0};
        p.position = {Draw({-radius, radius}), 0, 0};
        break;
    }
    case ParticleShape::Box:
        p.position = {Draw({-boxSize.x / 2, boxSize.x / 2}), Draw({-boxSize.y / 2, boxSize.y / 2}),
                      Draw({-boxSize.z / 2, boxSize.z / 2})};
        break;
    }
    p.velocity = direction * Draw(startSpeed);
    // The floor keeps CollectQuads from dividing by a lifetime of zero.
    p.lifetime = std::max(1e-3f, Draw(startLifetime));
    p.size = Draw(startSize);
    p.rotation = Draw(startRotation);
    p.color = Color::Lerp(startColor, startColor2, Draw({0, 1}));
    if (simulationSpace == ParticleSpace::World) {
        const GameObject& o = gameObject();
        Vec3 origin = o.TransformPoint({0, 0, 0});
        // Subtracting the transformed origin leaves a direction without the object's position: for
        // an unturned, unscaled object at (5, 0), a velocity of (0, 3) becomes (5, 3) - (5, 0) =
        // (0, 3).
        p.velocity = o.TransformPoint(p.velocity) - origin;
        p.position = o.TransformPoint(p.position);
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0) return;
    // Age and move the living first, so that newborns start this frame where they were born.
    Vec3 fall{gravity.x, gravity.y, 0};
    if (simulationSpace == ParticleSpace::Local) {
        const GameObject& o = gameObject();
        // Gravity is given in world units, so it is brought into the object's space as the
        // difference of two points. Doing this at each step keeps the fall pointing the same way
        // in the world while the object turns.
        fall = o.InverseTransformPoint(o.Position() + fall) - o.InverseTransformPoint(o.Position());
    }
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity += fall * seconds;
        p.position += p.velocity * seconds;
    }
    // Keeps the order of the rest, on which the oldest-first order of CollectQuads rests.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A stopped system leaves only here, after its living particles have aged and moved.
    if (!playing_) return;

    float before = time_;
    time_ += seconds;
    // Nothing is emitted for time past the duration; a looping system counts that remainder after
    // the wrap.
    float end = std::min(time_, duration);
    // Fractions carry over between frames: at a rate of 10 and steps of 0.016 each adds 0.16, so
    // the seventh reaches 1.12, bears one particle and leaves 0.12.
    emitCarry_ += rateOverTime * std::max(0.f, end - before);
    // A hair of slack, so that summed frame times still give round counts.
    int n = static_cast<int>(emitCarry_ + 1e-4f);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    // The index only moves forward, so bursts must be listed by rising time; one listed after a
    // later burst waits for it.
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end; ++nextBurst_) Emit(bursts[nextBurst_].count);
    if (time_ >= duration) {
        // A duration of zero must not reach fmod, which would return NaN; such a system fires its
        // bursts at time 0 once and stops.
        if (looping && duration > 0) {
            time_ = std::fmod(time_, duration);
            // With a duration of 5, a clock at 5.02 wraps to 0.02, and the rate's share for that
            // 0.02 is borne with the next step.
            emitCarry_ += rateOverTime * time_;
            nextBurst_ = 0;
            for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_)
                Emit(bursts[nextBurst_].count);
        } else {
            playing_ = false;
        }
    }
}

// Adds to `out` without clearing it. The object's scale applies to the size of local particles
// only, by its x alone and without sign, so a mirrored object keeps positive sizes.
void ParticleSystem::CollectQuads(std::vector<ParticleQuad>& out) const
{
    const GameObject& o = gameObject();
    float scale = simulationSpace == ParticleSpace::Local ? std::fabs(o.LossyScale().x) : 1;
    for (const auto& p : particles_) {
        float life = Mathf::Clamp01(p.age / p.lifetime);
        ParticleQuad q;
        q.center = simulationSpace == ParticleSpace::Local ? o.TransformPoint(p.position) : p.position;
        // A size of 0.1 with factors (1, 0) is 0.05 at half its life, doubled again if the
        // object's scale is 2.
        q.size = p.size * Mathf::LerpUnclamped(sizeOverLifetime.x, sizeOverLifetime.y, life) * scale;
        q.rotation = p.rotation;
        q.color = Multiply(p.color, Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, life));
        out.push_back(q);
    }
}

}  // namespace Engine

namespace Engine {

void ParticleSystem::Collect(DrawList& list) const
{
    quads_.clear();
    CollectQuads(quads_);
    if (quads_.empty()) return;
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    // A sprite whose texture is absent draws nothing; only a system with no sprite at all draws
    // plain squares.
    if (sprite && !texture) return;
    Rect uv{0, 0, 1, 1};
    Vec2 half{0.5f, 0.5f};
    if (texture) {
        auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        const Rect& r = sprite->rect;
        // Both the texture's and the rectangle's sides are divisors below, so empty ones end the
        // drawing here.
        if (tw <= 0 || th <= 0 || r.width <= 0 || r.height <= 0) return;
        // Pixels to shares of the texture: a 64 by 32 rectangle at (64, 0) in a 256 by 128 texture
        // gives (0.25, 0, 0.25, 0.25).
        uv = {r.x / tw, r.y / th, r.width / tw, r.height / th};
        float longer = std::max(r.width, r.height);
        // The longer side spans 1 before scaling: 64 by 32 gives halves of 0.5 and 0.25, keeping
        // the sprite's proportions.
        half = {0.5f * r.width / longer, 0.5f * r.height / longer};
    }
    SortKey key = Key();
    for (const ParticleQuad& q : quads_) {
        float rad = q.rotation * Mathf::Deg2Rad;
        // The size is already multiplied in, so `at` turns and scales in one go: size 2 at 90
        // degrees takes (0.5, 0) to one unit above the centre.
        float c = std::cos(rad) * q.size, s = std::sin(rad) * q.size;
        auto at = [&](float x, float y) { return Vec2{q.center.x + c * x - s * y, q.center.y + s * x + c * y}; };
        const Vec2 corners[4] = {at(-half.x, -half.y), at(half.x, -half.y), at(half.x, half.y), at(-half.x, half.y)};
        list.AddQuad(texture, corners, uv, q.color, key);
    }
}

}  // namespace Engine
