#pragma once

// What nearly every screen needs. Scroll views, input boxes, particles and the services under
// system/ are included by those who use them.

#include "engine/Director.h"
#include "engine/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Log.h"
#include "engine/widgets/Menu.h"
