#pragma once

#include "engine/console/debug_console.h"
#include "engine/scene/component.h"

namespace duskline {

class UiText;
class UiTextField;

/// One option on the debug panel: a button that runs it, or its value, which can be stepped or typed.
class DebugRow final : public Component {
public:
    void Show(DebugConsole::Option shown);

private:
    void Describe(Fields& fields) override;
    void Run();
    void Nudge(int by);
    void Enter(const std::string& text);
    void Refresh();

    Ref<UiText> label;
    Ref<SceneObject> runButton;
    Ref<SceneObject> editor;
    Ref<UiTextField> value;
    DebugConsole::Option option;
};

}  // namespace duskline
