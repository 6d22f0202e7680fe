#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;
class UiImage;

/// A small picture on the chapter map.
class TargetInfo final : public Component {
public:
    void SetIcon(Asset<Sprite> sprite);

private:
    void Describe(Fields& fields) override;

    Ref<UiImage> icon;
};

}  // namespace duskline
