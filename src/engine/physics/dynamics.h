#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace duskline {

class PhysicsBody;

/// Simulates the loose bodies against the scenery. It costs nothing while they are all at rest.
class Dynamics final : public Service {
public:
    Dynamics();
    ~Dynamics() override;

    /// Has the body added, removed or reshaped before the next step, as its state then asks.
    void Refresh(PhysicsBody& body);
    void Step(Phase phase) override;

private:
    struct World;
    struct LooseBody;

    void Simulate();
    void TakeUpChanges();
    void Add(Ref<PhysicsBody> body);
    void Connect(LooseBody& loose);
    void ApplyPushes(LooseBody& loose);
    void MoveObjects();
    LooseBody* Find(Ref<PhysicsBody> body) const;

    std::unique_ptr<World> world;
    /// Ancestors come before their descendants.
    std::vector<std::unique_ptr<LooseBody>> bodies;
    std::vector<Ref<PhysicsBody>> changed;
    float realSecondsSinceStep = 0;
};

}  // namespace duskline
