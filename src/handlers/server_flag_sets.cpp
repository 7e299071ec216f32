// Message 169, sub-code 151: the list-window feature data by its feature byte, of which the server flag
// sets' codes are handled here (the switches, the collected cards, the taken rewards and the kind table),
// each then handing what is left of the body to the feature list of its number; and sub-code 208: ids
// appended to the stage controller's listed persons.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "services/list_window_services.h"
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

// The byte that follows, left on the rest.
uint8_t PeekByte(const TBodyReader& reader) {
  return TBodyReader(reader.RestView()).Named("flag").Byte();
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
    default:
      // The other features' data waits for those features.
      return;
  }
  if (ListWindowServices != nullptr)
    ListWindowServices->ShowFeatureChoiceList(0, feature, std::string(reader.RestView()));
}

void HandleListedPersonIds(THandlerContext& ctx, std::string_view rest) {
  TBodyReader reader(rest);
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) { ctx.stage.AddListedPerson(r.Named("id").Long()); });
}
