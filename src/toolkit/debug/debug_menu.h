#pragma once

#include "engine/engine.h"

namespace duskline {

class UiRect;

/// A panel that slides in from above the screen.
class DebugMenu final : public Component {
public:
    void ShowDebugPanel();
    void CloseDebugPanel();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;

    Ref<UiRect> debugPanel;
};

}  // namespace duskline
