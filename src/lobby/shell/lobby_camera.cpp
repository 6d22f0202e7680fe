/*
 * Switches the lobby camera between perspective and orthographic projection, through the Instance
 * set when the component is created.
 */
#include "lobby/shell/lobby_camera.h"

#include "engine/camera/camera.h"

namespace duskline {

REGISTER_COMPONENT(LobbyCamera);

void LobbyCamera::Describe(Fields& fields) {
    fields.Required("MainCamera", MainCamera);
}

void LobbyCamera::SetCameraPespective(bool isPerspective) {
    MainCamera->orthographic = !isPerspective;
}

}  // namespace duskline
