// A battle state on the fake clock for the tick, step and movement tests: surroundings that the test
// sets, a recorder of the client battle codes asked for, and one of the ticker notices.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/random_numbers.h"
#include "platform/clock.h"
#include "services/hud_services.h"
#include "support/null_fight_surroundings.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"

class TickTestSurroundings : public TNullFightSurroundings {
 public:
  bool LinkConnected() override { return connected; }
  int32_t OwnPersonId() override { return ownPersonId; }
  bool OwnBoostOn() override { return boost; }
  void QueueMessage(const std::string& bytes) override { queued.push_back(bytes); }
  void QueueControlPanel(bool show) override { panel.push_back(show); }
  std::string StoryLineText(int32_t textId) override { return lines.count(textId) ? lines[textId] : ""; }
  int32_t OwnLife() override { return life; }
  int32_t OwnInnerForce() override { return innerForce; }
  int16_t OwnStatusValue(int32_t slot) override { return slot == 10 ? confusion : 0; }
  int32_t OwnCarriedSlots() override { return carriedSlots; }
  int32_t OwnLoad() override { return load; }
  int32_t OwnMaxLoad() override { return maxLoad; }
  int32_t ItemWeight(uint16_t /*itemId*/) override { return weight; }
  bool OwnHeroHasEmptyItemSlot() override { return heroSlotFree; }
  std::optional<RoleListEntry> SceneRoleListEntry(int32_t personId) override {
    auto it = roleList.find(personId);
    return it == roleList.end() ? std::nullopt : std::optional<RoleListEntry>(it->second);
  }

  bool connected = true, boost = false, heroSlotFree = false;
  int32_t ownPersonId = 0, life = 0, innerForce = 0, carriedSlots = 0, load = 0, maxLoad = 0, weight = 0;
  int16_t confusion = 0;
  std::map<int32_t, std::string> lines;
  std::map<int32_t, RoleListEntry> roleList;
  std::vector<std::string> queued;
  std::vector<bool> panel;
};

// Records the codes the battle asks the sender for and sends nothing.
class TickTestSendRecorder : public BattleMessageSource {
 public:
  std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t variant, int32_t value) override {
    sent.emplace_back(code, variant, value);
    return std::nullopt;
  }
  int32_t WarKind() const override { return 0; }
  int32_t BattleId() const override { return 0; }
  uint32_t BattleMaskValue() const override { return 0; }
  std::vector<std::tuple<uint8_t, uint8_t, int32_t>> sent;
};

class TickTestNotices : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class BattleTickFixture : public ::testing::Test {
 protected:
  BattleTickFixture() {
    SetClockSource(&clock);
    fight = std::make_unique<TQM_Fight>();
    sendSource = std::make_unique<ScopedGlobal<BattleMessageSource>>(BattleSendSource, &sends);
  }
  ~BattleTickFixture() override {
    sendSource.reset();
    fight.reset();
    RandSeed = savedSeed;
    SetClockSource(nullptr);
  }

  // The first record of both camps emptied, their gauge timers and the animation clock restarted and
  // the recorded sends and notices forgotten: the next case of a table starts afresh.
  void NextCase() {
    fight->CampOne[0] = Human{};
    fight->CampTwo[0] = Human{};
    fight->OwnGaugeTimer->Restart();
    fight->CampTwoGaugeTimers[0].Restart();
    fight->AnimTimer->Restart();
    sends.sent.clear();
    hud.notices.clear();
  }

  // A fighter in use standing at rest on cell (y, x) of a small grid whose cell points the test sets.
  Human& Stand(int32_t camp, int32_t index, uint8_t y, uint8_t x, uint8_t side) {
    Human& h = (camp == 1 ? fight->CampOne : fight->CampTwo)[static_cast<size_t>(index)];
    h = Human{};
    h.InUse = 1;
    h.Placed = 1;
    h.CellY = y;
    h.CellX = x;
    h.Side = side;
    h.TargetIndex = -1;
    h.PartnerSlot = -1;
    h.OwnerSlot = -1;
    RecountCamps(*fight);
    CollectFighters(*fight);
    return h;
  }

  FakeClock clock;
  TickTestSurroundings around;
  ScopedGlobal<TFightSurroundings> scopedAround{FightSurroundings, &around};
  TickTestNotices hud;
  ScopedGlobal<THudServices> scopedHud{HudServices, &hud};
  TickTestSendRecorder sends;
  uint32_t savedSeed = RandSeed;
  std::unique_ptr<TQM_Fight> fight;
  std::unique_ptr<ScopedGlobal<BattleMessageSource>> sendSource;
};
