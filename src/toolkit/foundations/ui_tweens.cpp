#include "toolkit/foundations/ui_tweens.h"

#include "engine/ui/ui.h"
#include "engine/ui/world_text.h"
#include "toolkit/foundations/number_text.h"

namespace duskline {

namespace {

template <class Text>
Tween Reveal(Ref<Text> text, int total, float speed, Callback<> onComplete, Callback<> onUpdate = {}) {
    const auto show = [text, onUpdate](float count) {
        text->SetVisibleCharacters(static_cast<int>(count));
        onUpdate();
    };
    text->SetVisibleCharacters(0);
    return text->Tweens().Value(0, total, total / speed, show).WithEase(Ease::Linear).Tag(text).OnComplete(onComplete);
}

Rect Upright(const Rect& area) {
    return {glm::min(area.min, area.Max()), glm::abs(area.size)};
}

}  // namespace

Tween DOSetText(Ref<UiText> text, int from, int to, float duration) {
    // By share, as a float cannot hold every large amount.
    const auto show = [=](float share) {
        text->SetText(ToStringShort(static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * share))));
    };
    return text->Tweens().Value(0, 1, duration, show).Tag(text->GetObject());
}

Tween DOSetText(Ref<UiText> text, float from, float to, float duration) {
    return text->Tweens().Value(from, to, duration, [text](float value) { text->SetText(ToStringShort(value)); });
}

Tween UpdateText(Ref<UiText> text, int startCount, int endCount, float duration, const CountingOptions& options) {
    text->SetText(ToStringShort(startCount) + options.suffix);
    if (options.OnStart) text->Tweens().DelayedCall(options.delay, options.OnStart);
    const auto count = [text, options](float value) {
        text->SetText(options.prefix + ToStringShort(value) + options.suffix);
        options.OnUpdate();
    };
    return text->Tweens().Value(startCount, endCount, duration, count).Tag(text).OnComplete([text, endCount, options] {
        text->SetText(options.prefix + ToStringShort(endCount) + options.suffix);
        options.OnComplete();
    });
}

Tween ToggleCanvasGroup(Ref<UiGroup> group, bool state, float duration, bool changeActiveState) {
    CompleteTweens(group);
    group->SetBlocksTouches(state);
    group->SetInteractable(state);
    if (changeActiveState && state) group->SetActive(true);
    const Tween fade = group->Tweens().Fade(group, state ? 1 : 0, duration);
    if (changeActiveState && !state) fade.OnComplete([group] { group->SetActive(false); });
    return fade;
}

Tween RevealText(Ref<UiText> text, float speed, float delay, Callback<> onComplete) {
    return Reveal(text, static_cast<int>(text->Text().size()), speed, onComplete).Delay(delay).Unscaled();
}

Tween RevealText(Ref<WorldText> text, float speed, Callback<> onComplete) {
    return Reveal(text, text->CharacterCount(), speed, onComplete).Unscaled();
}

Tween RevealText(const std::string& content, Ref<UiText> text, float speed, Callback<> onComplete) {
    text->SetText(content);
    const auto rebuildParent = [text] {
        if (UiRect* parent = UiRect::From(text->GetTransform()->Parent().Get())) parent->RebuildLayout();
    };
    return Reveal(text, static_cast<int>(content.size()), speed, onComplete, {text, rebuildParent});
}

void SetActiveAfter(Ref<SceneObject> object, bool active, float delay) {
    TweenMaker(object).DelayedCall(delay, [object, active] { object->SetActive(active); }).Unscaled();
}

Rect WorldRect(Ref<UiRect> rect) {
    const Vec2 size = rect->Size() * Vec2(rect->WorldScale());
    const Vec2 centre(rect->ToWorld(Vec3(rect->Area().Centre(), 0)));
    return {centre - size * 0.5f, size};
}

bool Overlaps(Ref<UiRect> a, Ref<UiRect> b, bool allowInverse) {
    return allowInverse ? Upright(WorldRect(a)).Overlaps(Upright(WorldRect(b))) : WorldRect(a).Overlaps(WorldRect(b));
}

}  // namespace duskline
