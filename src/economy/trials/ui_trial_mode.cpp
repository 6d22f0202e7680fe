/*
 * Fills one difficulty card through a single Init call and forwards its clicks while it can be
 * played. Init keeps the index and whether the card is playable, shows the complete and locked
 * parts by their own flags, then lets ShowPlayable set everything that hangs on playability alone.
 * OnClick reads the same two stored values, so Init has to run before the card means anything.
 */
#include "economy/trials/ui_trial_mode.h"

#include "engine/ui/ui.h"
#include "toolkit/foundations/number_text.h"

namespace duskline {
namespace {

constexpr std::array difficultyNames{"Easy", "Medium", "Hard"};
constexpr float restingBossScale = 0.85f;
constexpr float restingCardScale = 0.95f;

}  // namespace

REGISTER_COMPONENT(UITrialMode);

void UITrialMode::Describe(Fields& fields) {
    fields.Required("bossIcon", bossIcon);
    fields.Required("chestIcon", chestIcon);
    fields.Required("difficultyBGList", difficultyBGList);
    fields.Required("completeBG", completeBG);
    fields.Required("lockedBG", lockedBG);
    fields.Required("difficultyText", difficultyText);
    fields.Required("cpText", cpText);
    fields.Required("cpHolder", cpHolder);
    fields.Required("completeHolder", completeHolder);
    fields.Required("lockedHolder", lockedHolder);
    fields.Required("uiShiny", uiShiny);
    fields.Required("canvasGroup", canvasGroup);
    fields.Action("OnClick", this, &UITrialMode::OnClick);
}

// Takes 0 to 2, so 1 gives "Medium"; at() throws std::out_of_range for any other index.
std::string UITrialMode::GetDificultyName(int modeIndex) {
    return difficultyNames.at(modeIndex);
}

void UITrialMode::Init(int modeIndex, bool isComplete, bool isLocked, Asset<Sprite> icon, Asset<Sprite> chestSprite,
                       int requiredCP) {
    index = modeIndex;
    isPlayable = !isComplete && !isLocked;
    // Without an icon the image keeps the sprite it already has, while the chest sprite is set in
    // either case.
    if (icon) bossIcon->SetSprite(icon);
    chestIcon->SetSprite(chestSprite);
    difficultyText->SetText(GetDificultyName(index));
    cpText->SetText("CP " + ToStringShort(requiredCP));
    completeHolder->SetActive(isComplete);
    completeBG->SetActive(isComplete);
    lockedHolder->SetActive(isLocked);
    lockedBG->SetActive(isLocked);
    ShowPlayable();
}

void UITrialMode::ShowPlayable() {
    // At most one background stays on: a playable card with index 1 shows entry 1, and a complete
    // or locked card shows none.
    for (int i = 0; i < std::ssize(difficultyBGList); ++i) difficultyBGList[i]->SetActive(isPlayable && i == index);
    bossIcon->SetGreyscale(!isPlayable);
    chestIcon->SetGreyscale(!isPlayable);
    bossIcon->GetTransform()->SetLocalScale(isPlayable ? 1 : restingBossScale);
    GetTransform()->SetLocalScale(isPlayable ? 1 : restingCardScale);
    uiShiny->SetEnabled(isPlayable);
    cpHolder->SetActive(isPlayable);
    canvasGroup->SetBlocksTouches(isPlayable);
}

void UITrialMode::OnClick() {
    if (isPlayable) OnClickEvent.Raise(index);
}

}  // namespace duskline
