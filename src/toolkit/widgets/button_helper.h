#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer_handler.h"

namespace duskline {

/// Feedback for a button: an analytics event, a sound, a squeeze. It comes on the press, or when content calls for it.
class ButtonHelper final : public Component, public PointerHandler {
public:
    void OnButtonClick();

private:
    void Describe(Fields& fields) override;
    void OnPointerDown(const Pointer&) override;

    bool pointerEvent = true;
    bool logActive = false;
    std::string logEvent;
    bool soundActive = false;
    std::string audioID = "UIClick";
    bool effectActive = false;
    float scale = 0.8f;
};

}  // namespace duskline
