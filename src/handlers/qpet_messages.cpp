// Message 183's Q-pet sub-codes: buying, naming, the pet list, boarding, the current pet, abandoning,
// growth, care, the pets that follow persons, the current pet's status and the pet's remarks.
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "features/companions/pet_pack.h"
#include "handlers/companion_routines.h"
#include "services/companion_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr size_t kPetSlots = 5;
constexpr uint8_t kPetListOpens = 12;
constexpr int32_t kRemarkRows = 10;
constexpr int32_t kRemarksPerRow = 11;

// The remarks a pet makes while the player works, row A (0..9) of eleven cells B (0..10), row after
// row; a cell without a remark is empty.
constinit const TextTable<0, kRemarkRows * kRemarksPerRow> kQPetRemarks{
    // 0
    "在旁边安静地看着，一脸惹人疼爱的样子", "自动自发的帮忙你", "很乖巧的替你□背歇一歇",
    "很高兴的蹦蹦跳跳，吵的你无法专心", "不小心绊倒撞著了你", "在一旁用力的打滚，不知道发什么脾气",
    "在一旁发出扰人的噪音，你听的心烦意乱", "不知道什么时候爬上你的背，好重-_-\"….", "", "", "",
    // 1
    "在树上跳来跳去，竟然折下不少柴火", "很贴心的帮你把捆好的木头收好，你觉得工作的效率好多了",
    "自动自发的帮忙伐木，竟也有模有样", "一个不小心，把你捆好的柴火弄散了",
    "拼命摇著旁边的树，你的心思被打乱了", "不知道什么时候爬上你的背，好重-_-\"….", "", "", "", "", "",
    // 2
    "自动自发的帮你整理材料，效率变高了", "帮你保养了一下锯子", "把地上的木屑扫干净，你觉得很贴心",
    "把地上剩余的材料打散了，你浪费不少时间整理", "", "", "", "", "", "", "",
    // 3
    "敲了敲某个石块，没想到掉下了一块矿石O_o", "很认真的帮你寻找矿块，省了你不少力气",
    "在矿区上面跳来跳去，岩石好像产生了些裂痕", "拌了你一跤",
    "的尾巴卡在石块之间，你看了觉得哭笑不，放下手边的工作去拉他出来", "帮你整理矿铁，意外多了一颗？",
    "很认真的帮你传递工具", "乖巧的帮你拉风箱", "很好奇的盯著打铁炉看，不过却妨碍到了你",
    "在你耳边吵闹，有点没办法专心", "很淘气的往打铁炉里丢了一把泥沙，矿铁全毁了",
    // 4
    "很认真的拿著水桶帮你冷却剑身", "不知道从哪里拿来一把铁锤也帮你敲敲打打", "一头栽进炉旁的泥堆里",
    "被你开锋时兵刃的反光吓到了…", "不小心打翻了水桶", "", "", "", "", "", "",
    // 5
    "也学著你插秧、耕种", "正努力的施肥，好像很好玩的样子", "拿了顶斗笠给你带，你觉得好多了",
    "差点被你的锄头锄到，吓了一大跳", "在田里面玩耍，踩死了不少农作物…", "很鸡婆的帮你施肥，结果洒太多了….",
    "", "", "", "", "",
    // 6
    "很乖巧的帮你操作织布机", "很迅速的帮你找到线头", "在织布机底下玩耍，把他拉出来花了你不少时间",
    "很顽皮的抓著线头把玩，却打结了…", "淘气的把你的线轴藏了起来，害你差点找不到",
    "帮你整理线团，使你能够专心工作", "被你的针刺到，吓了一跳", "跟你抢著布匹，害的你都不能专心", "", "", "",
    // 7
    "帮你保养了一下钓竿", "在旁边打著水，竟打了一条鱼上来@_@", "很自动的帮你作鱼饵",
    "不小心跌进水里，花了你不少精神拉他上来", "发出嘈杂的噪音，把鱼都吓跑了", "", "", "", "", "", "",
    // 8
    "七手八脚的想要帮忙你", "在一旁帮你整理皮毛，使你可以安心工作", "在一旁发出声响干扰你工作",
    "在火炉旁睡着了", "", "", "", "", "", "", "",
    // 9
    "丢了一些奇怪的东西到灶里", "添了一些柴火到灶里", "偷尝了一下味道，顺便帮你调味",
    "不知道丢了什么东西到锅里去？", "不小心打翻了锅子", "", "", "", "", "", ""};

