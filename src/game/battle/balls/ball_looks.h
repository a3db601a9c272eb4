// Dresses a ball in the parts that show its types.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/services/bullet_type.h"

namespace Quarrow {

// Mini balls and split clones, beside a ball of full size.
inline constexpr float kSmallBallScale = 0.6f;

// Scales the ball and adds the parts as its children. A part that the content lacks is left out.
void RefreshBulletShow(Object& ball, const std::vector<BulletType>& types, float scale);

}  // namespace Quarrow
