#include "engine/engine.h"

namespace duskline {

/// Keeps one object at another's pose and scale, without being its child.
class CopyTransform final : public Component {
    void Describe(Fields& fields) override {
        fields.Required("sourceTransform", sourceTransform);
        fields.Required("targetTransform", targetTransform);
        fields.Optional("positionOffset", positionOffset);
        fields.Optional("rotationOffset", rotationOffset);
    }

    void OnUpdate() override {
        targetTransform->SetPose(sourceTransform->Position() + positionOffset,
                                 sourceTransform->Rotation() * FromEuler(rotationOffset));
        targetTransform->SetLocalScale(sourceTransform->LocalScale());
    }

    Ref<Transform> sourceTransform;
    Ref<Transform> targetTransform;
    /// Metres along the world's axes.
    Vec3 positionOffset;
    /// Degrees.
    Vec3 rotationOffset;
};

REGISTER_COMPONENT(CopyTransform);

}  // namespace duskline