// The care results 17-21, 25 and 26: what follows the pet's name.
const std::string& QPetCareText(uint8_t subCode) {
  switch (subCode) {
    case 17:
      return GB("吃完食物后,一脸满足的样子");
    case 18:
      return GB("经过训练后,变得更加聪明乖巧了");
    case 19:
      return GB("收到礼物后,一脸很兴奋的样子");
    case 20:
      return GB("经过处罚后,更乖巧了,但一脸闷闷不乐的样子");
    case 21:
      return GB("经过责骂后,稍微听话了点,但看来不是很高兴");
    case 25:
      return GB("经过一番治疗后,恢复健康了");
    default:
      return GB("经过一夜的休息,精神饱满,活泼乱跳的");
  }
}

std::string CurrentQPetName() {
  const TPetRecord* pet = qo_Role != nullptr ? qo_Role->CurPet() : nullptr;
  return pet != nullptr ? pet->name : std::string();
}

// A trade is under way: the trade window exists with its trading flag set. The buy and abandon results
// then report the trade, and clear the flag.
bool QPetTrading() {
  return CompanionServices != nullptr && CompanionServices->PetTradePresent() &&
         CompanionServices->PetTradeTrading();
}

void EndQPetTrading() {
  if (CompanionServices != nullptr) CompanionServices->ClearPetTradeTrading();
}

}  // namespace

TPetValues ReadQPetValues(TBodyReader& reader, bool growthNeverNegative) {
  TPetValues values;
  values.tameness = reader.Named("tameness").Byte();
  values.growth =
      growthNeverNegative ? reader.Named("growth").NonNegativeLong() : reader.Named("growth").Long();
  values.fullness = reader.Named("fullness").Byte();
  values.fatigue = reader.Named("fatigue").Byte();
  values.learning = reader.Named("learning").Byte();
  values.strength = reader.Named("strength").Byte();
  values.stamina = reader.Named("stamina").Byte();
  values.speed = reader.Named("speed").Byte();
  values.mood = reader.Named("mood").Byte();
  values.sickness = reader.Named("sickness").Byte();
  values.growthPoints = reader.Named("growth points").Byte();
  return values;
}

void StoreQPetValues(const TPetValues& values, TPetRecord& pet) {
  pet.tameness = values.tameness;
  pet.growth = values.growth;
  pet.fullness = values.fullness;
  pet.fatigue = values.fatigue;
  pet.learning = values.learning;
  pet.strength = values.strength;
  pet.stamina = values.stamina;
  pet.speed = values.speed;
  Tqo_Role::SetPetMood(pet, values.mood);
  Tqo_Role::SetPetSickness(pet, values.sickness);
  pet.growthPoints = values.growthPoints;
}

const std::string& QPetRemarkText(int32_t a, int32_t b) {
  if (a < 0 || a >= kRemarkRows || b < 0 || b >= kRemarksPerRow) throw ERangeError();
  return kQPetRemarks[a * kRemarksPerRow + b];
}

