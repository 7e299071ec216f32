// The world and panel the team battle tests put under message 252: recorders of what the handler asks
// (notices, hidden NPCs, battle starts, shop calls, weather, panel calls) with a settable own person,
// map and player directory, and a fixture that installs them with an empty hero table.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/fight_state.h"
#include "battle/teambattle/panel_hooks.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_message.h"
#include "battle/teambattle/team_battle_world.h"
#include "support/battle_field_fixture.h"
#include "support/battle_team_bodies.h"
#include "support/null_panel_hooks.h"
#include "support/null_team_battle_world.h"
#include "support/scoped_global.h"

// The own person's id by default. Tests put it in a body to reach what is done for the own hero
// alone, and use another id to show that it is not done.
inline constexpr int32_t kTeamOwnId = 5001;

// The public fields work in two directions: ownId, map, gm, players and scenePersons are set by a
// test and answer the handler, while the vectors and heroChosen hold what the handler asked for.
// Calls not overridden here fall to the null world.
class RecordingTeamWorld : public TNullTeamBattleWorld {
 public:
  int32_t OwnPersonId() override { return ownId; }
  int32_t OwnMapNumber() override { return map; }
  // An id missing from the map gives nullopt, which is distinct from a player whose name is empty.
  std::optional<std::string> PlayerName(int32_t id) override {
    const auto it = players.find(id);
    return it == players.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  // Text and colour are pushed together, so notices[i] and colours[i] belong to the same notice.
  void PostTicker(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    colours.push_back(colour);
  }
  void HideSceneNpcOfKind(int32_t kind) override { hiddenNpcKinds.push_back(kind); }
  bool GmMode() override { return gm; }
  // The body comes by reference but is stored as a copy, so later changes to it do not alter the
  // record.
  void StartBattle(std::string& body) override { starts.push_back(body); }
  void OpenShop(uint8_t kind) override { shops.push_back(kind); }
  void ShopItemAdded(uint16_t item, uint8_t count) override { shopAdded.emplace_back(item, count); }
  void ShopItemRemoved(uint16_t item, uint8_t count) override { shopRemoved.emplace_back(item, count); }
  void StartBattleWeather(uint8_t kind, uint8_t intensity, bool second) override {
    // Packs the three arguments into one number to compare: kind 2, intensity 3 and second set
    // give 2 * 100 + 3 * 10 + 1 = 231. The digits stay apart as long as the intensity is below 10.
    weather.push_back(kind * 100 + intensity * 10 + (second ? 1 : 0));
  }
  void PlaySound(const std::string& name) override { sounds.push_back(name); }
  void SetOwnHeroChosen(bool chosen) override { heroChosen = chosen; }
  // A person not in scenePersons has slot -1, since 0 could be a real slot; the body model of such
  // a person is 0.
  int32_t ScenePersonSlot(int32_t id) override {
    const auto it = scenePersons.find(id);
    return it == scenePersons.end() ? -1 : it->second.first;
  }
  uint8_t BodyModel(int32_t id) override {
    const auto it = scenePersons.find(id);
    return it == scenePersons.end() ? 0 : it->second.second;
  }

  int32_t ownId = kTeamOwnId;
  int32_t map = 17001;
  bool gm = false;
  bool heroChosen = false;
  std::map<int32_t, std::string> players;
  std::map<int32_t, std::pair<int32_t, uint8_t>> scenePersons;  // id: slot in the scene, body model
  std::vector<std::string> notices, starts, sounds;
  std::vector<int32_t> colours, hiddenNpcKinds, weather;
  std::vector<uint8_t> shops;
  std::vector<std::pair<uint16_t, uint8_t>> shopAdded, shopRemoved;
};

// Actions go as text into the one list calls, so a test can check their order and that nothing
// else was called. The plain setters leave no entry there and show only in displayed, own and
// mode.
class RecordingTeamPanel : public TNullTeamBattlePanelHooks {
 public:
  bool Exists() override { return true; }
  uint8_t DisplayedHero() override { return displayed; }
  void SetDisplayedHero(uint8_t record) override { displayed = record; }
  uint8_t OwnHero() override { return own; }
  void SetOwnHero(uint8_t record) override { own = record; }
  uint8_t CommandMode() override { return mode; }
  void SetCommandMode(uint8_t m) override { mode = m; }
  void LoadHeroSkills() override { calls.push_back("skills"); }
  void LoadSkillLevel(uint8_t skill, uint8_t level) override {
    calls.push_back("level " + std::to_string(skill) + "/" + std::to_string(level));
  }
  std::optional<int32_t> ActiveSkillOfSlot(uint8_t slot) override {
    // Slot 2 is the one slot with an active skill, so a test can compare it with slots that give
    // none.
    if (slot == 2) return 4081;
    return std::nullopt;
  }
  void NoteSkillUsed(int32_t skill) override { calls.push_back("used " + std::to_string(skill)); }
  void RebuildStateIcons(uint8_t record) override { calls.push_back("icons " + std::to_string(record)); }
  void ClearStateIcons() override { calls.push_back("clear icons"); }
  // Hands out the panel's own array, so what the handler writes through the pointer is what the
  // test reads in markers.
  TTeamMemberMarkers* MemberMarkers() override { return &markers; }
  void PlaceMemberMarker(int32_t member) override { calls.push_back("place " + std::to_string(member)); }
  void ShowBuildingDamage(int32_t npc, int32_t hp, int32_t building) override {
    calls.push_back("building " + std::to_string(npc) + "/" + std::to_string(hp) + "/" +
                    std::to_string(building));
  }

