#pragma once

// What most screens need. The rarer components have headers of their own in this folder.

#include "engine/ui/sprite.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_shine.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
