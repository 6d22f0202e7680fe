/*
 * Fades one panel in and out by its group's alpha; touches are blocked only once it is fully in,
 * and let go as soon as it starts to leave.
 */
#include "toolkit/screen/common_msg_panel.h"

#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(CommonMsgPanel);

namespace {

constexpr float fadeSeconds = 0.2f;

}  // namespace

void CommonMsgPanel::Describe(Fields& fields) {
    fields.Required("CG", CG);
    fields.Required("Title", Title);
    fields.Required("Msg", Msg);
    fields.Required("ButtonTxt", ButtonTxt);
    fields.Required("Button", Button);
}

void CommonMsgPanel::Show(const std::string& title, const std::string& msg, const std::string& btnTxt,
                          Callback<> callback) {
    // Drops a Hide that is still fading, which would pull the alpha the other way.
    KillTweens(CG);
    Tweens().Fade(CG, 1, fadeSeconds).OnComplete([this] { CG->SetBlocksTouches(true); });
    Title->SetText(title);
    Msg->SetText(msg);
    ButtonTxt->SetText(btnTxt);
    Button->SetOnClick(this, [this, callback] {
        // Hidden first, so that a callback may call Show again and have its fade replace this one.
        Hide();
        callback();
    });
}

void CommonMsgPanel::Hide() {
    KillTweens(CG);
    CG->SetBlocksTouches(false);
    Tweens().Fade(CG, 0, fadeSeconds);
}

}  // namespace duskline
