#pragma once
// The mark by which the scene loader finds the game's offer classes: a class marked with
// QEL_INITIALIZE_SCENE_OFFER(Type) in its .cpp is created once, with its default constructor, the
// first time the loader needs its offers. The mark goes on the class itself; deriving from a
// marked class does not mark the subclass.
//
//     QEL_INITIALIZE_SCENE_OFFER(InterstitialAdsOffer);

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Framework/Scenes/ISceneOffer.h"
#include "Framework/Utils/TypeName.h"

namespace Qel {

class InitializeSceneOffer {
public:
    struct Entry {
        std::string typeName;
        // Null when the class is not an ISceneOffer.
        std::function<std::shared_ptr<ISceneOffer>()> create;
    };

    static bool Register(Entry entry);
    static const std::vector<Entry>& Marked();

    template <class T>
    static bool Mark()
    {
        Entry e{Utility::Demangle(typeid(T).name()), nullptr};
        if constexpr (std::is_base_of_v<ISceneOffer, T>)
            e.create = [] { return std::static_pointer_cast<ISceneOffer>(std::make_shared<T>()); };
        return Register(std::move(e));
    }
};

}  // namespace Qel

#define QEL_INITIALIZE_SCENE_OFFER(Type) \
    static const bool qelSceneOffer_##Type = ::Qel::InitializeSceneOffer::Mark<Type>()
