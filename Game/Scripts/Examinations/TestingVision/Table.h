#pragma once
// An eye chart: five rows of symbols, the biggest first. For the row being read it keeps a copy
// of the row and draws which of its symbols the child is to find.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class Table : public Engine::Component {
    ENGINE_COMPONENT(Table, Engine::Component)
public:
    static constexpr int rows = 5;

    std::vector<Engine::Ref<Engine::GameObject>> row1, row2, row3, row4, row5;
    std::vector<Engine::Ref<Engine::GameObject>> rowTmp;
    int rndSymbol = 0;

    static void Reflect(Engine::Schema<Table>& s);

    // Rows 1 to 5: takes that row and draws its target. Any other row changes nothing.
    void RowPointSet(int row);
    // The symbols of a row, 1 to 5; empty for any other.
    const std::vector<Engine::Ref<Engine::GameObject>>& Row(int row) const;
    // The symbol to find in the row last set, or null.
    Engine::GameObject* Target() const;
};

}  // namespace Game
