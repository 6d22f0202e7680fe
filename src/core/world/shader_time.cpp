/*
 * Adds scaled frame time to a counter on each update and publishes it as a global shader value,
 * starting over when the lobby loads.
 */
#include "core/world/shader_time.h"

#include "core/game_manager.h"
#include "engine/render/graphics.h"

namespace duskline {

REGISTER_COMPONENT(ShaderTime);

void ShaderTime::Describe(Fields& fields) {
    fields.Optional("_speed", _speed);
    fields.Optional("_max", _max);
}

void ShaderTime::OnStart() {
    GameManager::OnLoadingLobbyEvent.Subscribe(this, [this] { SetTime(0); });
}

void ShaderTime::OnUpdate() {
    const float next = _time + Time::Delta() * _speed;
    // With the defaults, 0.05 a second up to 1, a cycle takes about 20 seconds.
    SetTime(next > _max ? 0 : next);
}

void ShaderTime::SetTime(float time) {
    _time = time;
    Use<Graphics>().globals.SetFloat("ShaderTime", time);
}

}  // namespace duskline
