#pragma once
// The card scene that opens every visit: the child taps through the stack of patient cards until
// the current patient's card comes to the front, then decorates the medical card with a border and
// a print from the two picture panels, and the done button leads on to the first cabinet.

#include <functional>
#include <memory>
#include <vector>

#include "Engine/World/Ref.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"

namespace Engine {
struct Sprite;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

class CabinetMap_Card;
class InstrumentButton;

class FirstCabinetCardController : public ACabinetController {
    ENGINE_COMPONENT(FirstCabinetCardController, ACabinetController)
public:
    static constexpr float zoomedCameraSize = 3;
    static constexpr float cameraSeconds = 1;
    static constexpr float hintDelay = 0.2f;
    static constexpr float nextSceneDelay = 3;
    static constexpr Engine::Vec3 cardPlace{0, -0.73f, 0};

    std::vector<Engine::Ref<CabinetMap_Card>> _list_Cards;
    Engine::Ref<Engine::UI::RectTransform> instrumentsPanel, bordersPanel, printsPanel;
    Engine::Ref<Engine::GameObject> cardEditFinish;
    std::vector<Engine::Ref<InstrumentButton>> instrumentButtons;
    Engine::Ref<Engine::GameObject> cardPos, instrumentsButtonBorderPos, instrumentsButtonPrintPos, borderSkinItemPos,
        printsSkinItemPos, doneButtonPos;
    // The span of x, from the patient's back to the doctor's far ear, that the close-up on the box
    // keeps in view where the screen is wide enough for all of it; a narrower one looks at the box.
    Engine::Vec2 closeUpFrame{0, 0};
    // On a screen a little too narrow for the frame at the close-up's size, the close-up widens up
    // to this size so that the frame still fits, rather than cut the patient at the screen's edge.
    float closeUpMaxSize = 0;
    // Narrower still, the close-up leaves the patient out and keeps this span in view instead, from
    // the box's near side to the doctor's far ear, so that he is not cut in half either.
    Engine::Vec2 closeUpNarrowFrame{0, 0};
    // The span of y, from the floor under the patient's feet to the top of a card lifted from the
    // box, that the close-up keeps in view at every screen shape: its camera stands on that floor.
    Engine::Vec2 closeUpHeight{0, 0};

    static void Reflect(Engine::Schema<FirstCabinetCardController>& s);

    bool OnBorderHint() const { return onBorderHint; }
    bool Editing() const { return editing; }
    bool Done() const { return done; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnInstrument(int index);
    void OnActiveCardShown(CabinetMap_Card* card);
    void OnTapOnCard();
    void OnCardMoved();
    void OnDone();
    void OnPicture(std::shared_ptr<Engine::Sprite> picture);

    void StartEditing();
    void Hint(const Engine::Ref<Engine::GameObject>& point, Engine::Vec3 offset = {});
    void HintLater(const Engine::Ref<Engine::GameObject>& point);
    void ZoomCamera(float size, std::function<void()> then);
    // Where the close-up on the box looks, and how wide: x and the camera's size.
    Engine::Vec2 CloseUp() const;
    // The close-up's camera height for its size: the view's lower edge on the floor.
    float CloseUpY(float size) const;
    void Shine(std::size_t button);

    bool onBorderHint = false;
    bool editing = false;
    bool done = false;
    float startCameraSize = 5.4f;
};

}  // namespace Game
