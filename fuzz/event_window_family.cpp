// Fuzz target of the event windows' sub-codes of message 50 (the choice pop-up, the famous-clan battle
// windows, the cross-server lobby and history): the input is the body of 50 with its sub-code first,
// handled by the dispatcher in the world stage of the seed client (the stage harness, logged in, under the
// null backend). Whatever the body, the handler ends or raises the errors of values out of range; the
// windows it leaves keep their bounds: the camp window's members stand in camps 1..3 with names of at most
// 30 bytes, the slot window's chosen slot stays 1..10, and the choice pop-up's purpose is one the server
// may set.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/events/choice_pop.h"
#include "battle/events/famous_fight_windows.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "seed_world.h"
#include "shell/stage_ctrl.h"
#include "support/stage_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqo_StageCtrl& stage = *SeedWorld().stage;

  const std::string body(reinterpret_cast<const char*>(data), size);
  try {
    stage.Dispatch(50, body);
  } catch (const Exception&) {
    // A value out of its range ends the message, as the dispatcher's guard would.
  }
  if (zeb_FamousFight != nullptr)
    for (const auto& camp : zeb_FamousFight->Camps)
      for (const Tzeb_FamousFight::TMember& member : camp)
        Check(member.Name.size() <= Tzeb_FamousFight::kNameBytes, "camp member names keep 30 bytes");
  if (zeb_SelFamousFight_Num != nullptr)
    Check(zeb_SelFamousFight_Num->ChosenSlot >= 1 && zeb_SelFamousFight_Num->ChosenSlot <= 10,
          "the chosen slot stays 1..10");
  if (zeb_Pop_5 != nullptr && zeb_Pop_5->LargeLayout)
    Check(zeb_Pop_5->Purpose >= Tzeb_Pop_5::kFirstLargePurpose &&
              zeb_Pop_5->Purpose <= Tzeb_Pop_5::kLastLargePurpose,
          "the choice pop-up's purpose is one the server may set");
  FreeContestHistoryPop();
  FreeMatchPicker();
  FreeCampWindow();
  return 0;
}
