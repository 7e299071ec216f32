// The do-nothing answers of the effect services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "scene/effects_without_features.h"

class TNullEffectServices : public TEffectsWithoutFeatures {};
