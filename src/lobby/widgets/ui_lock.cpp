/*
 * Covers a target button with a padlock and plays an opening animation on the level that unlocks
 * it. ShowForLevel compares the levels, lets Init hide the whole lock or set it to locked, and
 * then calls Unlock if this is the level. SetLocked switches the target and the lock's own parts
 * in opposite directions.
 */
#include "lobby/widgets/ui_lock.h"

#include "core/progression/level_progression_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float openSeconds = 1.3f;
/// Long enough for the sparkles to fade.
constexpr float lingerSeconds = 3;

}  // namespace

REGISTER_COMPONENT(UILock);

void UILock::Describe(Fields& fields) {
    fields.Required("padlock", padlock);
    fields.Required("lockButton", lockButton);
    fields.Optional("targetButton", targetButton);
    fields.Required("unlockText", unlockText);
    fields.Required("unlockParticle", unlockParticle);
    fields.Optional("unlockPromptTextOffset", unlockPromptTextOffset);
    fields.Optional("toggleObjects", toggleObjects);
    fields.Action("OnClickLock", this, &UILock::OnClickLock);
}

void UILock::OnLoaded() {
    const Ref<Transform> parent = GetTransform()->Parent();
    // SetLocked uses targetButton without a check, so either the field or a button on the parent
    // has to supply it.
    if (!targetButton && parent) targetButton = parent->Get<UiButton>();
}

void UILock::ShowForLevel(int unlockLevel) {
    const int level = LevelProgressionManager::LevelNumber();
    // The unlock level itself still starts locked, so that Unlock has a padlock to open. With
    // unlockLevel 5, level 4 shows the lock, level 5 shows and opens it, and level 6 hides it.
    Init(level <= unlockLevel, unlockLevel);
    if (level == unlockLevel) Unlock();
}

void UILock::Init(bool shouldLock, int unlockLevel) {
    if (!shouldLock) return SetActive(false);
    unlockText->SetText(Format("Lv.{:02}", unlockLevel));
    SetLocked(true);
}

void UILock::SetLocked(bool locked) {
    targetButton->SetInteractable(!locked);
    lockButton->SetEnabled(locked);
    padlock->SetActive(locked);
    unlockText->SetActive(locked);
    for (const Ref<SceneObject>& object : toggleObjects) object->SetActive(!locked);
}

void UILock::Unlock(Callback<> onComplete) {
    SpringPadlock();
    unlockParticle->Play();
    PlaySound(AudioID::Unlock);
    AfterRealTime(openSeconds, [this, onComplete] {
        onComplete();
        SetLocked(false);
    });
    // Both timers start together, so the object stays for 1.7 seconds after the padlock opens at
    // 1.3.
    AfterRealTime(lingerSeconds, [this] { SetActive(false); });
}

void UILock::SpringPadlock() {
    // Shaking and growing take 0.7 seconds and shrinking 0.5, so the padlock is gone at 1.2, just
    // before openSeconds. The sequence is unscaled to keep pace with the real-time timers.
    Tweens()
        .Sequence()
        .Append(Tweens().ShakeRotation(padlock, {0, 0, 22}, 0.7f, {.vibrato = 18, .fadeOut = false}))
        .Join(Tweens().Scale(padlock, 1.4f, 0.7f))
        .Append(Tweens().Scale(padlock, 0, openSeconds - 0.8f).WithEase(Ease::InBack, 3))
        .Unscaled();
}

void UILock::OnClickLock() {
    ShowToast(GetTransform(), "LOCKED", unlockPromptTextOffset);
}

}  // namespace duskline
