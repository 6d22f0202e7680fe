/*
 * Runs the characters tab, where the character on display and the equipped one may differ. Tapping
 * a card goes through Display, which loads the figure and fills the stats and both action areas;
 * equipping is a separate step that changes the roster. Closing the panel or leaving the tab
 * brings the equipped character back on display. Upgrades, whether paid or not, meet in
 * UpgradeCharacter. Changes in the store's amounts refresh the actions, and some also refresh the
 * alerts a moment later.
 */
#include "lobby/characters/ui_inventory_character_manager.h"

#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/characters/character_showcase.h"
#include "lobby/dialogs/ui_get_missing_resource.h"
#include "lobby/readouts/ui_stat_info.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/ui_lock.h"
#include "lobby/widgets/ui_requirement_system.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/ui_tweens.h"
#include "toolkit/haptics/vibration_manager.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {
namespace {

// The back button's place, in canvas units.
constexpr float backButtonHiddenX = -300;
constexpr float backButtonShownX = 95;

constexpr float badgeDelaySeconds = 0.1f;

// Asks the roster afresh, so the answer follows a new choice at once.
bool IsEquipped(const PlayableCharacterData& character) {
    return character.playableCharacterType == Roster().SelectedPlayableCharacterType();
}

}  // namespace

REGISTER_COMPONENT(UIInventoryCharacterManager);

void UIInventoryCharacterManager::Describe(Fields& fields) {
    fields.Required("characterTabWindow", characterTabWindow);
    fields.Required("showcase", showcase);
    fields.Required("WayfarerLock", WayfarerLock);
    fields.Required("characterNameText", characterNameText);
    fields.Required("loadOutHolder", loadOutHolder);
    fields.Required("mainCanvasGroup", mainCanvasGroup);
    fields.Required("mainScrollRect", mainScrollRect);
    fields.Required("FirstUpgradeHolder", FirstUpgradeHolder);
    fields.Required("characterSelectionPanelHolder", characterSelectionPanelHolder);
    fields.Required("statCanvasGroup", statCanvasGroup);
    fields.Required("characterPanelScrollRect", characterPanelScrollRect);
    fields.Required("backButton", backButton);
    fields.Required("actions", actions);
    fields.Required("currentHealthInfoSlider", currentHealthInfoSlider);
    fields.Required("minHealthInfoSlider", minHealthInfoSlider);
    fields.Required("maxHealthInfoSlider", maxHealthInfoSlider);
    fields.Required("endurabilityInfoSlider", endurabilityInfoSlider);
    fields.Required("healFactorInfoSlider", healFactorInfoSlider);
    fields.Required("cardTemplate", cardTemplate);
    fields.Required("premiumCardTemplate", premiumCardTemplate);
    fields.Action("OnClickWayfarersButton", this, &UIInventoryCharacterManager::OnClickWayfarersButton);
    fields.Action("OnClickBack", this, &UIInventoryCharacterManager::OnClickBack);
}

void UIInventoryCharacterManager::OnStart() {
    // A save that has lost its choice of character goes on with the first.
    if (!Roster().GetSelectedPlayableCharacterData()) {
        // Needs at least one character in the roster, as it takes the front of the list.
        Roster().SetSelectedPlayerCharacter(Roster().AllPlayableCharacterData().front()->playableCharacterType);
    }
    characterTabWindow->OnToggleEvent.Subscribe(this, &UIInventoryCharacterManager::OnToggleCharacterTab);
    Roster().CheckIfCanUnlockNewCharacter();
    ToggleSelectionPanel(false);
    // The cards must exist before Display runs, because it highlights the matching one by walking
    // this list.
    SetupSelectionButtons();
    Display(Roster().SelectedPlayableCharacterType());
    // Subscribed after Display has set characterData, which the handler dereferences.
    Store().OnResourceAmountChangeEvent.Subscribe(this, &UIInventoryCharacterManager::OnResourceAmountChange);
    WayfarerLock->ShowForLevel(GameManager::Instance->WayfarerUnlockingLevel);
    AfterRealTime(badgeDelaySeconds, [this] { HandleGlobalAlert(); });
}

void UIInventoryCharacterManager::SetupSelectionButtons() {
    for (const CharacterUnlockInfo& entry : Roster().GetUnlockData().CharacterUnlockInfoList) {
        // Only the template differs for premium characters; both kinds must carry the same card
        // component.
        const Asset<Template>& look = entry.playableCharacterData->IsPremium ? premiumCardTemplate : cardTemplate;
        const auto card = Instantiate<UICharacterSelectionItem>(look, characterPanelScrollRect->Content());
        card->Setup(entry.playableCharacterData, entry.UnlockLevel);
        card->OnClickEvent.Subscribe(this, &UIInventoryCharacterManager::Display);
        selectionButtonList.push_back(card);
    }
}

