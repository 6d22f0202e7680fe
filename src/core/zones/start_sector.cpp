/*
 * Switches on one randomly chosen scenery when it starts and switches the others off.
 */
#include "core/zones/start_sector.h"

#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(StartSector);

void StartSector::OnStart() {
    const Ref<SceneObject> chosen = GetRandom(objects);
    for (const Ref<SceneObject>& scenery : objects) scenery->SetActive(scenery == chosen);
}

}  // namespace duskline
