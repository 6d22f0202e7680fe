#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"

namespace duskline {

/// Fades in as a page scrolls down, to cover a 3D stage that cannot scroll with it.
class ScrollShade final : public Component {
    void Describe(Fields& fields) override {
        fields.Required("scrollView", scrollView);
        fields.Required("shade", shade);
    }

    void OnCreate() override {
        scrollView->OnScrolled.Subscribe(this, [this](Vec2) {
            shade->SetAlpha(InverseLerp(clearUntil, opaqueFrom, scrollView->Content()->AnchoredPosition().y));
        });
    }

    /// Canvas units scrolled.
    static constexpr float clearUntil = 40;
    static constexpr float opaqueFrom = 300;

    Ref<UiScrollView> scrollView;
    Ref<UiGroup> shade;
};

REGISTER_COMPONENT(ScrollShade);

}  // namespace duskline