// 10: a bought pet takes the first free slot and becomes the current pet; the money is the server's.
void QPetBought(TBodyReader& reader) {
  reader.Skip(1);
  const uint8_t result = reader.Named("result").Byte();
  const int32_t money = reader.Named("money").Long();
  const bool trading = QPetTrading();
  if (result == 1) {
    if (qo_Role != nullptr) {
      for (size_t slot = 0; slot < kPetSlots; ++slot) {
        if (qo_Role->Pets[slot].inUse != 0) continue;
        qo_Role->Pets[slot].inUse = 1;
        qo_Role->CurrentPet = static_cast<uint8_t>(slot + 1);
        break;
      }
    }
    SetCompanionOwnMoney(money);
    PostTicker(trading ? GB("完成Q宝交易!") : GB("购买Q宝成功!"), 2);
  } else if (result == 2) {
    SetCompanionOwnMoney(money);
    PostTicker(trading ? GB("Q宝交易失败!") : GB("购买Q宝失败!"), 1);
  } else {
    PostTicker("", 0);
    return;
  }
  if (trading) EndQPetTrading();
}

// 11: the current pet (and the pet that follows the own person) takes the new name.
void QPetRenamed(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) {
    const std::string name = CompanionName(reader.Named("name").Bytes(10));
    if (qo_Role != nullptr) qo_Role->SetCurPetName(name);
    PostTicker(GB("更改Q宝名称成功!"), 0);
  } else if (result == 2) {
    PostTicker(GB("更改Q宝名称失败!"), 0);
  } else {
    PostTicker("", 0);
  }
}

// 12 and 22: record i fills slot i; a list that ends before its count leaves the rest unread, a sixth
// record ends the message. 12 then shows the pet list window.
void QPetList(TBodyReader& reader, uint8_t subCode) {
  const uint8_t count = reader.Named("count").Byte();
  if (count == 0) return;
  for (uint8_t i = 0; i < count && !reader.AtEnd(); ++i) {
    if (i >= kPetSlots) throw ERangeError();
    reader.Skip(1);
    const uint16_t kind = reader.Named("kind").Word();
    TPetRecord pet;
    // A mood above 100 and a sickness other than 0 and 1 keep what the slot had.
    if (qo_Role != nullptr) {
      pet.emotion = qo_Role->Pets[i].emotion;
      pet.sickness = qo_Role->Pets[i].sickness;
    }
    pet.name = CompanionName(reader.Named("name").ShortText());
    StoreQPetValues(ReadQPetValues(reader, true), pet);
    pet.boardingTime = reader.Named("boarding time").Long();
    pet.skillExperience = reader.Named("skill experience").NonNegativeLong();
    for (int32_t& value : pet.skillValues) value = reader.Named("skill value").NonNegativeLong();
    pet.inUse = 1;
    if (qo_Role != nullptr) {
      pet.money = qo_Role->Pets[i].money;
      qo_Role->Pets[i] = std::move(pet);
      qo_Role->PetKinds[i] = kind;
    }
  }
  if (subCode == kPetListOpens && CompanionServices != nullptr) CompanionServices->OpenPetList();
}

// 13: a pet left in boarding leaves no current pet; the talk that asked ends.
void QPetBoarded(THandlerContext& ctx, TBodyReader& reader) {
  if (reader.AtEnd()) return;
  const uint8_t result = reader.Byte();
  if (result == 1) {
    ctx.stage.ShowMessage(GB("寄养Q宝成功!"), nullptr);
    if (qo_Role != nullptr) qo_Role->CurrentPet = 0;
  } else if (result == 2) {
    ctx.stage.ShowMessage(GB("寄养Q宝失败!"), nullptr);
  } else {
    ctx.stage.ShowMessage("", nullptr);
  }
  FinishCompanionTalk();
}

// 14: the slot's pet follows the own person, which copies every value of it.
void CurrentQPet(TBodyReader& reader) {
  if (reader.AtEnd() || qo_Role == nullptr) return;
  qo_Role->CurrentPet = reader.Byte();
  const TPetRecord* pet = qo_Role->CurPet();
  if (pet == nullptr) return;
  if (Tqo_Man* own = OwnPersonOrNull(); own != nullptr && CompanionServices != nullptr)
    CompanionServices->AttachPetToMan(*own, qo_Role->PetKinds[qo_Role->CurrentPet - 1u], pet->name);
  qo_Role->CopyCurPetToFollower();
}

