#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class FloatingText;
class UIResourceViewBase;

/// How a burst of icons flies.
struct IconFlight {
    /// How far the icons scatter before they set off, in screen units.
    float radius = 5;
    /// Seconds between one icon and the next.
    float delay = 0;
    /// Seconds in the air.
    float moveTimeMultiplier = 1;
    Callback<> onComplete;
    Callback<> onIndividualMoveComplete;
    /// Whether the start, and the target, are world points that the main camera must project.
    bool convertPos = false;
    bool convertTargetPos = false;
};

/// Flies reward icons and raises toasts. Reached as the store's UISpawner; it lives on a screen-space canvas.
class UIResourceSpawner final : public Component {
public:
    /// With an amount of 0 nothing flies and nothing is called.
    void SpawnItems(ResourceType type, Vec3 spawnPoint, Vec3 target, int amount, const IconFlight& flight = {});
    /// The views end up in the spawner's pool.
    void SpawnItems(const std::vector<Ref<UIResourceViewBase>>& items, Vec3 spawnPoint, Vec3 target,
                    const IconFlight& flight = {});
    void SpawnText(Vec3 pos, const std::string& txt, bool convertPosition);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Fly(Ref<UIResourceViewBase> view, Vec3 target, float seconds, std::function<void()> onArrival);

    Ref<Transform> holder;
    Asset<Template> iconTemplate;
    Asset<Template> textTemplate;
    /// How far a flight's curve may bend to either side, in canvas units.
    float xAdd = 300;
    float yAdd = 100;
    ObjectPool<UIResourceViewBase> resourceItems;
    ObjectPool<FloatingText> floatingTxtpool;
};

/// Where a UI element is on screen, on whichever canvas: a start or a target that needs no converting.
Vec3 ScreenCentreOf(Ref<Transform> element);
/// Raises a toast over a UI element; the offset is in canvas units.
void ShowToast(Ref<Transform> over, const std::string& text, Vec3 offset = {});

}  // namespace duskline