// Besides the looks, this can set off a card's unlock celebration, so it should run while the
// panel is in view.
void UIInventoryCharacterManager::RefershButtonStates() {
    for (const auto& card : selectionButtonList) {
        card->ToggleLockedState(card->data->isUnlocked);
        card->ToggleSelectedState(IsEquipped(*card->data));
    }
}

void UIInventoryCharacterManager::OnToggleCharacterTab(bool state) {
    showcase->Toggle(state);
    // It may have been upgraded from the difficulty prompt meanwhile.
    state ? SetupUIForCharacter() : OnClickBack();
}

// The loadout and the selection panel are opposites: one is hidden whenever the other is shown.
// The main scroll view is disabled along with the loadout.
void UIInventoryCharacterManager::ToggleSelectionPanel(bool open) {
    loadOutHolder->SetActive(!open);
    characterSelectionPanelHolder->SetActive(open);
    mainScrollRect->SetEnabled(!open);
    ToggleCanvasGroup(mainCanvasGroup, !open, 0.1f);
    ToggleCanvasGroup(statCanvasGroup, open, 0.1f);
}

void UIInventoryCharacterManager::OnClickWayfarersButton() {
    mainScrollRect->SetVerticalPosition(1);
    ToggleSelectionPanel(true);
    // The OutBack ease overshoots, so the position briefly passes 1 before it settles there.
    Tweens()
        .Value(0, 1, 0.4f, [this](float at) { characterPanelScrollRect->SetVerticalPosition(at); })
        .WithEase(Ease::OutBack);
    // Starts the button out of view at x = -300. It slides to 95 only once the camera's 0.5 second
    // move is complete, so it is in place after about 0.85 seconds.
    backButton->SetAnchoredPosition({backButtonHiddenX, backButton->AnchoredPosition().y});
    showcase->StepAside(true).OnComplete([button = backButton] {
        button->Tweens().SlideAxis(button, 0, backButtonShownX, 0.35f).WithEase(Ease::OutBack);
    });
    // OnStart creates the cards without their locked and selected looks, so they are set here on
    // opening.
    RefershButtonStates();
    Store().RefreshResources();
    StudioHelper::AnalyticsLogEvent(DV_Events::WAYFARERS_BUTTON_CLICK, "");
    UILobbyManager::Instance->ToggleBottomTab(false);
}

// Serves both the back button and leaving the tab, so it must also work when the panel is already
// closed.
void UIInventoryCharacterManager::OnClickBack() {
    // Read before the next line closes the panel. Leaving the tab from the loadout didn't hide the
    // bottom tab, so there is nothing to bring back.
    if (characterSelectionPanelHolder->IsActiveSelf()) UILobbyManager::Instance->ToggleBottomTab(true);
    ToggleSelectionPanel(false);
    showcase->StepAside(false);
    // Drops a character that was looked at but not equipped.
    Display(Roster().SelectedPlayableCharacterType());
    OnBackEvent.Raise();
}

void UIInventoryCharacterManager::Display(ResourceType characterType) {
    // Tapping the same card again, or going back with the equipped character on display, doesn't
    // reload the figure. The texts aren't refreshed either, so callers whose numbers have changed
    // call SetupUIForCharacter themselves.
    if (characterData && characterData->playableCharacterType == characterType) return;
    characterData = Roster().GetPlayableCharacterDataOfType(characterType);
    for (const auto& card : selectionButtonList) card->ToggleHighlightState(card->data == characterData);
    showcase->SetupCharacter(characterType);
    SetupUIForCharacter();
}

// Needs characterData, which Display sets first. It can be repeated at will, since it reads
// everything anew and doesn't touch the figure.
void UIInventoryCharacterManager::SetupUIForCharacter() {
    const PlayableCharacterData& character = *characterData;
    characterNameText->SetText(std::string(EnumName(character.playableCharacterType)));
    minHealthInfoSlider->SetInfo(character.minHealth);
    maxHealthInfoSlider->SetInfo(character.GetMaxHealth());
    endurabilityInfoSlider->SetInfo(character.endurability);
    healFactorInfoSlider->SetInfo(character.healFactor);
    currentHealthInfoSlider->SetInfo(character.GetCurrentHealth(), character.GetNextHealth(),
                                     PlayableCharacterData::GLOBAL_MAX_HEALTH, "%");
    // Replaces the numbers set just above. A maxed character who isn't equipped keeps the numbers.
    if (IsEquipped(character) && character.IsFullyMaxedOut()) currentHealthInfoSlider->SetInfo("MAX");
    SetupActions(*actions);
    SetupActions(*FirstUpgradeHolder);
}

