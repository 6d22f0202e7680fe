#pragma once

#include "engine/engine.h"

namespace duskline {

/// Bursts icons out of a point and flies each along a curve to a target. Lengths are the world units of its canvas.
class UIItemSpawner final : public Component {
public:
    /// Each flight takes `moveTimeMultiplier` seconds. The completion runs as the last icon arrives.
    void SpawnItems(const Asset<Template>& item, int amount, float radius, float delay, Vec3 spawnPoint, Vec3 target,
                    float moveTimeMultiplier, Callback<> onComplete = {});
    void SpawnItems(const Asset<Template>& item, int amount, float radius, float delay, Ref<Transform> spawnPoint,
                    Ref<Transform> target, float moveTimeMultiplier, Callback<> onComplete = {});

private:
    /// What the icons of one burst share.
    struct Flight {
        Vec3 target;
        float seconds;
        int underWay;
        Callback<> onComplete;
    };

    void Describe(Fields& fields) override;
    void Burst(Ref<Transform> icon, Vec3 to, std::shared_ptr<Flight> flight);
    void Fly(Ref<Transform> icon, std::shared_ptr<Flight> flight);
    void Arrive(Ref<Transform> icon, Flight& flight);

    Ref<Transform> holder;
    /// How far the middle of a flight may stray.
    float xAdd = 300;
    float yAdd = 100;
};

}  // namespace duskline
