/*
 * Declares a button that reports its character's type and has its looks switched from outside.
 */
#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class ParticleEmitter;
class UiImage;
class UiOutline;
class UiShine;
class UiText;

/// Picks one of the starting characters.
class UICharacterSelectionButton final : public Component {
public:
    // The manager compares this with the chosen type to find the picked button.
    ResourceType CharacterType = ResourceType::None;
    Event<ResourceType> OnClickEvent;

    void ToggleSelectionState(bool state);
    // Separate from the picked state: the tutorial turns the shine on for the button its hand
    // points at.
    void ToggleUIShine(bool state);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnClick();

    Ref<UiText> nameText;
    Ref<UiImage> image;
    /// Shown while picked.
    Ref<SceneObject> grad;
    Ref<UiShine> uiShiny;
    Ref<UiOutline> outline;
    /// Not picked, then picked.
    std::vector<Color> colors;
    Ref<ParticleEmitter> clickParticle;
};

}  // namespace duskline
