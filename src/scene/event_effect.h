// TLir_Effect: one effect of a map event as the scene controller queues it. So far only its kind; the
// event archives give it its fields.
#pragma once

#include <cstdint>

class TLir_Effect {
 public:
  int32_t Kind = 0;
};
