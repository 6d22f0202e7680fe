#include "combat/camera/camera_controller.h"

namespace duskline {

/// Keeps a bar upright, with its forward axis towards the gameplay camera.
class HealthBar2DLookAt final : public Component {
    void OnStart() override {
        if (!CameraController::Instance) return SetActive(false);
        camTransform = CameraController::Instance->CameraTransform();
    }

    void OnLateUpdate() override {
        if (camTransform) GetTransform()->SetEuler({0, camTransform->Euler().y + 180, 0});
    }

    Ref<Transform> camTransform;
};

REGISTER_COMPONENT(HealthBar2DLookAt);

}  // namespace duskline
