#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;
class UiImage;
class UiRect;

/// A pointing hand that taps on a spot, or draws a path, until it is told otherwise.
class TutorialHand final : public Component {
public:
    /// On a rectangle of the hand's own canvas.
    void SetTap(Ref<UiRect> tapPoint);
    /// On a point of the world.
    void SetTap(Ref<Transform> tapPoint) { SetTap(tapPoint->Position()); }
    void SetTap(Vec3 tapPoint);

    /// Presses and releases on each stretch between points of the world, but stays down through the continuous one.
    void SetPathDraw(const std::vector<Vec3>& allPointsToGoThrough, std::optional<Vec3> continiousPoint = {});
    void SetPathDraw(const std::vector<Ref<Transform>>& allPointsToGoThrough, Ref<Transform> continiousPoint);

    /// Moves a hand that taps on a rectangle to another place on its canvas.
    void MoveTo(Vec3 point, float duration, Callback<> onComplete = {});
    /// Stops and hides it.
    void KillTutorial();
    void KillAllTween();
    void SetMainCam(Ref<Camera> camera) { MainCamera = camera; }

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void StartTapping();

    Ref<UiRect> HandHolder;
    Ref<UiImage> HandPoint;
    Ref<Camera> MainCamera;
    /// The point of the world that it hovers over; none while it sits on a rectangle.
    std::optional<Vec3> PointToFollow;
    Tween animation;
};

}  // namespace duskline
