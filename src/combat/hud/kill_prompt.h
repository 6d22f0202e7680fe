#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiRect;
class UiText;

/// Announces kills made at one stroke, and counts them for the achievements.
class KillPrompt final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnemyDeath();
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
