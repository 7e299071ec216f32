// Message 183's mercenary sub-codes 1-9: hiring, storing, the mercenary list, the current mercenary,
// dismissing, the battle mode, the current mercenary's values and the mercenaries that follow persons;
// and the helpers every companion routine shares.
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/text_utils.h"
#include "handlers/companion_routines.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr size_t kMercenaryNameRoom = 10;
constexpr uint8_t kMercenaryListOpens = 3;
constexpr uint8_t kMercenaryCollectMode = 2;
constexpr uint8_t kMercenaryDismissMode = 3;

// The ids of the ten mercenary kinds, kinds 1..10.
constexpr NumberTable<int32_t, 1, 10> kMercenaryKindIds{
    std::to_array<int32_t>({43001, 43002, 43003, 43004, 43005, 43006, 43007, 43008, 43009, 43010})};

void MercenaryBox(THandlerContext& ctx, const std::string& text) {
  ctx.stage.ShowMessage(text, nullptr);
}

}  // namespace

void SetCompanionOwnMoney(int32_t money) {
  if (money < 0) throw ERangeError();
  if (qo_Role != nullptr) qo_Role->SetAttribute(60, money);
}

void FinishCompanionTalk() {
  if (SceneServices != nullptr) SceneServices->FinishCurrentEffect();
}

std::string CompanionName(std::string_view text) {
  return CutToWholeCharacters(text.substr(0, text.find('\0')), kMercenaryNameRoom);
}

// 1: the money is the server's; a success marks the first free slot used (its values come with the
// next list).
void MercenaryHired(THandlerContext& ctx, TBodyReader& reader) {
  reader.Skip(1);
  const uint8_t result = reader.Named("result").Byte();
  const int32_t money = reader.Named("money").Long();
  const std::string name = reader.Rest();
  if (result == 1) {
    SetCompanionOwnMoney(money);
    if (qo_Role != nullptr) {
      for (Tqo_Role::MercenaryRecord& slot : qo_Role->Mercenaries) {
        if (slot.used != 0) continue;
        slot.used = 1;
        break;
      }
    }
    MercenaryBox(ctx, GB("雇用佣兵") + name + GB("成功") + "," + GB("欲使用佣兵请至佣兵商人处领取"));
  } else if (result == 2) {
    SetCompanionOwnMoney(money);
    MercenaryBox(ctx, GB("雇用佣兵") + name + GB("失败") + "!");
  } else {
    MercenaryBox(ctx, "");
  }
}

// 2: a stored mercenary leaves no current one; the merchant's talk ends whatever the result.
void MercenaryStored(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1 && qo_Role != nullptr) qo_Role->CurrentMercenary = 0;
  if (result == 2) MercenaryBox(ctx, GB("存放佣兵失败"));
  FinishCompanionTalk();
}

// 3 and 7: record i fills slot i + 1 and entry i of the window's list; slots after the last record keep
// what they held. The window's list is set once every record was read.
void MercenaryList(THandlerContext& /*ctx*/, TBodyReader& reader, uint8_t subCode) {
  const uint8_t count = reader.AtEnd() ? 0 : reader.Named("count").Byte();
  if (count == 0) {
    if (subCode != kMercenaryListOpens) return;
    if (CompanionServices != nullptr && CompanionServices->MercenaryFormPresent()) {
      const uint8_t mode = CompanionServices->MercenaryFormMode();
      if (mode == kMercenaryCollectMode) PostTicker(GB("目前无多余佣兵可供领取..."), 0);
      if (mode == kMercenaryDismissMode) PostTicker(GB("目前无佣兵可解雇"), 0);
    }
    FinishCompanionTalk();
    return;
  }
  std::vector<TMercenaryEntry> entries;
  for (uint8_t i = 0; i < count; ++i) {
    if (i >= 4) throw ERangeError();  // four slots only
    const uint8_t kind = reader.Named("kind").Byte();
    TMercenaryEntry entry;
    entry.id = kMercenaryKindIds[kind];
    entry.name = CompanionName(reader.Named("name").ShortText());
    entry.level = reader.Named("level").Byte();
    entry.experience = reader.Named("experience").NonNegativeLong();
    entry.qi = reader.Named("qi").NonNegativeLong();
    entry.maxQi = reader.Named("max qi").NonNegativeLong();
    entry.mode = reader.Named("mode").Byte();
    if (qo_Role != nullptr) {
      Tqo_Role::MercenaryRecord& slot = qo_Role->Mercenaries[i];
      slot = {entry.id, entry.name, entry.level, entry.experience, entry.qi, entry.maxQi, entry.mode, 1};
    }
    entries.push_back(std::move(entry));
  }
  if (CompanionServices == nullptr) return;
  CompanionServices->SetMercenaryList(entries);
  if (subCode == kMercenaryListOpens) {
    CompanionServices->OpenMercenaryForm();
  } else {
    CompanionServices->CloseMercenaryForm();
  }
}

