/*
 * Declares a message panel whose Show takes the texts and the button's action; pressing that
 * button hides the panel and then runs the action.
 */
#pragma once

#include "engine/engine.h"

namespace duskline {

class UiButton;
class UiGroup;
class UiText;

/// A message with one button.
class CommonMsgPanel final : public Component {
public:
    void Show(const std::string& title, const std::string& msg, const std::string& btnTxt, Callback<> callback = {});
    void Hide();

private:
    void Describe(Fields& fields) override;

    Ref<UiGroup> CG;
    Ref<UiText> Title;
    Ref<UiText> Msg;
    Ref<UiText> ButtonTxt;
    Ref<UiButton> Button;
};

}  // namespace duskline
