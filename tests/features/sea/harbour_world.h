// The world of the shipyard and harbour window tests: the own character (4321) in a harbour scene, the
// window manager, the shared text input and OK/Cancel boxes, the command window, the ticker, the sea
// service, the ship part table and an item table naming the shipyard's materials.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "features/lists/list_window_live.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "services/sea_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class HarbourWorldTest : public WorldHandlerTest {
 public:
  void SetUp() override;
  void TearDown() override;
  // The messages sent since the last call, each in hex, separated by " | ".
  std::string Sent();
  // The ticker notices since the last call, each followed by "|".
  std::string Notices() { return hud.TakeNotices(); }
  void Flush() { manager.FlushQueues(); }
  // The own character's money and its level in life skill 1..11.
  void SetMoney(uint32_t money);
  void SetSkill(int32_t skill, uint8_t level);
  // `count` pieces of the item in the own bags.
  void GiveItems(uint16_t item, int32_t count);
  // The shared text input answered: OK with the text, or Cancel.
  void AnswerText(const std::string& text);
  void CancelText();

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  Tqo_CommandForm command;
  TListWindowLive lists;

 private:
  std::optional<ScopedGlobal<Tqo_MenuHandler>> managerScope_;
  std::optional<ScopedGlobal<Tqo_TextInputForm>> inputScope_;
  std::optional<ScopedGlobal<Tqo_CommandForm>> commandScope_;
  std::optional<ScopedGlobal<TSeaServices>> seaScope_;
  std::optional<ScopedGlobal<TListWindowServices>> listsScope_;
  std::string keptRoot_;
};
