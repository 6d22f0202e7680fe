#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiRect;
class UiText;

/// Announces kills made at one stroke, and counts them for the achievements.
/// The prompt waits a moment for the stroke's last kill; the count is kept right at each kill, and withdrawn when a
/// later kill voids the stroke before its prompt.
class KillPrompt final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnemyDeath();
    /// Moves the stroke from the counter of `before` kills to that of `now`.
    static void Recount(int before, int now);
    void ShowKill();
    void ShowKillText(const std::string& text);
    Tween FlyOut(Ref<UiRect> arrow, float pivotX);

    Ref<UiGroup> CG;
    Ref<UiText> KillText;
    Ref<UiGroup> textCanvasGroup;
    Ref<UiRect> background;
    Ref<UiRect> arrowLeft;
    Ref<UiRect> arrowRight;
    float LastTimeOfDeath = 0;
    int killCount = 0;
    Tween show;
};

}  // namespace duskline
