#pragma once
// The patient who boards the cart before the house run and gets off it, ill, before the
// injections. The four patients who ride share one implementation: they differ only in the word
// their animations end with, their seat, the sound of getting up and the loop after it.

#include <string>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Game {

class APersTelegaChooseController : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(APersTelegaChooseController, Engine::Component)
public:
    static constexpr float walkSeconds = 3;

    struct Rider {
        const char* word = nullptr;
        Engine::Vec3 seat;
        const char* upSound = nullptr;
        float upVolume = 1;
        const char* loopAfterUp = nullptr;
    };

    static void Reflect(Engine::Schema<APersTelegaChooseController>& s)
    {
        s.Field("animator", &Self::animator).Field("charIndex", &Self::charIndex);
    }

    Engine::Ref<Engine::SkeletonAnimation> animator;
    int charIndex = 0;
    Engine::TrackEntryRef track;

    int GetIndex() const override { return charIndex; }
    // Walks to the seat and sits down; nothing in the base.
    void MoveToTelega();
    void SitDownOnTelega();
    void Up();

protected:
    // Null in the base, which does nothing.
    virtual const Rider* Profile() const { return nullptr; }

private:
    Engine::Routine SitProcess();
    Engine::Routine UpProcess();
    std::string Name(const char* stem) const;
    void Play(const std::string& name, bool loop);
};

#define GAME_CART_PATIENT(Class, word, x, y, sound, volume, loop)           \
    class Class : public APersTelegaChooseController {                      \
        ENGINE_COMPONENT(Class, APersTelegaChooseController)                \
    public:                                                                 \
        static void Reflect(Engine::Schema<Class>&) {}                      \
                                                                            \
    protected:                                                              \
        const Rider* Profile() const override                               \
        {                                                                   \
            static const Rider rider{word, {x, y, 0}, sound, volume, loop}; \
            return &rider;                                                  \
        }                                                                   \
    };

GAME_CART_PATIENT(BexoTelegaChooseController, "bexo", 1.85f, -0.08f, "sits_down", 0.8f, "run_telega_idle_bolen_bexo")
GAME_CART_PATIENT(UlmishTelegaChooseController, "ulmish", 1.56f, -0.16f, "to_bad", 1.f, "run_telega_bolen_ulmish")
GAME_CART_PATIENT(TarvoTelegaChooseController, "tarvo", 1.88f, -0.03f, "to_bad", 1.f, "run_telega_bolen_tarvo")
GAME_CART_PATIENT(MabbleTelegaChooseController, "mabble", 1.31f, -0.12f, "to_bad", 1.f, "run_telega_idle_mabble")

#undef GAME_CART_PATIENT

}  // namespace Game
