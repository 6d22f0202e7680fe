#include "combat/hud/kill_prompt.h"

#include "core/game_flow_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "engine/ui/ui.h"

namespace duskline {
namespace {

/// Deaths this close together are one stroke.
constexpr float sameStrokeSeconds = 0.007f;
constexpr float shownSeconds = 1.25f;
constexpr float gatherSeconds = 0.1f;

/// The achievement counter of a stroke of that many kills; null below two.
int InGameAchivements::*CounterOf(int kills) {
    if (kills < 2) return nullptr;
    return kills == 2   ? &InGameAchivements::DoubleKillCount
           : kills == 3 ? &InGameAchivements::TripleKillCount
                        : &InGameAchivements::RampageKillCount;
}

}  // namespace

REGISTER_COMPONENT(KillPrompt);

void KillPrompt::Describe(Fields& fields) {
    fields.Required("CG", CG);
    fields.Required("KillText", KillText);
    fields.Required("textCanvasGroup", textCanvasGroup);
    fields.Required("background", background);
    fields.Required("arrowLeft", arrowLeft);
    fields.Required("arrowRight", arrowRight);
}

void KillPrompt::OnStart() {
    CG->SetAlpha(0);
    GameFlowManager::OnEnemyDeathEvent.Subscribe(this, &KillPrompt::OnEnemyDeath);
}

void KillPrompt::OnEnemyDeath() {
    const bool sameStroke = Time::Now() - std::exchange(LastTimeOfDeath, Time::Now()) <= sameStrokeSeconds;
    if (sameStroke) CancelDelayedCalls();
    // A kill after the stroke, before its prompt, starts a new one and voids the old, which no longer counts.
    const int kills = sameStroke ? killCount + 1 : 1;
    Recount(std::exchange(killCount, kills), kills);
    After(gatherSeconds, &KillPrompt::ShowKill);
}

void KillPrompt::Recount(int before, int now) {
    // Counted as it grows, since a stroke that ends the level is read before its prompt shows.
    const Ref<InGameAchievementTracker> tracker = InGameAchievementTracker::Instance;
    if (!tracker || CounterOf(before) == CounterOf(now)) return;
    if (CounterOf(before)) --(tracker->inGameAchivements.*CounterOf(before));
    if (CounterOf(now)) ++(tracker->inGameAchivements.*CounterOf(now));
}

void KillPrompt::ShowKill() {
    const int kills = std::exchange(killCount, 0);
    if (kills < 2) return;
    ShowKillText(kills == 2 ? "DOUBLE KILL" : kills == 3 ? "TRIPLE KILL" : "RAMPAGE");
}

void KillPrompt::ShowKillText(const std::string& text) {
    show.Kill();
    CG->SetAlpha(1);
    KillText->SetText(text);
    textCanvasGroup->SetAlpha(0);
    background->SetSize({});
    show = Tweens()
               .Sequence()
               .Append(Tweens().Resize(background, {600, 100}, 0.3f).WithEase(Ease::InQuint))
               .Append(FlyOut(arrowLeft, 2))
               .Join(FlyOut(arrowRight, 3))
               .Insert(0.2f, Tweens().Fade(textCanvasGroup, 1, 0.3f))
               .Insert(shownSeconds, Tweens().Fade(CG, 0, 0.25f));
}

Tween KillPrompt::FlyOut(Ref<UiRect> arrow, float pivotX) {
    arrow->SetActive(false);
    return Tweens()
        .Value(0, pivotX, 0.5f,
               [arrow](float x) {
                   arrow->SetPivot({x, 0.5f});
               })
        .WithEase(Ease::OutQuint)
        .OnStart([arrow] { arrow->SetActive(true); });
}

}  // namespace duskline
