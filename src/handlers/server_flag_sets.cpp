// Message 169, sub-code 151: the list-window feature data by its feature byte: the server flag sets (the
// switches, the collected cards, the taken rewards and the kind table), the own character's feature words,
// the features' record and time value and their short notices, each then handing what is left of the
// body to the feature list of its number; and sub-code 208: ids appended to the stage controller's listed
// persons.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "platform/clock.h"
#include "services/amusement_services.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// The feature bytes of the flag sets.
constexpr uint8_t kReplaceSwitches = 46;
constexpr uint8_t kSetSwitch = 47;
constexpr uint8_t kReplaceKindTable = 48;
constexpr uint8_t kSetKindEntry = 49;
constexpr uint8_t kClearSwitches = 51;
constexpr uint8_t kReplaceCards = 52;
constexpr uint8_t kCollectCard = 53;
constexpr uint8_t kReplaceRewards = 54;
constexpr uint8_t kTakeReward = 55;
// The other feature bytes that store something before their list.
constexpr uint8_t kFeatureWord = 45;
constexpr uint8_t kAlreadyTaken = 50;
constexpr uint8_t kCollected = 56;
constexpr uint8_t kFeatureRecord = 57;
constexpr uint8_t kSlotMachinePrize = 58;
constexpr uint8_t kUsed = 59;
constexpr uint8_t kFeatureTime = 60;
constexpr uint8_t kFeatureWords = 7;

template <size_t N>
void CopyInto(std::array<uint8_t, N>& set, TBodyReader& reader) {
  const std::string bytes = reader.Named("flag set").Bytes(N);
  std::copy(bytes.begin(), bytes.end(), set.begin());
}

TKindEntry ReadKindEntry(TBodyReader& reader) {
  TKindEntry entry;
  entry.kind = reader.Named("kind").Byte();
  entry.value = reader.Named("kind value").Word();
  return entry;
}

// The byte, word or double that follows, left on the rest.
uint8_t PeekByte(const TBodyReader& reader) {
  return TBodyReader(reader.RestView()).Named("flag").Byte();
}

uint16_t PeekWord(const TBodyReader& reader) {
  return TBodyReader(reader.RestView()).Named("feature word").Word();
}

double PeekDouble(const TBodyReader& reader) {
  return TBodyReader(reader.RestView()).Named("time value").Double();
}

}  // namespace

void HandleListWindowData(THandlerContext& ctx, std::string_view rest) {
  Tqo_StageCtrl& stage = ctx.stage;
  TServerFlagSets& flags = stage.ServerFlags;
  TBodyReader reader(rest);
  const uint8_t feature = rest.empty() ? 0 : reader.Byte();
  switch (feature) {
    case kReplaceSwitches:
      CopyInto(flags.switches, reader);
      break;
    case kSetSwitch: {
      const uint16_t number = reader.Named("switch").Word();
      stage.SetSwitch(number, PeekByte(reader) != 0);
      break;
    }
    case kReplaceKindTable:
      for (TKindEntry& entry : flags.kinds) entry = ReadKindEntry(reader);
      break;
    case kSetKindEntry: {
      const uint8_t number = reader.Named("entry").Byte();
      // An entry outside 1..5 is stored nowhere and opens no list.
      if (number < 1 || number > TServerFlagSets::kKindEntries) return;
      TKindEntry& entry = flags.kinds[number - 1];
      entry.kind = reader.Named("kind").Byte();
      entry.value = TBodyReader(reader.RestView()).Named("kind value").Word();
      break;
    }
    case kClearSwitches:
      flags.ClearFirstSwitches();
      // Nothing is taken off the rest.
      reader = TBodyReader(rest);
      break;
    case kReplaceCards:
      CopyInto(flags.cards, reader);
      break;
    case kCollectCard:
      stage.SetCardCollected(reader.Named("card").Word(), true);
      break;
    case kReplaceRewards:
      CopyInto(flags.rewards, reader);
      break;
    case kTakeReward:
      stage.SetCardRewardTaken(reader.Named("reward").Word(), true);
      break;
    case kFeatureWord: {
      const uint8_t number = reader.Named("word number").Byte();
      if (number >= 1 && number <= kFeatureWords && qo_Role != nullptr)
        qo_Role->FeatureWords[number - 1] = PeekWord(reader);
      // Words 1..6 (and no word at all) open no list.
      if (number < kFeatureWords) return;
      break;
    }
    case kAlreadyTaken:
      if (PeekByte(reader) == 1) PostTicker(GB("你已经拿过了!!"), 0);
      break;
    case kCollected:
      if (PeekByte(reader) == 0) PostTicker(GB("领取成功"), 0);
      break;
    case kFeatureRecord:
      CopyInto(stage.ContestTables.FeatureRecord, reader);
      break;
    case kSlotMachinePrize: {
      const uint16_t prize = PeekWord(reader);
      if (AmusementServices != nullptr) AmusementServices->ShowSlotMachineResult(prize);
      break;
    }
    case kUsed:
      if (PeekByte(reader) == 0) PostTicker(GB("使用成功"), 0);
      break;
    case kFeatureTime:
      stage.ContestTables.FeatureTimeStamp = GetTickCount();
      stage.ContestTables.FeatureTimeValue = PeekDouble(reader);
      break;
    default:
      // Nothing is taken off the rest: the list gets the feature byte too.
      reader = TBodyReader(rest);
      break;
  }
  if (ListWindowServices != nullptr)
    ListWindowServices->ShowFeatureChoiceList(0, feature, std::string(reader.RestView()));
}

void HandleListedPersonIds(THandlerContext& ctx, std::string_view rest) {
  TBodyReader reader(rest);
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) { ctx.stage.AddListedPerson(r.Named("id").Long()); });
}
