// Fuzz target of the notice family (message 93): the input is the body after the type byte, handled by
// the dispatcher in the world stage of the seed client (the stage harness, logged in, under the null
// backend). Whatever the body, the handler ends or raises the errors of values out of range; the
// effect places, the notice parameters and the two catalogues stay within what the body can hold.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/role_sync.h"
#include "features/social/server_notices.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "seed_world.h"
#include "shell/stage_ctrl.h"
#include "support/stage_harness.h"
#include "tools/effect_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqo_StageCtrl& stage = *SeedWorld().stage;
  CoinExchangeList.clear();
  MallCatalogue.clear();

  const std::string body(reinterpret_cast<const char*>(data), size);
  try {
    stage.Dispatch(93, body);
  } catch (const Exception&) {
    // A value out of its range ends the message, as the dispatcher's guard would.
  }
  if (EffectManager != nullptr)
    Check(EffectManager->ActiveCount() <= static_cast<int32_t>(size / 25), "effect places within the body");
  for (const TNetSimpleMessage& parameter : NoticeParameters)
    Check(parameter.text.size() <= size, "notice parameters within the body");
  Check(CoinExchangeList.size() <= size / 4, "the coin exchange list within the body");
  Check(MallCatalogue.size() <= size, "the mall catalogue within the body");
  FreeEffectManager();
  ClearNoticeParameters();
  return 0;
}
