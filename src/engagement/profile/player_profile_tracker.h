#pragma once

#include "engagement/profile/profile_info.h"

namespace duskline {

class AlertTracker;
class UiImage;
class UiText;

/// The profile's badge in the lobby. It asks for attention until the player has chosen a name.
class PlayerProfileTracker final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void ShowProfile(const ProfileInfo& info);
    void CheckAlert(const std::string& playerName);

    Ref<UiImage> Flag;
    Ref<UiImage> frame;
    Ref<UiText> name;
    Ref<UiText> Level;
    Ref<AlertTracker> Alert;
};

}  // namespace duskline
