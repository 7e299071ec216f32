// The escort agency's and the post office's tests: a loaded item table with priced goods, the own character
// with bags filled slot by slot, the window manager, the shared number input, a recorded conversation
// window and the commerce service of the running client. Handles and windows go with each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/escort_windows.h"
#include "features/commerce/post_office_form.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "services/talk_services.h"
#include "support/catalogue_test.h"
#include "support/item_file_writer.h"
#include "support/null_talk_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

inline constexpr uint16_t kEscortSword = 100;     // price 1000: a fee of 100 a piece
inline constexpr uint16_t kEscortJade = 101;      // price 3999: 199 a piece
inline constexpr uint16_t kEscortBound = 102;     // transfer class 9: never consigned
inline constexpr uint16_t kEscortCheap = 103;     // price -5: the least fee, 100
inline constexpr uint16_t kEscortParcel = 47001;  // an agency job item
inline constexpr uint16_t kEscortLetter = 47162;  // a post job item

// The conversation window: what was set, and the answer callback of the last Show.
class EscortTalk : public TNullTalkFormServices {
 public:
  void Clear() override { calls.push_back("clear"); }
  void SetSpeaker(int32_t npc) override { calls.push_back(Format("speaker %d", npc)); }
  void SetPrompt(const std::string& text) override { calls.push_back("prompt " + text); }
  void SetSpeech(const std::string& text) override {
    speech = text;
    calls.push_back("speech " + text);
  }
  void SetAnswers(const std::vector<std::string>& texts) override { answers = texts; }
  void ShowWithCallback(TTalkAnswerEvent event) override {
    shown = true;
    answer = std::move(event);
  }
  bool Visible() override { return shown; }
  void Hide() override {
    shown = false;
    ++hidden;
  }
  std::vector<std::string> calls;
  std::vector<std::string> answers;
  std::string speech;
  TTalkAnswerEvent answer;
  bool shown = false;
  int32_t hidden = 0;
};

class EscortTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    std::vector<ItemDefinition> records;
    const auto add = [&records](uint16_t id, uint8_t transferClass, int32_t price) {
      ItemDefinition record = MakeItemDefinition(id, Format("item%u", id));
      record.ItemKind = 1;
      record.MaxUses = 30;
      record.TransferClass = transferClass;
      record.Price = price;
      records.push_back(record);
    };
    add(kEscortSword, 0, 1000);
    add(kEscortJade, 0, 3999);
    add(kEscortBound, 9, 1000);
    add(kEscortCheap, 0, -5);
    keptRoot = ResourceRoot;
    ResourceRoot = dir.Path();
    dir.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(1, "zero")) + ScrambledItemRecords(records));
    ASSERT_EQ(LoadItemTable(), "");
    role.Money = 100000;
    // The number input shows only as a registered window.
    manager.AddWindow(&input);
  }
  void TearDown() override {
    FreeBodyGaurdHandle();
    FreePostOfficeHandle();
    CloseBodyGaurdWindows();
    if (Dox_TextInputForm != nullptr) Dox_TextInputForm->CloseAndFree();
    manager.FlushQueues();
    manager.RemoveWindow(&input);
    ClearItemTable();
    ResourceRoot = keptRoot;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The slot filled (present, normal state); the bag's length covers it.
  void Put(int32_t bag, int32_t slot, uint16_t item, uint16_t secondValue = 0, uint8_t grade = 1) {
    role.BagAt(bag)[static_cast<size_t>(slot)] = BagSlot{item, secondValue, grade, 1, 0, 0};
    int32_t& length = role.BagLength[static_cast<size_t>(bag - 1)];
    length = std::max(length, slot + 1);
  }
  std::vector<std::string> Notices() { return std::exchange(hud.texts, std::vector<std::string>{}); }
  // The screen point inside the text of a drawn line of the list.
  static std::pair<int32_t, int32_t> LinePoint(const TVO_BodyGaurdListBox& list, int32_t line) {
    const TPoint at = list.ScreenPosition();
    return {at.X + TVO_BodyGaurdListBox::kTextIndent + 1,
            at.Y + TVO_BodyGaurdListBox::kLinesTop + (line - list.firstLine) * list.lineHeight + 1};
  }
  static void Click(TVO_BodyGaurdListBox& list, int32_t line, TShiftState shift = 0) {
    const auto [x, y] = LinePoint(list, line);
    list.MouseDown(shift, x, y);
  }
  static void RightClick(TVO_BodyGaurdListBox& list, int32_t line) {
    const auto [x, y] = LinePoint(list, line);
    list.RightMouseDown(0, x, y);
  }
  static std::vector<int32_t> SelectedLines(const TVO_BodyGaurdListBox& list) {
    std::vector<int32_t> selected;
    for (int32_t i = 0; i < TVO_BodyGaurdListBox::kSelectableLines; ++i)
      if (list.Selected(i)) selected.push_back(i);
    return selected;
  }

  ScratchDir dir;
  std::string keptRoot;
  Tqo_Role role;
  TickerNotices hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  EscortTalk talk;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<TTalkFormServices> talkScope{TalkFormServices, &talk};
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &CommerceLive()};
};
