#pragma once
// The state of the current visit, the one object that outlives every scene change: the patient
// being treated, the urgent-call patient, the exercise count, the cart skin, the reception's next
// patient and which of four fixed examination lists the patient goes through. Scenes read and
// write it through Instance(). The first copy loaded in a run stays; every later copy removes its
// whole object as it comes to life, so the state object may sit in any scene that needs it.

#include <array>
#include <span>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/State/DiagnosticsTypes.h"

namespace Game {

class MainGameController : public Engine::Component {
    ENGINE_COMPONENT(MainGameController, Engine::Component)
public:
    using ExaminationList = std::vector<DiagnosticsTypes>;
    static constexpr int variantCount = 4;

    // Null before the first instance has come to life, and after it is gone.
    static MainGameController* Instance();

    // True until the first patient has been taken from the reception.
    bool isFirstStart = false;
    // Every examination scene shows the figure whose character index is this.
    int targetCharacterIndex = 0;
    // The urgent-call patient chosen; on arrival the current patient becomes this plus 4.
    int targetInHomeCharacterIndex = 0;
    int countHollinTraining = 0;
    // The cart wears skin "Telega_" followed by this. Saved.
    int indexTelega = 1;
    // The reception's next patient: 0 to 2 name a waiting patient, above 2 means a random one. Saved.
    int indexPers = 0;
    // The current patient's list: one of the four below, never a copy; null before the first choice.
    const ExaminationList* currentDiagnosticsTypesVariants = nullptr;

    static void Reflect(Engine::Schema<MainGameController>&) {}

    // Moves on to the next list (1, 2, 3, 4, 1, ...) and makes it the current one. The card's reset
    // calls it each time the reception starts.
    void SetGameModel();
    // One step back, not below 0, keeping the current list: a detour from the reception to the
    // exercises or the urgent call gives the next patient the list the reception had chosen.
    void DecrementIndexVariants();
    // One step forward with the rotation's wrap, keeping the current list.
    void IncrementIndexVariants();
    // The current list; empty before the first choice.
    std::span<const DiagnosticsTypes> GetGameModel() const;
    // Whether the current list holds the examination; the scenes branch on it.
    bool HasExamination(DiagnosticsTypes examination) const;
    // The number of the list chosen last, 1 to 4; 0 before the first choice.
    int IndexVariant() const { return indexVariant_; }
    // List 1 to 4.
    const ExaminationList& Variant(int number) const;

protected:
    void Awake() override;
    // The panel slide-ins learn the screen's aspect class before any scene slides a panel.
    void Start() override;
    void OnDestroy() override;

private:
    int indexVariant_ = 0;
    // Each holds one of hearing and vision and one of stethoscope and temperature.
    const std::array<ExaminationList, variantCount> variants_{{
        {DiagnosticsTypes::WEIGHT, DiagnosticsTypes::HEIGHT, DiagnosticsTypes::HEARING, DiagnosticsTypes::STETHOSCOPE,
         DiagnosticsTypes::INJECTION},
        {DiagnosticsTypes::WEIGHT, DiagnosticsTypes::HEIGHT, DiagnosticsTypes::VISION, DiagnosticsTypes::TEMPERATURE,
         DiagnosticsTypes::INJECTION},
        {DiagnosticsTypes::WEIGHT, DiagnosticsTypes::HEIGHT, DiagnosticsTypes::HEARING, DiagnosticsTypes::TEMPERATURE,
         DiagnosticsTypes::INJECTION},
        {DiagnosticsTypes::WEIGHT, DiagnosticsTypes::HEIGHT, DiagnosticsTypes::VISION, DiagnosticsTypes::STETHOSCOPE,
         DiagnosticsTypes::INJECTION},
    }};
};

}  // namespace Game
