#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

/// The game's page of the debug console: quick ways to any state of the game.
class DebugOptions final : public Component {
public:
    /// Raised with the name of an option whose value has changed by other means than the console.
    Event<std::string> PropertyChangedEvent;

    void OnPropertyChanged(const std::string& propertyName) { PropertyChangedEvent.Raise(propertyName); }

private:
    void OnCreate() override;
    /// Every tutorial done, every gun and character unlocked, the testers' resources, and the lobby at level 200.
    static void UnlockEverything();
    void SetLevel() const;
    void GetResource() const;

    bool unlockWeapon = false;
    /// From 1.
    int Level_Number = 0;
    ResourceType resourceType = ResourceType::Money;
    int resourceAmount = 0;
    int variantIndex = 0;
};

}  // namespace duskline
