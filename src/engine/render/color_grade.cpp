/*
 * Reads three grading values from the component's fields, and keeps the component in the list of
 * live ones from its enabling to its disabling.
 */
#include "engine/render/color_grade.h"

#include "engine/render/live_list.h"

namespace duskline {

REGISTER_COMPONENT(ColorGrade);

void ColorGrade::Describe(Fields& fields) {
    fields.Optional("exposure", exposure);
    fields.Optional("contrast", contrast);
    fields.Optional("saturation", saturation);
}

void ColorGrade::OnEnable() {
    LiveList<ColorGrade>::Add(this);
}

void ColorGrade::OnDisable() {
    LiveList<ColorGrade>::Remove(this);
}

}  // namespace duskline
