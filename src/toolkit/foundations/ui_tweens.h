#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiRect;
class UiText;
class WorldText;

// Each of these tweens ends with the thing it animates.

/// Counts from one number to the other, in short form. Its tag is the text's object.
Tween DOSetText(Ref<UiText> text, int from, int to, float duration);
Tween DOSetText(Ref<UiText> text, float from, float to, float duration);

struct CountingOptions {
    std::string suffix;
    std::string prefix;
    Callback<> OnStart;
    Callback<> OnComplete;
    Callback<> OnUpdate;
    /// Seconds until OnStart; the counting itself starts at once.
    float delay = 0;
};

/// Counts from one number to the other, in short form. Its tag is the text.
Tween UpdateText(Ref<UiText> text, int startCount, int endCount, float duration, const CountingOptions& options = {});

/// Fades a group in or out; whether it takes touches changes at once.
Tween ToggleCanvasGroup(Ref<UiGroup> group, bool state, float duration, bool changeActiveState = false);

/// Types the text out as it stands, at that many characters per real second.
Tween RevealText(Ref<UiText> text, float speed, float delay = 0, Callback<> onComplete = {});
Tween RevealText(Ref<WorldText> text, float speed, Callback<> onComplete = {});
/// Sets the text and types it out on scaled time.
Tween RevealText(const std::string& content, Ref<UiText> text, float speed, Callback<> onComplete = {});

/// Switches an object after real seconds.
void SetActiveAfter(Ref<SceneObject> object, bool active, float delay);

/// The rectangle in world units, ignoring any rotation.
Rect WorldRect(Ref<UiRect> rect);
/// With `allowInverse`, a mirrored rectangle counts like an upright one.
bool Overlaps(Ref<UiRect> a, Ref<UiRect> b, bool allowInverse = false);

}  // namespace duskline
