// Registers the first cabinet's skin buttons, whose behaviour lives in their headers.

#include "Engine/Interface/Image.h"
#include "Engine/World/FieldCodec.h"
#include "Game/Scripts/Examinations/FirstCabinet/BeanbagButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/CandieButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/DuckButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/SharmankaButtonController.h"

namespace Game {

// The quoted names are what the fields are registered under, separate from the C++ members, so
// renaming a member need not change them.
void BeanbagButtonController::Reflect(Engine::Schema<BeanbagButtonController>& s)
{
    s.Field("skin", &Self::skin).Field("index", &Self::index);
}

void CandieButtonController::Reflect(Engine::Schema<CandieButtonController>& s)
{
    s.Field("skin", &Self::skin).Field("index", &Self::index);
}

// The duck registers a picture without an index, since MouseMovable puts the announced picture
// straight on its renderer.
void DuckButtonController::Reflect(Engine::Schema<DuckButtonController>& s)
{
    s.Field("skin", &Self::skin);
}

// The organ's button has its Reflect in its header, so it needs just this registration here.
ENGINE_REGISTER_COMPONENT(SharmankaButtonController);
ENGINE_REGISTER_COMPONENT(BeanbagButtonController);
ENGINE_REGISTER_COMPONENT(CandieButtonController);
ENGINE_REGISTER_COMPONENT(DuckButtonController);

}  // namespace Game
