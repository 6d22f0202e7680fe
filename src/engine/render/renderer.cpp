/*
 * Keeps a renderer in the LiveList of renderers from OnEnable to OnDisable, and finds its host by
 * searching its parents for a RendererHost.
 */
#include "engine/render/renderer.h"

#include "engine/render/live_list.h"

namespace duskline {

bool Renderer::IsHosted() const {
    return static_cast<bool>(GetInParents<RendererHost>());
}

void Renderer::Describe(Fields& fields) {
    fields.Optional("properties", properties);
    fields.Optional("order", order);
}

void Renderer::OnEnable() {
    LiveList<Renderer>::Add(this);
}

void Renderer::OnDisable() {
    LiveList<Renderer>::Remove(this);
}

}  // namespace duskline
