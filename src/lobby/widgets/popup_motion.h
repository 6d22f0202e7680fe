#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;

/// Fades a pop-up in and punches its body. It takes touches at once.
void OpenPopup(Ref<UiGroup> popup, Ref<Transform> body, float punch = 0.1f);
/// Punches the body of a pop-up that has just been shown, ending any punch still under way.
void PunchPopup(Ref<Transform> body, float punch = 0.1f);
/// Fades a pop-up out, leaving it active. It lets touches through at once.
void ClosePopup(Ref<UiGroup> popup);

/// Grows a button that spends gold in after a moment, so that a double tap which opened its popup cannot press it.
void RevealPriceButton(Ref<Component> button);

}  // namespace duskline
