#pragma once

// What nearly every component's source file needs.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Resources.h"
