#pragma once

#include <string>

#include "engine/core/event.h"

namespace duskline {

enum class HapticImpact { Light, Medium, Heavy };

/// What a device can draw and hold.
struct DeviceRating {
    /// 35 for plain OpenGL ES 3.0, 50 for a current GPU, 30 where the processor does the drawing.
    int shaderLevel = 30;
    int memoryMegabytes = 2048;
};

/// The machine that the game runs on. The program that hosts the game says what it is like, and carries out requests.
class Device {
public:
    static DeviceRating Rating();
    /// Whether there is a network; true unless the host says otherwise.
    static bool IsReachable();
    /// Does nothing on a device without haptics.
    static void PlayHaptic(HapticImpact impact);
    /// Opens a web address outside the game.
    static void OpenLink(const std::string& url);
    /// The frames a second that the window aims for; 60 at first.
    static void SetFrameRate(int framesPerSecond);
    static int FrameRate();

    // For the host.
    static void SetRating(DeviceRating rating);
    static void SetReachable(bool reachable);
    static Event<HapticImpact>& OnHapticEvent();
    static Event<std::string>& OnOpenLinkEvent();
};

}  // namespace duskline
