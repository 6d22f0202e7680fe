#pragma once

#include "engine/engine.h"

namespace duskline {

class CommonMsgPanel;
enum class SaveRecovery;

/// Shows a notice for as long as the player's progress cannot be written, and tells the player once when the save
/// had to be taken from its copy or could not be read at all.
class SaveWarning final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Tell(SaveRecovery recovery);

    Ref<SceneObject> notice;
    Ref<CommonMsgPanel> message;
    std::string restoredTitle;
    std::string restoredText;
    std::string lostTitle;
    std::string lostText;
    std::string buttonText;
    bool told = false;
};

}  // namespace duskline