// 15: the abandoned pet's slot is removed with its pack.
void QPetAbandoned(THandlerContext& ctx, TBodyReader& reader) {
  if (reader.AtEnd()) return;
  const uint8_t result = reader.Byte();
  const bool trading = QPetTrading();
  if (result == 1) {
    if (qo_Role != nullptr) {
      qo_Role->RemovePet(0);
      qo_Role->CurrentPet = 0;
    }
    ClearPetPack(PetPack);
    ctx.stage.ShowMessage(trading ? GB("完成Q宝交易!") : GB("抛弃Q宝成功!"), nullptr);
  } else if (result == 2) {
    ctx.stage.ShowMessage(trading ? GB("Q宝交易失败!") : GB("抛弃Q宝失败!"), nullptr);
  } else {
    return;
  }
  if (trading) EndQPetTrading();
}

// 16: (code, value) pairs: 1 learning, 2 strength, 3 stamina, 4 speed; other codes are passed over.
void QPetGrowth(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  ReadRecordsUntilEmpty(reader, [](TBodyReader& pair) {
    const uint8_t code = pair.Named("code").Byte();
    const uint8_t value = pair.Named("value").Byte();
    if (qo_Role == nullptr || code < 1 || code > 4) return;
    qo_Role->ChangeCurPet([&](TPetRecord& pet) {
      uint8_t* const attributes[] = {&pet.learning, &pet.strength, &pet.stamina, &pet.speed};
      *attributes[code - 1] = value;
    });
  });
  if (result == 2) ctx.stage.ShowMessage(GB("Q宝成长失败!"), nullptr);
}

void QPetCared(TBodyReader& reader, uint8_t subCode) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) {
    PostTicker(CurrentQPetName() + QPetCareText(subCode), 2);
  } else {
    PostTicker("", 0);
  }
}

// 23: a pet of the kind follows the person (kind 0: none does).
void PersonQPet(TBodyReader& reader) {
  const int32_t personId = reader.Named("person").Long();
  const uint16_t kind = reader.Named("kind").Word();
  const std::string name = reader.Rest();
  if (qo_ManManager == nullptr || CompanionServices == nullptr) return;
  const int32_t index = qo_ManManager->IndexOfId(personId);
  Tqo_Man* person = index >= 0 ? qo_ManManager->GetMan(index) : nullptr;
  if (person == nullptr) return;
  if (kind == 0) {
    CompanionServices->DetachPetFromMan(*person);
  } else {
    CompanionServices->AttachPetToMan(*person, kind, name);
  }
}

// 24: every value into the current pet (nothing without one), and so into the pet that follows.
void CurrentQPetStatus(TBodyReader& reader) {
  if (reader.AtEnd()) return;
  const TPetValues values = ReadQPetValues(reader, false);
  TPetRecord status;
  const uint16_t kind = reader.Named("kind").Word();
  status.skillExperience = reader.Named("skill experience").Long();
  for (int32_t& value : status.skillValues) value = reader.Named("skill value").Long();
  const std::string name = CompanionName(reader.Rest());
  if (qo_Role == nullptr || qo_Role->CurPet() == nullptr) return;
  qo_Role->PetKinds[qo_Role->CurrentPet - 1u] = kind;
  qo_Role->ChangeCurPet([&](TPetRecord& pet) {
    StoreQPetValues(values, pet);
    pet.name = name;
    pet.skillExperience = status.skillExperience;
    pet.skillValues = status.skillValues;
  });
}

// 32: the current pet's name and its remark; values outside the table show nothing.
void QPetRemark(TBodyReader& reader) {
  const uint8_t a = reader.Named("row").Byte();
  const uint8_t b = reader.Named("remark").Byte();
  if (a >= kRemarkRows || b >= kRemarksPerRow) return;
  PostTicker(CurrentQPetName() + QPetRemarkText(a, b), 0);
}
