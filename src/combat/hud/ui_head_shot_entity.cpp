/*
 * Shows a pop-up that rises into place over a world point, follows that point on the screen for a
 * moment and fades out. Show resets what an earlier use left running, then hands over to the Hover
 * routine.
 */
#include "combat/hud/ui_head_shot_entity.h"

#include "engine/camera/camera.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"

namespace duskline {
namespace {

constexpr float hoverSeconds = 0.6f;
/// Canvas units.
constexpr float rise = 300;

}  // namespace

REGISTER_COMPONENT(UIHeadShotEntity);

void UIHeadShotEntity::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("holder", holder);
    fields.Optional("offset", offset);
}

void UIHeadShotEntity::Show(Vec3 worldPoint, Ref<Camera> camera) {
    SetActive(true);
    // An earlier Hover would keep pulling the pop-up to its old point.
    StopRoutines();
    KillTweens(canvasGroup);
    holder->SetAnchoredPosition({0, -rise});
    Tweens().Fade(canvasGroup, 1, 0.1f);
    Tweens().PunchScale(holder, 0.4f, 0.1f);
    Tweens().SlideAxis(holder, 1, 0, 0.3f).WithEase(Ease::OutBack);
    StartRoutine(Hover(worldPoint, camera));
}

Routine UIHeadShotEntity::Hover(Vec3 worldPoint, Ref<Camera> camera) {
    const float end = Time::Now() + hoverSeconds;
    while (camera && Time::Now() < end) {
        // The offset is scaled to pixels: 450 units at a factor of 0.5 are 225.
        GetTransform()->SetPosition({Vec2(camera->WorldToScreen(worldPoint)) + offset * UiCanvas::ScaleFactor(), 0});
        co_await NextFrame();
    }
    Tweens().Fade(canvasGroup, 0, 0.1f).Delay(0.15f);
}

}  // namespace duskline
