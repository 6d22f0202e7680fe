/*
 * Reads a group's settings and walks up the parents to tell whether controls may answer.
 */
#include "engine/ui/ui_group.h"

namespace duskline {

REGISTER_COMPONENT(UiGroup);

void UiGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocks", blocks);
}

bool UiGroup::AllowsInteraction(const SceneElement& element) {
    // The walk starts at the element's own object. Disabled groups are skipped, and one that is
    // not interactable is enough to refuse.
    for (Ref<Transform> at = element.GetTransform(); at; at = at->Parent()) {
        const Ref<UiGroup> group = at->Get<UiGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace duskline
