#pragma once

#include "brenvale/objects/RenderData.h"
#include "platform/ui/Picture.h"

namespace brenvale::views {

// Points the picture at the drawable's texture rectangle, the one its corners cover; the picture keeps
// its size and place. A drawable without texture leaves it drawing nothing.
void showDrawable(platform::ui::Picture& picture, const objects::RenderData& drawable);

}  // namespace brenvale::views
