// The do-nothing answers of `TFireworkServices` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "scene/firework_services.h"

class TNullFireworkServices : public TFireworkServices {
 public:
  int32_t FreeTextFireworkSlot() override { return 0; }
  void LaunchBurstGroup(int32_t /*x*/, int32_t /*y*/, int32_t /*sizeIndex*/, int32_t /*count*/) override {}
  void StartTextFirework(int32_t /*slot*/, int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/,
                         const std::string& /*text*/, int32_t /*colour*/, int32_t /*layout*/) override {}
};
