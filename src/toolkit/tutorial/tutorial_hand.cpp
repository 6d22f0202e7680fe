/*
 * Animates a hand that taps in place or runs along a path, in a loop that lasts until
 * KillTutorial. Each new tutorial calls KillTutorial first and sets its own state afterwards,
 * because that call also clears PointToFollow. Taps on the world and paths only write
 * PointToFollow, which OnUpdate turns into a screen position in every frame, so the hand keeps its
 * spot when the camera moves. A tap on a rectangle leaves it empty and places the hand once.
 */
#include "toolkit/tutorial/tutorial_hand.h"

#include "engine/camera/camera.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(TutorialHand);

namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float pressedScale = 0.8f;
constexpr float tapSeconds = 0.5f;
constexpr float pathPressSeconds = 0.3f;
constexpr float pathMetresPerSecond = 0.5f;
constexpr float samePointDistance = 1e-5f;

}  // namespace

void TutorialHand::Describe(Fields& fields) {
    fields.Required("HandHolder", HandHolder);
    fields.Required("HandPoint", HandPoint);
}

void TutorialHand::OnCreate() {
    HandPoint->SetAlpha(0);
}

void TutorialHand::OnUpdate() {
    // Looked up in each frame that has no camera; until one is found, the hand stays where it is.
    if (!MainCamera) MainCamera = Camera::Main();
    if (PointToFollow && MainCamera) HandHolder->SetPosition(MainCamera->WorldToScreen(*PointToFollow) * Vec3(1, 1, 0));
}

void TutorialHand::SetTap(Ref<UiRect> tapPoint) {
    StartTapping();
    HandHolder->SetPosition(tapPoint->Position());
}

void TutorialHand::SetTap(Vec3 tapPoint) {
    StartTapping();
    PointToFollow = tapPoint;
}

void TutorialHand::StartTapping() {
    KillTutorial();
    Tweens().Fade(HandPoint, 1, fadeSeconds);
    animation = Tweens().Sequence().LoopForever();
    animation.Append(Tweens().Scale(HandHolder, pressedScale, tapSeconds));
    animation.Append(Tweens().Scale(HandHolder, 1, tapSeconds));
}

void TutorialHand::SetPathDraw(const std::vector<Vec3>& allPointsToGoThrough, std::optional<Vec3> continiousPoint) {
    KillTutorial();
    // An empty list throws here, when the hand is already hidden. A single point gives a hand that
    // only fades in and out on it.
    const Vec3 start = allPointsToGoThrough.at(0);
    const auto staysDown = [&](Vec3 point) {
        return continiousPoint && Distance(point, *continiousPoint) < samePointDistance;
    };
    PointToFollow = start;
    animation = Tweens().Sequence().Delay(fadeSeconds).LoopForever();
    // Goes back to the start while the hand is faded out, so the jump between rounds is not seen.
    animation.Call([this, start] { PointToFollow = start; }).Append(Tweens().Fade(HandPoint, 1, fadeSeconds));
    // With points A, B and C, of which B is the continuous one, the hand presses at A, passes
    // through B and lifts at C.
    for (std::size_t i = 1; i < allPointsToGoThrough.size(); ++i) {
        const Vec3 from = allPointsToGoThrough[i - 1];
        const Vec3 to = allPointsToGoThrough[i];
        const auto move = [this, from, to](float share) { PointToFollow = Mix(from, to, share); };
        if (!staysDown(from)) animation.Append(Tweens().Scale(HandHolder, pressedScale, pathPressSeconds));
        // The speed is constant: a stretch of 1 metre takes 1 / 0.5 = 2 s.
        animation.Append(Tweens().Value(0, 1, Distance(from, to) / pathMetresPerSecond, move).WithEase(Ease::Linear));
        if (!staysDown(to)) animation.Append(Tweens().Scale(HandHolder, 1, pathPressSeconds));
    }
    animation.Append(Tweens().Fade(HandPoint, 0, fadeSeconds));
}

void TutorialHand::SetPathDraw(const std::vector<Ref<Transform>>& allPointsToGoThrough,
                               Ref<Transform> continiousPoint) {
    // Positions are read once, so the path does not follow transforms that move later.
    std::vector<Vec3> points;
    for (const Ref<Transform>& point : allPointsToGoThrough) points.push_back(point->Position());
    SetPathDraw(points, continiousPoint ? std::optional(continiousPoint->Position()) : std::nullopt);
}

// PointToFollow must be empty, or OnUpdate overrides the move in every frame. A tap loop goes on
// meanwhile, since it changes only the scale.
void TutorialHand::MoveTo(Vec3 point, float duration, Callback<> onComplete) {
    Tweens().Move(HandHolder, point, duration).WithEase(Ease::InOutQuad).OnComplete(onComplete);
}

void TutorialHand::KillTutorial() {
    KillAllTween();
    HandPoint->SetAlpha(0);
    // A loop killed in mid-press leaves the holder shrunk.
    HandHolder->SetLocalScale(1);
    PointToFollow.reset();
}

// MoveTo and the first fade of a tap are not part of the looping sequence, so the holder and the
// image are cleared too. PointToFollow is kept, and OnUpdate goes on placing the hand by it.
void TutorialHand::KillAllTween() {
    animation.Kill();
    KillTweens(HandHolder);
    KillTweens(HandPoint);
}

}  // namespace duskline
