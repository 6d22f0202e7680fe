/*
 * Styles one map node by its progress, its kind of level and its side of the map. Setup writes the
 * number and scale, then places the label and picks the holder, icon and borders. The side is read
 * from the node's local x, so the node must be in position before Setup runs. AnimateIfSelected
 * can then make the current level's label sway.
 */
#include "core/map/progression_item.h"

#include "engine/ui/ui.h"
#include "toolkit/foundations/colors.h"

namespace duskline {
namespace {

/// Canvas units by which the current level's label sways.
constexpr float labelSway = 7;

void MoveX(Movable target, float x) {
    const Vec3 position = target.transform->LocalPosition();
    target.transform->SetLocalPosition({x, position.y, position.z});
}

void ScaleX(Movable target, float x) {
    const Vec3 scale = target.transform->LocalScale();
    target.transform->SetLocalScale({x, scale.y, scale.z});
}

}  // namespace

REGISTER_COMPONENT(ProgressionItem);

void ProgressionItem::Describe(Fields& fields) {
    fields.Optional("infoHolderOffsetX", infoHolderOffsetX);
    fields.Optional("infoBgScaleX", infoBgScaleX);
    fields.Optional("infoIconOffsetX", infoIconOffsetX);
    fields.Optional("textOffsetX", textOffsetX);
    fields.Required("holder", holder);
    fields.Required("infoHolder", infoHolder);
    fields.Required("levelText", levelText);
    fields.Required("missionText", missionText);
    fields.Required("Bosstxt", Bosstxt);
    fields.Required("infoBgImage", infoBgImage);
    fields.Required("infoBgBorderImage", infoBgBorderImage);
    fields.Required("targetIcon", targetIcon);
    fields.Required("activeParticle", activeParticle);
    fields.Required("currentBorder", currentBorder);
    fields.Required("defaultBorder", defaultBorder);
    fields.Required("completedHolder", completedHolder);
    fields.Required("bossHolder", bossHolder);
    fields.Required("bossIcon", bossIcon);
    fields.Required("normalLevelHolder", normalLevelHolder);
    fields.Required("normalLevelIcon", normalLevelIcon);
}

void ProgressionItem::Setup(int level, const Asset<Sprite>& icon, ProgressionType type, bool isBossLevel) {
    // Level 28 is stored as index 27, while the text is padded to three digits, so 7 reads 007.
    AssiciatedLevel = level - 1;
    levelText->SetText(Format("{:03}", level));
    // An incomplete node keeps the scale of its template.
    if (type == ProgressionType::Complete) GetTransform()->SetLocalScale(1.2f);
    if (type == ProgressionType::Select) {
        GetTransform()->SetLocalScale(1.7f);
        holder->SetLocalScale(1.3f);
        infoBgBorderImage->SetColor(Colors::GetColor(ColorType::Yellow));
    }
    SideUpdate(IsOnLeft());
    SetupHolderForType(icon, type, isBossLevel);
    UpdateProgression(type, isBossLevel);
}

void ProgressionItem::SideUpdate(bool leftSide) {
    // With the default offset, the label sits at 180 for a node on the left and at -180 on the
    // right. The negative scale also mirrors the background.
    const float side = leftSide ? 1 : -1;
    MoveX(infoHolder, side * infoHolderOffsetX);
    ScaleX(infoBgImage, side * infoBgScaleX);
    MoveX(targetIcon, side * infoIconOffsetX);
    MoveX(missionText, side * textOffsetX);
    MoveX(levelText, side * textOffsetX);
}

void ProgressionItem::SetupHolderForType(const Asset<Sprite>& icon, ProgressionType type, bool isBossLevel) {
    // Exactly one of the three holders is active, and completion wins over the boss look.
    const bool isComplete = type == ProgressionType::Complete;
    completedHolder->SetActive(isComplete);
    bossHolder->SetActive(!isComplete && isBossLevel);
    normalLevelHolder->SetActive(!isComplete && !isBossLevel);
    const Ref<UiImage> image = isBossLevel ? bossIcon : normalLevelIcon;
    image->SetSprite(icon);
    // Colour is left to the current level alone.
    image->SetGreyscale(type != ProgressionType::Select);
}

void ProgressionItem::UpdateProgression(ProgressionType type, bool isBossLevel) {
    IsSelected = type == ProgressionType::Select;
    currentBorder->SetActive(IsSelected);
    defaultBorder->SetActive(!IsSelected);
    // The boss text shows whatever the progress, but the particles are for a current level that is
    // not a boss.
    activeParticle->SetActive(IsSelected && !isBossLevel);
    Bosstxt->SetActive(isBossLevel);
}

void ProgressionItem::AnimateIfSelected() {
    if (!IsSelected) return;
    // The sway is relative to where the label stands, so it must be stopped and put back first.
    // Restarting in mid-sway would otherwise shift the label a little each time. From 180 it
    // swings to 187, and from -180 to -187.
    StopAnimating();
    SideUpdate(IsOnLeft());
    Tweens()
        .MoveLocalAxis(infoHolder, 0, IsOnLeft() ? labelSway : -labelSway, 1)
        .Relative()
        .WithEase(Ease::InOutQuad)
        .LoopForever(Loop::Yoyo);
}

}  // namespace duskline
