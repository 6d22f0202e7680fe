/*
 * Plays a finished merge as a timed show, then hands the player back to the merge screen. Show
 * puts the views back in place, fills them and starts the Play routine, which shakes the inputs,
 * sends them into the new item one after another, and then sets off the burst and the stats. Hide
 * passes on the manager that Show stored, so Show has to come first.
 */
#include "economy/merge/ui_merging_view_manager.h"

#include "core/progression/level_progression_manager.h"
#include "economy/gear/gear_rules.h"
#include "economy/merge/ui_mergable_resource_view.h"
#include "economy/merge/ui_merge_system.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "lobby/gear/ui_gear_property_data.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

constexpr float trembleSeconds = 0.7f;
constexpr float secondsUntilFlight = 0.6f;
constexpr float flightSeconds = 0.4f;
constexpr float secondsBetweenFlights = 0.3f;
// The inputs leave 0, 0.3 and 0.6 seconds after the flights begin and travel for 0.4, so the last
// lands at 1.0 and the burst follows at 1.1. A longer flight or gap needs a later burst, or it
// plays before the last input arrives.
constexpr float secondsFromFlightToBurst = 1.1f;

/// Each view rests on the middle of its parent.
void PutBack(Ref<UIMergableResourceView> view) {
    const Ref<Transform> transform = view->GetTransform();
    transform->SetLocalPosition(Vec3(0));
    transform->SetLocalEuler(Vec3(0));
    transform->SetLocalScale(1);
    view->SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(UIMergingViewManager);

void UIMergingViewManager::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("newResouceView", newResouceView);
    fields.Required("selectedResouceViews", selectedResouceViews);
    fields.Required("hitParticle", hitParticle);
    fields.Required("mergedParticle", mergedParticle);
    fields.Required("uIGearPropertyData", uIGearPropertyData);
    fields.Required("closeButtonTransform", closeButtonTransform);
    // Show fills these views by index up to this count, so a shorter list would be read past its
    // end.
    fields.Expect(std::ssize(selectedResouceViews) == itemsPerMerge, "selectedResouceViews", "must be three");
    fields.Action("Hide", this, &UIMergingViewManager::Hide);
}

void UIMergingViewManager::Show(Ref<MergeableManager> mergeableManager, const ResourceInfoPtr& newResourceInfo,
                                const ResourceList& selectedResourceInfoList) {
    currentMergeableManager = mergeableManager;
    ToggleUI(true);
    ResetAll();
    newResouceView->SetData(newResourceInfo);
    for (int i = 0; i < itemsPerMerge; ++i) selectedResouceViews[i]->SetData(selectedResourceInfoList[i], i);
    StartRoutine(Play(selectedResourceInfoList[1]));
    StudioHelper::AnalyticsMergeGear(GearAnalyticsName(newResourceInfo->resourceType),
                                     AnalyticsText(newResourceInfo->Tier), AnalyticsText(newResourceInfo->Level),
                                     AnalyticsText(newResourceInfo->resourceVariant.Index),
                                     AnalyticsText(LevelProgressionManager::LevelNumber()));
}

void UIMergingViewManager::Hide() {
    PlaySound(AudioID::UIClick);
    UILobbyManager::Instance->UiMergeSystem->Show(currentMergeableManager);
    ToggleUI(false);
}

void UIMergingViewManager::ToggleUI(bool state) {
    holder->SetActive(state);
}

// A finished run leaves the inputs moved and hidden, and the stats and close button on; all of
// that is undone before the next one.
void UIMergingViewManager::ResetAll() {
    closeButtonTransform->SetActive(false);
    uIGearPropertyData->SetActive(false);
    PutBack(newResouceView);
    for (const auto& input : selectedResouceViews) PutBack(input);
}

// The record is taken by value so that the routine holds its own share of it across the waits,
// after Show has returned.
Routine UIMergingViewManager::Play(ResourceInfoPtr mainBaseResourceInfo) {
    for (const auto& input : selectedResouceViews) {
        Tweens().ShakePosition(input, Vec3(10, 10, 0), trembleSeconds, {.vibrato = 20}).WithEase(Ease::InOutQuad);
        Tweens().ShakeScale(input, Vec3(0.1f), trembleSeconds, {.vibrato = 20}).WithEase(Ease::InOutQuad);
    }
    co_await Seconds(secondsUntilFlight);
    FlyInputs();
    co_await Seconds(secondsFromFlightToBurst);
    mergedParticle->Play();
    PlaySound(AudioID::UIGunUpgrade);
    Tweens().PunchScale(newResouceView, 0.3f, 0.6f, {.vibrato = 6}).WithEase(Ease::OutBack);
    RevealStats(*mainBaseResourceInfo);
    SetActiveAfter(closeButtonTransform->GetObject(), true, 1);
}

// Starts all flights at once and staggers them by delay alone. Each callback keeps its own copy of
// the input, because the loop variable is gone when the flight lands.
void UIMergingViewManager::FlyInputs() {
    float delay = 0;
    for (const auto& input : selectedResouceViews) {
        Tweens()
            .Move(input, newResouceView->GetTransform()->Position(), flightSeconds)
            .WithEase(Ease::InBack, 2)
            .Delay(delay)
            .OnComplete([this, input] { Absorb(input); });
        delay += secondsBetweenFlights;
    }
}

void UIMergingViewManager::Absorb(Ref<UIMergableResourceView> input) {
    input->SetActive(false);
    hitParticle->Play();
    PlaySound(AudioID::ItemCollect);
    Tweens().ShakeRotation(newResouceView, Vec3(0, 0, 10), 0.1f, {.vibrato = 30});
    Tweens().ShakePosition(newResouceView, Vec3(30, 30, 0), 0.1f);
}

// The panel turns on at 0.3 seconds, ahead of the first row's fade at 0.6. Only active rows push
// the delay on, so a hidden row leaves no gap: with the second of three rows hidden, the first
// fades in at 0.6 and the third at 0.7.
void UIMergingViewManager::RevealStats(const ResourceInfo& mainBaseResourceInfo) {
    SetActiveAfter(uIGearPropertyData->GetObject(), true, 0.3f);
    uIGearPropertyData->Setup(mainBaseResourceInfo, true);
    float delay = 0.6f;
    for (const auto& row : uIGearPropertyData->propertyInfos) {
        row->canvasGroup->SetAlpha(0);
        Tweens().Fade(row->canvasGroup, 1, 0.3f).Delay(delay);
        if (row->IsActiveSelf()) delay += 0.1f;
    }
}

void UIMergingViewManager::SetTextCount(Ref<UiText> tmp, int start, int end, float duration) {
    Tweens().Value(static_cast<float>(start), static_cast<float>(end), duration, [this, tmp](float value) {
        // The punch still running from the last update is finished first, so that punches don't
        // pile up on the text's scale.
        CompleteTweens(tmp->GetTransform());
        Tweens().PunchScale(tmp, 0.1f, 0.1f, {.vibrato = 3});
        tmp->SetText(std::to_string(RoundToInt(value)));
    });
}

}  // namespace duskline