// Gives one area the action that fits the character on display: a button to equip, one to upgrade,
// or a state with no handler. The cost is asked for only in the upgrade state, so the other two
// don't depend on there being a next level.
void UIInventoryCharacterManager::SetupActions(UIRequirementSystem& area) {
    using Type = UIRequirementSystem::Type;
    const PlayableCharacterData& character = *characterData;
    const RequirementState state =
        DecideRequirement(character.isUnlocked, IsEquipped(character), character.IsFullyMaxedOut());
    if (state.type == Type::Equip)
        return area.Setup(state, {this, &UIInventoryCharacterManager::OnClickEquipCharacter});
    if (state.type != Type::Upgrade) return area.Setup(state);
    const Cost cost = character.UpgradeRequirementAmountList();
    area.Setup(state, {this, &UIInventoryCharacterManager::OnUpgradePressed}, character.currentUpgradeLevel, cost,
               Roster().RV_Count);
    // Also beckons when gold could cover what is missing, which is broader than the alert in
    // HandleGlobalAlert, where the cost itself must be in stock.
    area.Beckon(Store().IsAmountAvailable(cost) || Store().IsGoldAvailableForMissingResources(cost));
}

void UIInventoryCharacterManager::OnClickEquipCharacter() {
    Roster().SetSelectedPlayerCharacter(characterData->playableCharacterType);
    RefershButtonStates();
    showcase->CelebrateEquip();
    CommonStuffs::Instance->Flash({0, 1, 1, 0.2f}, 0, 0.2f);
    // The character is now equipped, so the action areas must move on from their equip state.
    SetupUIForCharacter();
    HandleGlobalAlert();
}

// With isRv the upgrade takes one from RV_Count and no resources; otherwise it goes through the
// payment check.
void UIInventoryCharacterManager::OnUpgradePressed(bool isRv) {
    if (!isRv) return OnClickUpgrade();
    --Roster().RV_Count;
    UpgradeCharacter();
}

void UIInventoryCharacterManager::OnClickUpgrade() {
    // Copied before the upgrade, because the cost belongs to the current level.
    const Cost cost = characterData->UpgradeRequirementAmountList();
    if (!Store().IsAmountAvailable(cost)) {
        // Hands this same method over as the callback, so a retry checks the amounts again before
        // it pays.
        return UILobbyManager::Instance->uIGetMissingResource->Show(
            cost, {this, &UIInventoryCharacterManager::OnClickUpgrade}, RewardAdType::CharacterUpgrade);
    }
    Store().Pay(cost);
    UpgradeCharacter();
    GameManager::Instance->vibrationManager->PlayHapticLight();
}

// Takes no payment: callers must have settled that already.
void UIInventoryCharacterManager::UpgradeCharacter() {
    const ResourceType type = characterData->playableCharacterType;
    Roster().OnUpgrade(type);
    SetupUIForCharacter();
    // A closed panel is refreshed when it opens. Doing it now could spend a card's one-time
    // celebration out of sight.
    if (characterSelectionPanelHolder->IsActiveSelf()) RefershButtonStates();
    CommonStuffs::Instance->Flash({1, 1, 1, 0.2f}, 0, 0.2f);
    showcase->upgradeParticle->Play();
    PlaySound(AudioID::UIGunUpgrade);
    StudioHelper::AnalyticsUpgradeWayfarer(ToLower(EnumName(type)), AnalyticsText(characterData->currentUpgradeLevel));
}

// Changes of any resource redraw the actions, since a cost may depend on it, but only the listed
// types and the characters' own kinds lead to new alerts.
void UIInventoryCharacterManager::OnResourceAmountChange(ResourceInfoPtr changed) {
    SetupUIForCharacter();
    const ResourceType type = changed->resourceType;
    if (type == ResourceType::Money || type == ResourceType::GoldBar || type == ResourceType::FighterBadge ||
        IsCharacter(type)) {
        // Several changes in a row schedule several runs. Each works out the alerts from scratch,
        // so the last one leaves the right result.
        AfterRealTime(badgeDelaySeconds, [this] { HandleGlobalAlert(); });
    }
}

void UIInventoryCharacterManager::HandleGlobalAlert() const {
    const AlertManager& alerts = *GameManager::Instance->Alert_Manager;
    bool anyDue = false;
    for (const Asset<PlayableCharacterData>& character : Roster().AllPlayableCharacterData()) {
        // Only the equipped character can be due, however affordable another one's upgrade is. The
        // cost comes last, so it isn't asked for once a character is fully maxed out.
        const bool isDue = character->isUnlocked && IsEquipped(*character) && !character->IsFullyMaxedOut() &&
                           Store().IsAmountAvailable(character->UpgradeRequirementAmountList());
        // Set for false as well: after a switch from one character to another, this clears the
        // alert of the first.
        alerts.SetAlert(AlertType::CHARACTER_UPGRADE, isDue, character->playableCharacterType);
        anyDue |= isDue;
    }
    // Without a character type this is the alert for the whole group, raised if at least one
    // character is due.
    alerts.SetAlert(AlertType::CHARACTER_UPGRADE, anyDue);
    alerts.SetAlert(AlertType::CHARACTER_UNLOCK, Roster().ShouldShowAlartForNewCharacterUnlock());
}

}  // namespace duskline