  uint8_t displayed = 0, own = 0, mode = 2;
  TTeamMemberMarkers markers{};
  std::vector<std::string> calls;
};

// The world is installed for every test, the panel only when WithPanel is called, so a test
// without that call runs the handler with no panel set.
class TeamBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearTeamBattleHeroes();
    SetTeamBattleWorld(&world_);
  }
  void TearDown() override {
    // The globals hold plain pointers to members of this fixture and must be cleared before those
    // members are destroyed.
    SetTeamBattleWorld(nullptr);
    SetTeamBattlePanel(nullptr);
    ClearTeamBattleHeroes();
  }
  void Send(const TFamilyBody& body) { Send(body.Bytes()); }
  // Taken by value, so the handler works on a copy and the caller's body stays as it was.
  // Exceptions pass through to the test.
  void Send(std::string body) { HandleTeamBattleMessage(body); }
  void WithPanel() { SetTeamBattlePanel(&panel_); }

  RecordingTeamWorld world_;
  RecordingTeamPanel panel_;
};

// A battle of kind 19 on an open field of rows and columns 0..100 with screen points.
class TeamBattleFightTest : public TeamBattleTest {
 protected:
  // The base goes first, with its empty hero table and world. The fight is given its kind and
  // field before QM_Fight points at it, so no code sees it half built.
  void SetUp() override {
    TeamBattleTest::SetUp();
    fight_ = std::make_unique<TQM_Fight>();
    fight_->WarKind = 19;
    LayBattleField(*fight_, 100);
    current_ = std::make_unique<ScopedGlobal<TQM_Fight>>(QM_Fight, fight_.get());
  }
  void TearDown() override {
    // QM_Fight must stop pointing at the fight before the fight is freed, so these two resets
    // cannot change places.
    current_.reset();
    fight_.reset();
    TeamBattleTest::TearDown();
  }
  // Heroes (id, kind, team, column, row, HP) listed and started with mode 2.
  struct Hero {
    int32_t id;
    uint8_t kind, team;
    uint16_t column, row;
    int32_t hp;
  };
  // Sends two messages in the order the handler needs: the list gives the ids their records, then
  // the start brings the blocks for those ids. The kind goes into both, so the two agree. What
  // Hero does not name is fixed, such as level 1 and sight 8.
  void Start(const std::vector<Hero>& heroes) {
    std::vector<std::pair<int32_t, uint8_t>> list;
    std::vector<TTeamHeroEntry> entries;
    for (const Hero& h : heroes) {
      list.emplace_back(h.id, h.kind);
      entries.push_back({.id = h.id,
                         .a = {.level = 1, .heroKind = h.kind, .team = h.team, .sight = 8},
                         .b = {h.hp, 100, 50, 50},
                         .c = {h.column, h.row}});
    }
    Send(TeamListBody(1, list));
    Send(TeamStartBody(2, entries));
  }
  // Looks through CampOne alone and gives null when the id is not there. An unused slot does not
  // count even if its Id matches. The pointer leads into fight_ and is good until TearDown.
  Human* Player(int32_t id) {
    for (Human& h : fight_->CampOne)
      if (h.InUse && h.Id == id) return &h;
    return nullptr;
  }
  uint16_t Weight(int32_t column, int32_t row, uint8_t team) const {
    // CellAt takes the row first, the reverse of this helper's own column, row order.
    return fight_->CellAt(row, column).SideWeight[team];
  }

  // Declared before current_, so that on destruction, which runs in reverse, the fight still goes
  // last.
  std::unique_ptr<TQM_Fight> fight_;
  std::unique_ptr<ScopedGlobal<TQM_Fight>> current_;
};
