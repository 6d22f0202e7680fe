/*
 * Drives the boss panel through the intro and the fight. ShowBars opens the letterbox and keeps
 * the skip callback; HideBars closes it, drops the callback and slides the health bar to its place
 * for the fight. The panel's parts share one canvas, which ShowBars and ShowHealthBar switch on
 * and both ways of hiding switch off.
 */
#include "combat/hud/ui_boss_health_bar.h"

#include "combat/hud/ui_health_bar.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "engine/ui/ui.h"

namespace duskline {
namespace {

/// Where the health bar hangs during the fight, in canvas units.
constexpr float fightBarY = -300;

}  // namespace

REGISTER_COMPONENT(UiBossHealthBar);

void UiBossHealthBar::Describe(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Required("bossHealthBar", bossHealthBar);
    fields.Required("bossNameText", bossNameText);
    fields.Required("healthbarHolder", healthbarHolder);
    fields.Required("bars", bars);
    fields.Required("SkipButton", SkipButton);
}

void UiBossHealthBar::OnStart() {
    canvas->SetActive(false);
    SkipButton->SetOnClick(this, &UiBossHealthBar::SkipIntro);
    GameFlowManager::OnLevelFailEvent.Subscribe(this, &UiBossHealthBar::Hide);
    GameFlowManager::OnLobbyLoadEvent.Subscribe(this, &UiBossHealthBar::Hide);
}

void UiBossHealthBar::ShowHealthBar() {
    canvas->SetActive(true);
    bossHealthBar->Show(0.2f);
}

void UiBossHealthBar::HideHealthBar() {
    // The canvas goes off only in the callback, since doing so at once would cut the bar's fade
    // short.
    bossHealthBar->Hide(1, {this, [this] { canvas->SetActive(false); }});
}

void UiBossHealthBar::Hide() {
    bossHealthBar->Hide(0);
    canvas->SetActive(false);
}

void UiBossHealthBar::SetValue(float value, float duration) {
    bossHealthBar->SetValue(value, duration);
}

void UiBossHealthBar::SetText(const std::string& bossName, BossType bossType) {
    const int level = GameManager::Instance->gameModeManager->GetBossLevelNumber(bossType);
    bossNameText->SetText(bossName + " [LV. " + std::to_string(level) + "]");
    // The name drops from three times its size to normal in half a second, and the shake is
    // delayed by as long, so it starts as the name lands.
    bossNameText->GetTransform()->SetLocalScale(3);
    bossNameText->SetAlpha(0);
    Tweens().Scale(bossNameText, 1, 0.5f).WithEase(Ease::OutBack, 0.1f);
    Tweens().ShakePosition(bossNameText, {10, 10, 0}, 1, {.vibrato = 30}).Delay(0.5f);
    Tweens().Fade(bossNameText, 1, 0.2f);
}

void UiBossHealthBar::ShowBars(Callback<> introSkipCallback) {
    canvas->SetActive(true);
    SkipButton->SetActive(true);
    IntroSkipCallback = std::move(introSkipCallback);
    for (const Ref<UiRect>& bar : bars) {
        bar->SetActive(true);
        bar->SetLocalScale({1, 0, 1});
        // Unscaled, so the letterbox moves at its own pace even when the game's time is slowed.
        Tweens().ScaleAxis(bar, 1, 1, 1).Unscaled();
    }
}

void UiBossHealthBar::HideBars() {
    SkipButton->SetActive(false);
    IntroSkipCallback = {};
    for (const Ref<UiRect>& bar : bars) {
        // The intro can be skipped within the second that a bar takes to open; without this the
        // opening tween would pull against the closing one.
        KillTweens(bar);
        Tweens().ScaleAxis(bar, 1, 0, 0.5f).Unscaled().OnComplete([bar] { bar->SetActive(false); });
    }
    Tweens().SlideAxis(healthbarHolder, 1, fightBarY, 0.5f).Delay(0.4f);
}

}  // namespace duskline
