#pragma once
// The digital displays of the scale: from 0 the reading counts up in steps of 0.123 to the
// weight, one step every hundredth of a second, and ends on the weight itself. A reading is the
// whole part, a colon, and the fraction with all its places (14:500, 12:05), rounded halves to
// even. The two displays differ only in their number of places.

#include <string>
#include <vector>

#include "Engine/World/Ref.h"
#include "Game/Scripts/Examinations/MeasurementWeight/AScaleController.h"

namespace Engine {
class Routine;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Game {

class DigitalScaleController : public AScaleController {
    ENGINE_COMPONENT(DigitalScaleController, AScaleController)
public:
    static constexpr int stepThousandths = 123;
    static constexpr float stepSeconds = 0.01f;

    Engine::Ref<Engine::UI::Text> tableText;

    static void Reflect(Engine::Schema<DigitalScaleController>& s);

    void ShowWeight(float weight) override;

    // A value in thousandths as the display shows it with that many places (0 to 3).
    static std::string Reading(long long thousandths, int places);
    // Every reading of a count to the weight, the last being the weight's own.
    static std::vector<std::string> Count(float weight, int places);

protected:
    virtual int Places() const = 0;

private:
    Engine::Routine CountUp(float weight);
};

// Three places: 14:500.
class Scales3Controller : public DigitalScaleController {
    ENGINE_COMPONENT(Scales3Controller, DigitalScaleController)
protected:
    int Places() const override { return 3; }
};

// Two places: 14:50.
class Scales4Controller : public DigitalScaleController {
    ENGINE_COMPONENT(Scales4Controller, DigitalScaleController)
protected:
    int Places() const override { return 2; }
};

}  // namespace Game
