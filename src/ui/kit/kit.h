// The whole kit, for a layout file. docs/ui.md shows how it is used.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/labels.h"
#include "ui/kit/palette.h"
#include "ui/kit/pictures.h"
#include "ui/kit/popup_column.h"
#include "ui/kit/popup_frame.h"
#include "ui/kit/widgets.h"
