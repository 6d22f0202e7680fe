/*
 * Turns three or four numbers from content into a Placement, and a Placement into an empty object
 * whose position and yaw are local to the given parent.
 */
#include "core/zones/zone_points.h"

namespace duskline {

Ref<Transform> Placement::Mark(std::string name, Ref<Transform> parent) const {
    const Ref<Transform> mark = SceneObject::Create(std::move(name), parent)->GetTransform();
    mark->SetLocalPosition(position);
    mark->SetLocalEuler({0, yaw, 0});
    return mark;
}

void Codec<Placement>::Read(const Node& node, Placement& value, ReadContext& context) {
    std::vector<float> numbers;
    Codec<std::vector<float>>::Read(node, numbers, context);
    // Any other count is a fault and leaves the value untouched; three numbers keep the yaw it
    // already had, 180 by default.
    if (numbers.size() != 3 && numbers.size() != 4) return context.Fault(node, "expected [x, y, z] or [x, y, z, yaw]");
    value.position = {numbers[0], numbers[1], numbers[2]};
    if (numbers.size() == 4) value.yaw = numbers[3];
}

}  // namespace duskline
