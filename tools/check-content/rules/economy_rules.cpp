/*
 * Checks consumable buttons, boss icons, the pieces of the gameplay UI scene and the order of two
 * panels' canvases. Constructing each constant registers its rule. The last rule differs from the
 * others: it notes canvas orders as the trees go by and compares them only at the end, because the
 * two panels may come from different trees.
 */
#include "check-content/content_rule.h"
#include "economy/consumables/ui_consumable.h"
#include "economy/consumables/ui_consumable_info.h"
#include "economy/level_end/ui_game_over.h"
#include "economy/level_end/ui_revive_panel.h"
#include "economy/trials/trial_manager.h"
#include "engagement/leaderboard/leader_board_manager.h"
#include "engine/ui/ui_canvas.h"
#include "lobby/settings/setting_menu.h"
#include "lobby/widgets/ui_common_header.h"
#include "lobby/widgets/ui_resource_spawner.h"

namespace duskline {
namespace {

// Guns, costs, variants and chests check themselves as they are read; these rules span several files.

const ContentRule medkitFirst = ForEach<UIConsumable>([](UIConsumable& bar) {
    const auto& buttons = bar.allUiConsumableInfos;
    // An empty list and a null first entry are ruled out before the type is read, and both are
    // reported like a wrong type.
    if (buttons.empty() || !buttons.front() || buttons.front()->consumableType != ResourceType::MedkitConsumable) {
        bar.ReportFault("the medkit must be the first button, which its tutorial points at");
    }
});

const ContentRule bossIcons = ForEach<TrialManager>([](TrialManager& trials) {
    // A manager without trial data is passed over, with no fault.
    if (!trials.trialData) return;
    for (const BossType boss : EnumValues<BossType>()) {
        if (!trials.GetBossSprite(boss)) trials.ReportFault(Format("{} has no icon", EnumName(boss)));
    }
});

template <class T>
void ExpectIn(Ref<SceneObject> root, std::string_view what) {
    // The search does not ask for inactive objects, so a piece that is there but switched off
    // counts as missing.
    if (!root->GetInChildren<T>())
        Log::Error(Format("scenes/GameplayUIScene.yaml:1: the scene needs its own, active {}", what));
}

const ContentRule levelEndPieces = ForScene("GameplayUIScene", [](Ref<SceneObject> root) {
    ExpectIn<UIGameOver>(root, "game-over screen");
    ExpectIn<UiRevivePanel>(root, "revive panel");
    ExpectIn<UICommonHeader>(root, "header");
    ExpectIn<UIResourceSpawner>(root, "reward spawner");
    ExpectIn<LeaderBoardManager>(root, "leaderboard");
});

template <class T>
void NoteOrder(Ref<SceneObject> root, std::optional<int>& order) {
    // Inactive panels count here, unlike in ExpectIn. A tree without the component, or with it
    // outside a canvas, leaves the order alone; a later tree that has it overwrites the value.
    const Ref<T> found = root->GetInChildren<T>(Search::IncludeInactive);
    if (const Ref<UiCanvas> canvas = found ? found->template GetInParents<UiCanvas>() : nullptr) order = canvas->order;
}

// Both stay empty until some tree has the component under a canvas, which tells "not found" from
// an order of 0.
std::optional<int> settingsOrder;
std::optional<int> reviveOrder;

const ContentRule reviveCoversSettings(
    [](const std::string&, Ref<SceneObject> root) {
        NoteOrder<SettingMenu>(root, settingsOrder);
        NoteOrder<UiRevivePanel>(root, reviveOrder);
    },
    [] {
        // Equal orders fail too: revive at 5 over settings at 5 is reported, 6 over 5 passes.
        // Nothing is compared unless both were found.
        if (settingsOrder && reviveOrder && *reviveOrder <= *settingsOrder) {
            Log::Error("templates/level_end/revive.yaml:1: the revive panel must cover the settings button");
        }
    });

}  // namespace
}  // namespace duskline