void CurrentMercenarySlot(TBodyReader& reader) {
  const uint8_t slot = reader.Named("slot").Byte();
  if (qo_Role != nullptr) qo_Role->CurrentMercenary = slot;
}

// 5: the current slot follows the slots that move up.
void MercenaryDismissed(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t slot = reader.Named("slot").Byte();
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) {
    MercenaryBox(ctx, GB("解雇佣兵成功"));
    if (qo_Role != nullptr) {
      uint8_t& current = qo_Role->CurrentMercenary;
      if (slot == current) {
        current = 0;
      } else if (slot < current) {
        --current;
      }
      qo_Role->RemoveMercenary(slot);
    }
  } else if (result == 2) {
    MercenaryBox(ctx, GB("解雇佣兵失败"));
  } else {
    MercenaryBox(ctx, "");
  }
}

// 6: the current mercenary's battle mode; in a running battle its fighter takes the mode at once.
void MercenaryModeChanged(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t mode = reader.Named("mode").Byte();
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) {
    MercenaryBox(ctx, GB("更改佣兵属性成功"));
    if (qo_Role != nullptr) qo_Role->SetCurMercenaryMode(mode);
    if (BattleServices != nullptr && BattleServices->InBattle()) BattleServices->SetMercenaryMode(mode);
  } else if (result == 2) {
    MercenaryBox(ctx, GB("更改佣兵属性失败"));
  } else {
    MercenaryBox(ctx, "");
  }
}

// 8: stored into the current mercenary (nothing without one); the window's first entry shows what the
// role now holds.
void CurrentMercenaryValues(TBodyReader& reader) {
  if (reader.AtEnd()) return;
  const uint8_t level = reader.Named("level").Byte();
  const int32_t experience = reader.Named("experience").Long();
  const int32_t qi = reader.Named("qi").Long();
  const int32_t maxQi = reader.Named("max qi").Long();
  if (qo_Role == nullptr) return;
  qo_Role->SetCurMercenaryLevel(level);
  qo_Role->SetCurMercenaryExp(experience);
  qo_Role->SetCurMercenaryQi(qi);
  qo_Role->SetCurMercenaryMaxQi(maxQi);
  if (CompanionServices != nullptr && CompanionServices->MercenaryFormPresent() &&
      CompanionServices->MercenaryListSize() >= 1) {
    CompanionServices->RefreshFirstMercenary(qo_Role->CurMercenaryLevel(), qo_Role->CurMercenaryExp(),
                                             qo_Role->CurMercenaryQi(), qo_Role->CurMercenaryMaxQi());
  }
}

// 9: 16-byte records; a kind id shows the mercenary following the person under the name (replacing an
// earlier one), 0 removes it. Persons outside the scene are passed over.
void MercenaryFollowers(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const int32_t personId = record.Named("person").Long();
    const uint16_t kindId = record.Named("kind").Word();
    const std::string name = CompanionName(record.Named("name").Bytes(kMercenaryNameRoom));
    if (qo_ManManager == nullptr) return;
    const int32_t index = qo_ManManager->IndexOfId(personId);
    if (index < 0) return;
    Tqo_Man* person = qo_ManManager->GetMan(index);
    if (person == nullptr) return;
    if (kindId != 0) {
      person->SetSecondCart(kindId, name);
    } else {
      person->RemoveSecondCart();
    }
  });
}
