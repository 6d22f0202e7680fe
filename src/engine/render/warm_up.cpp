#include "engine/render/warm_up.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_builder.h"

namespace duskline {

void WarmUp(const Asset<Template>& source) {
    // Built under an inactive root, the instance runs no hook but OnLoaded, so nothing in the game hears of it.
    const Ref<SceneObject> root = SceneObject::Create("");
    root->SetActive(false);
    BuildTrees({&source->GetBlueprint(), 1}, root->GetTransform().Get(), {});
    for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (renderer->model) renderer->model->GetMesh(Detail::Far);
    }
    root->DestroyObject();
}

}  // namespace duskline
