#include "Engine/Animation/SkeletonAnimation.h"

#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "Engine/Animation/AnimationLibrary.h"
#include "Engine/Animation/FigureReadAhead.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonFile.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Probe.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneReadAhead.h"
#include "Engine/World/Time.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation);

namespace {

// The figures loaded, by file: the walk of a coming scene has only their pages read.
std::unordered_map<std::string, std::weak_ptr<const SkeletonData>>& Loaded()
{
    static std::unordered_map<std::string, std::weak_ptr<const SkeletonData>> loaded;
    return loaded;
}

// Reads ahead the pages of a figure's pictures: those its setup pose shows, and those of the
// figures' own art, which a motion or a script may put on it (the props in its hands). A picture
// that a skin borrows from a scene's art and that the setup pose does not show (the exercise bike's
// crank) is on that scene's pages, which the scenes that draw it read ahead themselves: read for
// every figure, they would be held, undrawn, at the main menu (16 MiB for the crank).
void ReadPagesAhead(const SkeletonData& figure)
{
    std::vector<const std::string*> setup(figure.slots.size(), nullptr);
    for (const SlotData& slot : figure.slots)
        if (slot.index >= 0 && std::size_t(slot.index) < setup.size())
            setup[std::size_t(slot.index)] = &slot.attachment;
    std::set<const Texture*> pages;
    for (const auto& skin : figure.skins)
        for (std::size_t slot = 0; slot < skin.attachments.size(); ++slot)
            for (const auto& [key, attachment] : skin.attachments[slot]) {
                const bool shownAtSetup = slot < setup.size() && setup[slot] && *setup[slot] == key;
                if (!shownAtSetup && !attachment.sprite.starts_with("Figures/")) continue;
                if (auto sprite = Resources::TryLoad<Sprite>("Art/" + attachment.sprite);
                    sprite && sprite->texture && pages.insert(sprite->texture.get()).second)
                    sprite->texture->ReadAhead();
            }
}

// Figures and motion libraries by resource path: `Figures/Wendle` reads `Figures/Wendle.json`,
// and the libraries a figure names are resource paths too.
const bool figureLoaders = [] {
    Resources::RegisterLoader<AnimationLibrary>("motions",
                                                [](std::string_view path) -> std::shared_ptr<AnimationLibrary> {
                                                    auto file = Resources::FindFile(path, {".json"});
                                                    if (!file) return nullptr;
                                                    // One that the figure reader read for a figure read ahead is taken
                                                    // as it is.
                                                    auto library = FigureReadAhead::TakeLibrary(*file);
                                                    if (!library)
                                                        library = SkeletonFile::LoadLibrary(file->string()).value;
                                                    if (library) FigureReadAhead::NoteLibrary(*file, library);
                                                    return library;
                                                });
    Resources::RegisterLoader<SkeletonData>("figure", [](std::string_view path) -> std::shared_ptr<SkeletonData> {
        auto file = Resources::FindFile(path, {".json"});
        if (!file) return nullptr;
        auto& loaded = Loaded();
        std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
        // One read ahead is taken as it is; one that failed there is read again here, which
        // reports what is wrong with it as any load does.
        if (auto read = FigureReadAhead::Take(*file); read && *read) {
            loaded[file->string()] = read->value;
            return read->value;
        }
        auto libraries = [](const std::string& name, std::string* error) -> std::shared_ptr<const AnimationLibrary> {
            auto library = Resources::Load<AnimationLibrary>(name);
            if (!library) *error = "no such motion library";
            return library;
        };
        auto figure = SkeletonFile::LoadSkeleton(file->string(), libraries).value;
        if (figure) loaded[file->string()] = figure;
        return figure;
    });
    // A figure that a coming scene shows is read on the figure reader's thread, then has the pages
    // of its pictures read ahead.
    SceneReadAhead::AddFinder([](std::string_view value) {
        if (!value.starts_with("Figures/")) return;
        auto file = Resources::FindFile(value, {".json"});
        if (!file) return;
        auto known = Loaded().find(file->string());
        const bool loaded = known != Loaded().end() && !known->second.expired();
        if (!loaded) FigureReadAhead::Request(*file);
        SceneReadAhead::Later([path = std::string(value), file = *file, loaded](bool now) {
            if (!loaded && !now && !FigureReadAhead::Ready(file)) return false;
            if (auto figure = Resources::TryLoad<SkeletonData>(path)) ReadPagesAhead(*figure);
            return true;
        });
    });
    return true;
}();

}  // namespace

void SkeletonAnimation::Reflect(Schema<SkeletonAnimation>& s)
{
    s.Field("skeleton", &Self::data)
        .Field("skin", &Self::skin)
        .Field("animation", &Self::animation)
        .Field("loop", &Self::loop)
        .Field("timeScale", &Self::timeScale)
        .Field("color", &Self::color)
        .Method("SetSlotsToSetupPose", &Self::SetSlotsToSetupPose)
        .Method("SetToSetupPose", &Self::SetToSetupPose);
}

void SkeletonAnimation::Awake()
{
    // Code that makes a figure sets its data after adding the component; a figure still without
    // one when it starts is a mistake of its scene.
    if (data) Build();
}

void SkeletonAnimation::Start()
{
    if (!data) Log::Error("{}: the skeleton animation has no figure", gameObject().Path());
}

void SkeletonAnimation::SetData(std::shared_ptr<SkeletonData> value)
{
    data = std::move(value);
    animation.clear();
    Build();
}

