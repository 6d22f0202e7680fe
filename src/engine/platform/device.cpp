/*
 * Keeps what the host says about the machine, and passes the game's requests for haptics and links
 * on as events. All of it lives in one DeviceState service, reached through State().
 * Window::ServeDevice subscribes to both events and carries the requests out.
 */
#include "engine/platform/device.h"

#include "engine/core/runtime.h"

namespace duskline {
namespace {

struct DeviceState final : Service {
    DeviceRating rating;
    bool reachable = true;
    int frameRate = 60;
    Event<HapticImpact> OnHapticEvent;
    Event<std::string> OnOpenLinkEvent;
};

DeviceState& State() {
    return Use<DeviceState>();
}

}  // namespace

DeviceRating Device::Rating() {
    return State().rating;
}
bool Device::IsReachable() {
    return State().reachable;
}
void Device::PlayHaptic(HapticImpact impact) {
    State().OnHapticEvent.Raise(impact);
}
void Device::OpenLink(const std::string& url) {
    State().OnOpenLinkEvent.Raise(url);
}
void Device::SetFrameRate(int framesPerSecond) {
    // At least 1, since the frame loop divides a second by this rate.
    State().frameRate = std::max(1, framesPerSecond);
}
int Device::FrameRate() {
    return State().frameRate;
}

void Device::SetRating(DeviceRating rating) {
    State().rating = rating;
}
void Device::SetReachable(bool reachable) {
    State().reachable = reachable;
}
Event<HapticImpact>& Device::OnHapticEvent() {
    return State().OnHapticEvent;
}
Event<std::string>& Device::OnOpenLinkEvent() {
    return State().OnOpenLinkEvent;
}

}  // namespace duskline
