#pragma once

#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace duskline {

MATCHER_P2(IsAbout, x, y, "") {
    return Distance(Vec2(arg), Vec2(x, y)) < 0.3f;
}

/// A screen of 540 by 960 pixels, so that a pixel is two canvas units.
class UiTest : public EngineTest {
protected:
    static inline const Vec2 middle{270, 480};

    /// Shows a list of objects on a canvas, for long enough that a player could have seen its buttons.
    void Show(const std::string& children) {
        Spawn("{from: ui/canvas, children: " + children + "}");
        RunFor(0.3f);
    }

    template <class T = UiRect>
    static Ref<T> Named(std::string_view path) {
        return Scenes::FindObject(path)->Get<T>();
    }

    /// The names of what a touch there hits, the frontmost first.
    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const auto& hit : Use<UiSystem>().Raycast(point)) names.push_back(hit->Name());
        return names;
    }

    /// Presses and moves evenly, without lifting.
    void Pull(Vec2 from, Vec2 by, int frames = 10) {
        InputFeed::Press(from);
        Frames();
        for (int i = 1; i <= frames; ++i) {
            InputFeed::Move(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            Frames();
        }
    }
    void Lift() {
        InputFeed::Release();
        Frames();
    }
    void Tap(Vec2 point) {
        Pull(point, {}, 0);
        Lift();
    }

    Owner listener;
};

}  // namespace duskline
