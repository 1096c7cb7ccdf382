#pragma once

// What nearly every screen needs. The hidden king, sharing and sheets are included by those who use them.

#include "core/Navigation.h"
#include "core/ui/Popup.h"
#include "core/ui/Screen.h"
#include "engine/Engine.h"
