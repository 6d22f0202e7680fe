/*
 * Keeps a row of currency counters in step with the store and sends taps on them to the lobby's
 * shop. OnCreate wires the taps; OnStart subscribes to store and level events, then fills the
 * counters. An amount refresh runs through UpdateResourceView, which reads the store and passes
 * the amount to SetValue, which finds the counter by its type.
 */
#include "lobby/widgets/ui_common_header.h"

#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr float countSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(UICommonHeader);

void UICommonHeader::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("resourceViews", resourceViews);
}

void UICommonHeader::OnCreate() {
    Instance = this;
    for (const auto& view : resourceViews)
        view->OnButtonClickEvent.Subscribe(this, &UICommonHeader::OnResourceButtonClick);
}

void UICommonHeader::OnStart() {
    GameManager::Instance->resourceManager->OnResourceAmountChangeEvent.Subscribe(
        this, [this](ResourceInfoPtr changed) { UpdateResourceView(changed->resourceType, countSeconds, 0); });
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, &UICommonHeader::UpdateResourceViewButtonActivity);
    GameFlowManager::OnLobbyLoadEvent.Subscribe(this, &UICommonHeader::UpdateResourceViewButtonActivity);
    // The subscriptions report only later changes, so the current amounts and button states are
    // set once here, without counting.
    UpdateResourceViews(0, 0);
    UpdateResourceViewButtonActivity();
}

Ref<UIResourceViewBase> UICommonHeader::GetResourceView(ResourceType type) const {
    // The first match wins, so each counter needs a type of its own to receive its updates.
    const auto* view = FindFirst(resourceViews, [type](const auto& counter) { return counter->type == type; });
    return view ? *view : nullptr;
}

void UICommonHeader::Show() {
    canvasGroup->SetAlpha(1);
    canvasGroup->SetBlocksTouches(true);
    ChangeResourceButtonState(true);
    UpdateResourceViews(0, 0);
}

void UICommonHeader::Hide() {
    // Only alpha and touch blocking change; the subscriptions stay in place, so the counters go on
    // following the store while hidden.
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksTouches(false);
}

void UICommonHeader::ChangeResourceButtonState(bool state) {
    for (const auto& view : resourceViews) view->ChangeResourceViewButtonState(state);
}

void UICommonHeader::UpdateResourceViews(float duration, float delay) {
    for (const auto& view : resourceViews) UpdateResourceView(view->type, duration, delay);
}

void UICommonHeader::UpdateResourceView(ResourceType type, float duration, float delay) {
    // With a duration of 0 the counter writes its text at once and returns an empty tween, so the
    // delay has nothing to hold back. A type without a counter also gives an empty tween.
    SetValue(type, GameManager::Instance->resourceManager->AmountOf(type), duration).Delay(delay);
}

Tween UICommonHeader::SetValue(ResourceType type, int amount, float duration) {
    const Ref<UIResourceViewBase> view = GetResourceView(type);
    return view ? view->SetValue(amount, duration) : Tween();
}

void UICommonHeader::UpdateResourceViewButtonActivity() {
    for (const auto& view : resourceViews) view->UpdateResourceViewButtonActivity();
}

void UICommonHeader::OnResourceButtonClick(Ref<UIResourceViewBase> view) {
    // Without a lobby manager there is no shop to open, so the tap is dropped before an analytics
    // event is sent.
    if (!UILobbyManager::Instance) return;
    UILobbyManager::Instance->GoToShopCurrencySection();
    if (view->type == ResourceType::Money) StudioHelper::AnalyticsLogEvent(DV_Events::MONEY_PLUS_BUTTON_CLICK, "");
    if (view->type == ResourceType::GoldBar) StudioHelper::AnalyticsLogEvent(DV_Events::GOLD_PLUS_BUTTON_CLICK, "");
}

}  // namespace duskline