void SkeletonAnimation::Build()
{
    skeleton.reset();
    state.reset();
    if (!data) { return; }
    FrameSpans::Scope span("figure builds");
    skeleton = std::make_unique<Engine::Skeleton>(data);
    state = std::make_unique<AnimationState>(data);
    state->SetListener([this](TrackEventKind kind, TrackEntry& entry, const SkeletonEvent* event) {
        switch (kind) {
        case TrackEventKind::Start:
            if (!entry.Name().empty()) Probe::animationStarted.Raise(gameObject().Path(), entry.Name());
            started.Raise(entry);
            break;
        case TrackEventKind::Complete: completed.Raise(entry); break;
        case TrackEventKind::End: ended.Raise(entry); break;
        case TrackEventKind::Event: keyEvent.Raise(entry, *event); break;
        }
    });
    if (!skin.empty() && skeleton->SetSkin(skin)) skeleton->SetSlotsToSetupPose();
    if (!animation.empty()) state->SetAnimation(0, animation, loop);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

Engine::Skeleton& SkeletonAnimation::GetSkeleton()
{
    if (!skeleton) throw std::logic_error(gameObject().Path() + ": the skeleton animation has no figure");
    return *skeleton;
}

AnimationState& SkeletonAnimation::GetState()
{
    if (!state) throw std::logic_error(gameObject().Path() + ": the skeleton animation has no figure");
    return *state;
}

TrackEntryRef SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop_)
{
    FrameSpans::Scope span("figure animations");
    return GetState().SetAnimation(track, name, loop_);
}

void SkeletonAnimation::SetTrackAnimation(int track, const std::string& name, bool loop_)
{
    SetAnimation(track, name, loop_);
}

TrackEntryRef SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop_, float delay)
{
    FrameSpans::Scope span("figure animations");
    return GetState().AddAnimation(track, name, loop_, delay);
}

const std::string& SkeletonAnimation::CurrentName(int track) const
{
    static const std::string none;
    if (!state) return none;
    TrackEntry* current = state->GetCurrent(track).Get();
    return current ? current->Name() : none;
}

float SkeletonAnimation::Duration(const std::string& name) const
{
    const MotionBinding* motion = data ? data->FindMotion(name) : nullptr;
    if (!motion) {
        Log::Error("{}: no animation '{}'", gameObject().Path(), name);
        return 0;
    }
    return motion->motion->duration;
}

bool SkeletonAnimation::SetSkin(const std::string& name)
{
    return GetSkeleton().SetSkin(name);
}

bool SkeletonAnimation::SetAttachment(const std::string& slot, const std::string& attachment)
{
    return GetSkeleton().SetAttachment(slot, attachment);
}

void SkeletonAnimation::SetSlotsToSetupPose()
{
    GetSkeleton().SetSlotsToSetupPose();
}

void SkeletonAnimation::SetToSetupPose()
{
    GetSkeleton().SetToSetupPose();
}

Vec3 SkeletonAnimation::BoneWorldPosition(const std::string& bone)
{
    return gameObject().TransformPoint(Vec3(GetSkeleton().BoneWorldPosition(bone)));
}

void SkeletonAnimation::Update()
{
    if (!state) return;
    state->Update(Time::DeltaTime() * timeScale);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

}  // namespace Engine

namespace Engine {

// Sprites are looked up when the figure is first drawn rather than when it is read, so that
// figures load (and are checked) where nothing draws.
void SkeletonAnimation::ResolveSprites() const
{
    SkeletonData& figure = *data;
    if (figure.spritesResolved) return;
    figure.spritesResolved = true;
    std::unordered_map<std::string, int> known;
    figure.ResolveSprites([&](const std::string& name) {
        auto [it, added] = known.emplace(name, static_cast<int>(figure.sprites.size()));
        if (added) {
            // A figure names its pictures by art group and sprite, as baked under Art/.
            auto sprite = Resources::TryLoad<Sprite>("Art/" + name);
            if (!sprite) Log::Error("{}: no picture 'Art/{}'", figure.file, name);
            figure.sprites.push_back(std::move(sprite));
        }
        return it->second;
    });
    for (auto& skin : figure.skins)
        for (auto& slot : skin.attachments)
            for (auto& [key, attachment] : slot) {
                if (!attachment.spriteSized) continue;
                const auto& sprite = figure.sprites[attachment.spriteIndex];
                attachment.Place(sprite ? sprite->LocalBounds() : Rect{});
            }
}

void SkeletonAnimation::Collect(DrawList& list) const
{
    if (!skeleton) return;
    ResolveSprites();
    thread_local std::vector<SkeletonQuad> quads;
    quads.clear();
    skeleton->CollectQuads(quads);
    const Affine& world = gameObject().WorldMatrix();
    SortKey key = Key();
    for (const SkeletonQuad& quad : quads) {
        if (quad.spriteIndex < 0) continue;
        const Sprite* sprite = data->sprites[quad.spriteIndex].get();
        const Texture* texture = sprite ? sprite->texture.get() : nullptr;
        if (!texture || texture->Width() == 0) continue;
        auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        const Rect& r = sprite->rect;
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            Vec3 p = world.Apply({quad.corners[i].x, quad.corners[i].y, 0});
            corners[i] = {p.x, p.y};
        }
        Color tint{quad.color.r * color.r, quad.color.g * color.g, quad.color.b * color.b, quad.color.a * color.a};
        list.AddQuad(texture, corners, {r.x / tw, r.y / th, r.width / tw, r.height / th}, tint, key);
    }
}

}  // namespace Engine
