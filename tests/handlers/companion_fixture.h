// The fixture of message 183's tests (mercenaries, Q-pets, pet trade, pet pack): the world with the own
// character and a known player, the ticker with colours, the boxes in the stage's journal, and the
// companion windows, the talk's end and the battle's mercenary recorded as one list of calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/companions/pet_pack.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "support/family_body.h"
#include "support/null_battle_services.h"
#include "support/null_companion_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

constexpr int32_t kCompanionOwnId = 4500;
constexpr int32_t kCompanionFriendId = 7700;
constexpr uint16_t kCompanionScene = 1001;

class CompanionRecorder : public TNullCompanionServices {
 public:
  bool MercenaryFormPresent() override { return mercenaryForm; }
  uint8_t MercenaryFormMode() override { return mercenaryMode; }
  void SetMercenaryList(const std::vector<TMercenaryEntry>& entries) override;
  size_t MercenaryListSize() override { return mercenaryList; }
  void RefreshFirstMercenary(uint16_t level, int32_t experience, int32_t qi, int32_t maxQi) override {
    calls.push_back(Format("first mercenary %u %d %d %d", level, experience, qi, maxQi));
  }
  void OpenMercenaryForm() override { calls.push_back("open mercenaries"); }
  void CloseMercenaryForm() override { calls.push_back("close mercenaries"); }
  void AttachPetToMan(Tqo_Man& person, int32_t kind, const std::string& name) override;
  void DetachPetFromMan(Tqo_Man& person) override;
  void OpenPetList() override { calls.push_back("open pet list"); }
  bool PetTradePresent() override { return tradeWindow; }
  bool PetTradeTrading() override { return trading; }
  void ClearPetTradeTrading() override {
    trading = false;
    calls.push_back("trading cleared");
  }
  void OpenPetTrade(uint8_t side, bool loadOwnPet) override {
    tradeWindow = true;
    calls.push_back(Format("open trade side %u%s", side, loadOwnPet ? " with own pet" : ""));
  }
  void SetOfferedPet(const TOfferedPet& pet) override;
  void AddPetTradeItem(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    calls.push_back(Format("trade add %u %u %u", item, secondValue, grade));
  }
  void RemovePetTradeItem(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    calls.push_back(Format("trade remove %u %u %u", item, secondValue, grade));
  }
  void SetPetTradePrice(int32_t amount) override { calls.push_back(Format("trade price %d", amount)); }
  void CompletePetTrade() override { calls.push_back("trade complete"); }
  void CancelPetTrade() override { calls.push_back("trade cancel"); }
  void ClosePetTrade() override { calls.push_back("trade close"); }
  void SetPetTradePartnerConfirmed(bool confirmed) override {
    calls.push_back(confirmed ? "partner confirmed" : "partner unconfirmed");
  }
  bool PetBankPresent() override { return petBank; }
  void CopyToOwnPet(const TPetRecord& pet) override;
  void MarkOwnPetBackpack() override { calls.push_back("backpack mark"); }
  void SetOwnPetReturnMood(uint8_t mood) override { calls.push_back(Format("return mood %u", mood)); }
  void EndOwnPetOuting() override { calls.push_back("outing ended"); }

  bool mercenaryForm = false;
  uint8_t mercenaryMode = 0;
  size_t mercenaryList = 0;
  bool tradeWindow = false;
  bool trading = false;
  bool petBank = false;
  std::vector<std::string> calls;
};

class CompanionTalkRecorder : public TNullSceneServices {
 public:
  explicit CompanionTalkRecorder(std::vector<std::string>& calls) : calls_(calls) {}
  void FinishCurrentEffect() override { calls_.push_back("talk finished"); }

 private:
  std::vector<std::string>& calls_;
};

class CompanionBattleRecorder : public TNullBattleServices {
 public:
  explicit CompanionBattleRecorder(std::vector<std::string>& calls) : calls_(calls) {}
  bool InBattle() override { return inBattle; }
  void SetMercenaryMode(uint8_t mode) override { calls_.push_back(Format("battle mercenary mode %u", mode)); }
  bool inBattle = false;

 private:
  std::vector<std::string>& calls_;
};

class CompanionTest : public WorldHandlerTest {
 public:
  void SetUp() override;
  void TearDown() override;
  // Message 183 with the body: true when its handling read to the end.
  bool Send183(const std::string& body) { return Send(183, body); }
  bool Send183(const TFamilyBody& body) { return Send(183, body.Bytes()); }
  // The recorded calls, the boxes ("box <text>") and the notices ("<colour> <text>") since the last
  // look, in that order; all emptied.
  std::vector<std::string> TakeCalls();
  std::vector<std::string> TakeBoxes();
  std::vector<std::string> TakeNotices();

  NoticeRecordingHud hud{true};
  CompanionRecorder companions;
  CompanionTalkRecorder talk{companions.calls};
  CompanionBattleRecorder battle{companions.calls};

 private:
  std::optional<ScopedGlobal<TCompanionServices>> companionScope_;
  std::optional<ScopedGlobal<TSceneServices>> sceneScope_;
  std::optional<ScopedGlobal<TBattleServices>> battleScope_;
};

// A pet record of messages 183/12 and 22: the kind, the name (a counted text), then the values with the
// given mood and sickness; the other values count up from `base`.
TFamilyBody& AddPetRecord(TFamilyBody& body, uint16_t kind, const std::string& name, uint8_t base,
                          uint8_t mood, uint8_t sickness);
