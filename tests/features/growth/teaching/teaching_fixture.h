// The world the teaching windows' tests share: the own character with its basic and learnt arts, its
// school, a small catalogue (arts of chosen strength, teaching class and basic kind), the window
// manager and the number question, and the teaching state reset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "support/art_table_writers.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

// Catalogue arts of the fixture: id, name, strength at level 100, teaching class, first basic kind byte.
struct TeachFixtureArt {
  int32_t id;
  const char* name;
  float strength;
  uint8_t teachClass;
  uint8_t kind;
};

// The catalogue of the teaching tests: plain arts of strength 10 (1201, 1311), 28 (1401), 33 (1402), 35
// (1403), 25 (1404), 25.5 (1405), 40 (1406), 60 (1501); teaching class 2 (1601); the barred 2709; a special
// move of strength 10 (1005); the basic kinds 3 (most), 6 (1403), none (1311), 20 (1404, 1406). The own
// self-made arts 12001 "Cloud" and 12002 "Mist" are added at set-up.
const std::vector<TeachFixtureArt>& TeachFixtureArts();

class TeachingWorldTest : public WorldHandlerTest {
 public:
  void SetUp() override;
  void TearDown() override;
  static void ResetTeachState();
  // The own player's school id (0: none).
  void SetSchool(uint16_t id);
  // Learnt art i of the own role.
  void Learn(int32_t index, uint16_t artId, uint16_t level);
  // Sent messages since the last call, as " | "-joined hex.
  std::string Sent();

  NoticeRecordingHud hud{true};
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  Tqo_CommandForm commands;
  TVO_KFManager catalogue;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};

  TeachingWorldTest();
};
