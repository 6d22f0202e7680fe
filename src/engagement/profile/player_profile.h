#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;
class UiImage;
class UiSlider;
class UiText;
class UiTextField;

namespace profile {

/// The head of the profile menu: picture, name, level and experience.
class PlayerProfile final : public Component {
public:
    /// Carries the name as typed, which may be empty.
    Event<std::string> OnPayerNameChanged;

    void SetProfile(const Asset<Sprite>& playerPicture);
    void SetFrame(const Asset<Sprite>& frame);
    /// Shown while the field is empty.
    void SetPlayerName(const std::string& playerName);
    void SetupXp(int level, int currentXp, int maxXp);
    void SetLeague(const Asset<Sprite>& leagueIcon, const std::string& leagueName);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnPlayerNameEdit(std::string playerName) { OnPayerNameChanged.Raise(std::move(playerName)); }

    Ref<UiImage> playerPictureImage;
    Ref<UiImage> frameImage;
    Ref<UiTextField> playerNameField;
    Ref<UiText> namePlaceholder;
    Ref<UiSlider> playerXpSlider;
    Ref<UiText> levelText;
    Ref<UiText> xpText;
    Ref<UiImage> leagueIconImage;
    Ref<UiText> leagueNameText;
};

}  // namespace profile

}  // namespace duskline
