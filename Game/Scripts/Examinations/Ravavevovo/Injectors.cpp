/*
 * Collects the button's pictures once on waking and, on each tap, sends first them and then the
 * index to class-wide listeners.
 */
#include "Game/Scripts/Examinations/Ravavevovo/Injectors.h"

#include "Engine/Interface/Image.h"

namespace Game {

void Injectors::Reflect(Engine::Schema<Injectors>& s)
{
    s.Field("index", &Self::index).Method("OnTap", &Self::OnTap);
}

void Injectors::Awake()
{
    // Taken from the button's first two children, the pictures it shows.
    imageParts.clear();
    for (auto& child : gameObject().Children()) {
        if (imageParts.size() == 2) break;
        auto* image = child->GetComponent<Engine::UI::Image>();
        // A child without an image still takes its place as null, which keeps the plunger second.
        imageParts.push_back(image ? image->sprite : nullptr);
    }
}

void Injectors::OnTap()
{
    tapOn.Raise(imageParts);
    tapOnIndex.Raise(index);
}

ENGINE_REGISTER_COMPONENT(Injectors);

}  // namespace Game
