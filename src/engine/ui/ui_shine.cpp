/*
 * Times a band of light from the moment of Play and hands itself to the object's UiImage, which
 * can then ask Progress how far the band is.
 */
#include "engine/ui/ui_shine.h"

#include "engine/core/game_time.h"
#include "engine/ui/ui_image.h"

namespace duskline {

REGISTER_COMPONENT(UiShine);

void UiShine::Describe(Fields& fields) {
    fields.Optional("seconds", seconds);
    fields.Optional("pause", pause);
    fields.Optional("loop", loop);
    fields.Expect(seconds > 0, "seconds", "must be above 0");
}

void UiShine::AttachTo(UiRect&) {
    if (!Get<UiImage>()) return ReportFault("the object needs a UiImage");
    Get<UiImage>()->shine = this;
}

void UiShine::Play() {
    startTime = Time::RealNow();
}

std::optional<float> UiShine::Progress() const {
    const float elapsed = Time::RealNow() - startTime;
    // With 0.8 seconds and a pause of 1.2, an elapsed 2.5 wraps to 0.5 and gives 0.625.
    const float progress = (loop ? Wrap(elapsed, seconds + pause) : elapsed) / seconds;
    return IsLive() && progress < 1 ? std::optional(progress) : std::nullopt;
}

}  // namespace duskline
