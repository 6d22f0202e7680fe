/*
 * Gives one bottom-bar button its selected and unselected looks, and makes the play button's bound
 * calls. A press plays a click and goes through the base class to the tab system, which answers
 * with OnSelectButton or OnUnselectButton. Those widen the layout element, lift and tint the icon
 * and switch the attached objects; on the play button they also swap the icon for a pulsing
 * caption. SetRaised is a separate look, which the bar applies just before these calls.
 */
#include "lobby/tabs/bottom_nav_tab_button.h"

#include "core/game_manager.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_layout_item.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

// In canvas units.
constexpr float selectedExtraWidth = 150;
constexpr float armedExtraWidth = 200;
constexpr float iconLift = 40;
constexpr float contentLift = 20;

}  // namespace

REGISTER_COMPONENT(BottomNavTabButton);

void ToggleObjectState::Describe(Fields& fields) {
    fields.Required("object", object);
    fields.Optional("state", state);
}

void BottomNavTabButton::Describe(Fields& fields) {
    TabButton::Describe(fields);
    fields.Required("ContentHolder", ContentHolder);
    fields.Required("layoutElement", layoutElement);
    fields.Required("TabIndicator", TabIndicator);
    fields.Required("Icon", Icon);
    fields.Required("ButtonName", ButtonName);
    fields.Optional("highlightedIconColor", highlightedIconColor);
    fields.Optional("toggleObjectStates", toggleObjectStates);
    fields.Optional("isPlayButton", isPlayButton);
    fields.Optional("PlayText", PlayText);
    fields.Optional("PlayButtonColor", PlayButtonColor);
    fields.Optional("PlayButtonOnClickEvent", PlayButtonOnClickEvent);
    fields.Expect(!isPlayButton || PlayText, "PlayText", "the play button needs a caption");
}

int BottomNavTabButton::ShopButtonUnlockingLevel() {
    return GameManager::Instance->StoreUnlockingLevel;
}

void BottomNavTabButton::Init(int index) {
    TabButton::Init(index);
    if (isPlayButton) ButtonName->SetEnabled(false);
}

void BottomNavTabButton::OnClick() {
    PlaySound(AudioID::UIClick);
    TabButton::OnClick();
}

void BottomNavTabButton::OnSelectButton() {
    ShowSelection(true);
    OnSelctAction.Raise();
    if (!isPlayButton) return;
    // The exchange sets the flag and returns its old value: false means that this selection only
    // arms the button, true that the bound calls run. A selection made from code counts like a
    // press, and OnUnselectButton disarms the button again.
    const bool wasArmed = std::exchange(isButtonSelected, true);
    ShowPlayCaption(true);
    if (!wasArmed) return;
    PlaySound(AudioID::UIPlayStart);
    for (const BoundCall& call : PlayButtonOnClickEvent) call();
}

void BottomNavTabButton::OnUnselectButton() {
    ShowSelection(false);
    isButtonSelected = false;
    if (isPlayButton) ShowPlayCaption(false);
}

void BottomNavTabButton::SetRaised(bool raised) {
    ContentHolder->SetLocalScale(raised ? 1.1f : 1.0f);
    ContentHolder->SetAnchoredPosition({0, raised ? contentLift : 0});
    TabIndicator->SetActive(raised);
}

void BottomNavTabButton::ShowSelection(bool selected) {
    const float width = !selected ? 0 : isPlayButton ? armedExtraWidth : selectedExtraWidth;
    layoutElementTween.Kill();
    layoutElementTween = Tweens().Resize(layoutElement, {width, 0}, 0.15f);
    // An object whose state is false is active while the button is unselected, since false ==
    // false.
    for (const ToggleObjectState& toggle : toggleObjectStates) toggle.object->SetActive(toggle.state == selected);
    // Puts a slide that is still running at its end, so that two slides never move the icon along
    // the same axis.
    CompleteTweens(Icon->GetRect());
    Tweens().SlideAxis(Icon->GetRect(), 1, selected ? iconLift : 0, 0.2f).WithEase(Ease::OutBack);
    Icon->SetColor(selected ? highlightedIconColor : isPlayButton ? PlayButtonColor : Color());
    ButtonName->SetActive(selected && !isPlayButton);
}

void BottomNavTabButton::ShowPlayCaption(bool shown) {
    Icon->SetActive(!shown);
    PlayText->SetActive(shown);
    // The pulse loops forever and has to be killed when the caption is hidden. Killing it can
    // leave the scale between two values, hence the reset to 1.
    KillTweens(PlayText->GetTransform());
    PlayText->GetTransform()->SetLocalScale(1);
    if (shown) Tweens().Scale(PlayText, 0.95f, 0.7f).WithEase(Ease::InOutBack, 3).LoopForever(Loop::Yoyo).Delay(0.5f);
}

}  // namespace duskline
