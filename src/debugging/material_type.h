#pragma once

#include "engine/engine.h"

namespace duskline {

/// What a piece of scenery is made of, as the designer sees it. Nothing in the game reads it yet.
class MaterialType final : public Component {
public:
    enum class MaterialTypeEnum {
        Plaster = 0,
        Metall = 1,
        Folliage = 2,
        Rock = 3,
        Wood = 4,
        Brick = 5,
        Concrete = 6,
        Dirt = 7,
        Glass = 8,
        Water = 9,
    };

    MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;

private:
    void Describe(Fields& fields) override;
};

}  // namespace duskline
