// The faction rules and punishments window: the split before the "n." prefix, the block read from short
// bodies and overlong length bytes, only changed rules sent (161/2), the punishment checks in their order
// with the editor they point at, unticked conditions sent (161/4) before the ticked ones (161/3), the
// kind pop-up and the minutes, the shared rule editor, and the member's view with its paging.
#include "features/organisations/faction_rule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/language.h"
#include "hud/standard_dialogs.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/memo_editors.h"
#include "ui/window_manager.h"

namespace {

// Builds text of two-byte characters, so 50 pairs are 100 bytes and a cut at an odd byte would
// split one of them.
std::string WideRule(size_t pairs) {
  std::string text;
  for (size_t i = 0; i < pairs; ++i) text += GB("规");
  return text;
}

TEST(FactionRuleSplit, SplitsBeforeThePrefixAndLineTwoTakesTheRest) {
  struct Case {
    std::string name;
    std::string text;
    size_t line1;
    size_t line2;
  };
  const std::vector<Case> cases = {
      {"49 bytes stay whole", std::string(49, 'a'), 49, 0},
      {"100 single bytes", std::string(100, 'a'), 49, 51},
      {"100 bytes of pairs", WideRule(50), 50, 50},
      {"a pair at bytes 49-50", std::string(48, 'a') + WideRule(10), 50, 18},
  };
  for (const Case& c : cases) {
    const TRuleLines lines = SplitFactionRuleText(c.text);
    EXPECT_EQ(lines.line1.size(), c.line1) << c.name;
    EXPECT_EQ(lines.line2.size(), c.line2) << c.name;
    EXPECT_EQ(lines.line1 + lines.line2, c.text) << c.name;
  }
  // Received rules: split first, then numbered; line 1 of rule 12 holds "12." and 49 bytes.
  const TRuleLines numbered = FactionRuleLines(12, std::string(60, 'b'));
  EXPECT_EQ(numbered.line1, "12." + std::string(49, 'b'));
  EXPECT_EQ(numbered.line2, std::string(11, 'b'));
}

// A 1570-byte rule block with the given rules and punishments.
struct BlockWriter {
  // Value-initialised, so rules and punishments a test does not set go out as zeros: empty and
  // unticked.
  TFactionRuleBlock block{};
  BlockWriter& Rule(int32_t n, const std::string& text) {
    block.rules[n - 1].assign(text);
    return *this;
  }
  // Conditions are numbered from 1. The leading 1 in the setting is its "on" flag, which the
  // window shows as a tick.
  BlockWriter& Punish(int32_t c, int32_t lower, int32_t upper, uint8_t kind, uint8_t minutes) {
    block.punishments[c - 1] = TPunishSetting{1, lower, upper, kind, minutes};
    return *this;
  }
  // Copies the struct's memory as it stands, so the struct must have exactly the layout of the
  // message, without padding.
  std::string Bytes() const { return std::string(reinterpret_cast<const char*>(&block), sizeof(block)); }
};

// One entry of the 161/3 message: the condition number, then the same 11-byte setting as in the
// block, 12 bytes in all.
std::string Setting(uint8_t condition, int32_t lower, int32_t upper, uint8_t kind, uint8_t minutes) {
  const TPunishSetting setting{1, lower, upper, kind, minutes};
  return std::string(1, static_cast<char>(condition)) +
         std::string(reinterpret_cast<const char*>(&setting), sizeof(setting));
}

// Fixture for both views of the rule window. Notices are collected as texts, and the number input
// is a real form behind its global, for the question about minutes.
class FactionRuleTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  // Deletes the window directly, whatever state the test left it in; deleting a null pointer does
  // nothing. The flush follows while the manager is still installed.
  void TearDown() override {
    delete Dox_FactionRule;
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Mode 1 is the leader's window and mode 2 the member's. Opening again in mode 1 loads the new
  // body into the same window, so tests may call this repeatedly without closing.
  TDox_FactionRule& Open(int32_t mode, const std::string& body) {
    OpenFactionRuleWindow(mode, body);
    EXPECT_NE(Dox_FactionRule, nullptr);
    return *Dox_FactionRule;
  }
  // All five conditions on, with kinds and minutes, and valid bounds.
  static BlockWriter AllPunished() {
    // Conditions 2 and 3 have bounds 0 to 0 and still pass the checks: the rule that left must be
    // below right does not touch them. Only kinds 2 and 3 are used because kind 1 counts as no
    // choice.
    return BlockWriter()
        .Punish(1, 10, 200, 2, 30)
        .Punish(2, 0, 0, 3, 5)
        .Punish(3, 0, 0, 2, 6)
        .Punish(4, 100, 5000, 3, 7)
        .Punish(5, -500, 500, 2, 8);
  }

  Tqo_MenuHandler manager;
  TickerNotices notices;
  Tqo_TextInputForm numberInput;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &numberInput};
};

TEST_F(FactionRuleTest, ShortBodiesAndOverlongRulesAreReadWithinTheBlock) {
  TDox_FactionRule& window = Open(1, std::string());
  EXPECT_EQ(manager.modalWindow, &window);
  EXPECT_EQ(window.lines[0].line1, "1.");
  EXPECT_EQ(window.lines[14].line1, "15.");
  // The "1." in front does not count as text: a rule that shows only its number is empty.
  EXPECT_TRUE(window.RuleIsEmpty(1));
  EXPECT_FALSE(window.ticked[0]);
  EXPECT_EQ(window.lowerEditors[0]->Text(), "0");
  // A rule whose length byte says 200 keeps its 100 bytes; a body cut inside the punishments zero-fills.
  std::string body = BlockWriter().Rule(3, std::string(100, 'r')).Punish(1, 3, 9, 2, 4).Bytes();
  // Each rule is a length byte and 100 bytes of text, so offset 202 is the length byte of rule 3.
  body[101 * 2] = static_cast<char>(200);
  // Keeps the 1515 bytes of rules, the whole first punishment (11) and 3 bytes of the second.
  OpenFactionRuleWindow(1, body.substr(0, 1515 + 11 + 3));
  EXPECT_EQ(Dox_FactionRule, &window);
  EXPECT_EQ(window.CurrentRuleText(3), std::string(100, 'r'));
  EXPECT_TRUE(window.ticked[0]);
  EXPECT_EQ(window.lowerEditors[0]->Text(), "3");
  EXPECT_EQ(window.upperEditors[0]->Text(), "9");
  EXPECT_FALSE(window.ticked[1]);
}

TEST_F(FactionRuleTest, OnlyChangedRulesAreSent) {
  TDox_FactionRule& window =
      Open(1, BlockWriter().Rule(1, std::string(100, 'a')).Rule(2, WideRule(40)).Bytes());
  window.ShowRules();
  // Showing the rules splits and numbers them for display, and that alone must not make them
  // differ from the block.
  window.Confirm();
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(notices.texts.empty());
  // The shared editor opens with its picture, joined lines and no modality to give back.
  window.EditRule(2);
  ASSERT_NE(window.editor, nullptr);
  EXPECT_EQ(window.editor->pictureFlag, 1);
  EXPECT_EQ(window.editor->memo->lines.size(), 3u);
  window.editor->OkClick();
  EXPECT_NE(manager.modalWindow, &window);
  window.EditRule(3);
  window.editor->memo->lines = {"new"};
  window.editor->OkClick();
  // The text came back without a number, so the window puts "3." in front again.
  EXPECT_EQ(window.lines[2].line1, "3.new");
  window.AnswerRuleEdit(true, "12." + std::string(60, 'z'));
  EXPECT_EQ(window.lines[11].line1, "12." + std::string(46, 'z'));
  window.Confirm();
  // After the message code each changed rule is its number, its length and its text without the
  // "n." prefix: 03 03 "new", then 0C 3C with 60 z's.
  EXPECT_EQ(Sent(),
            std::vector<std::string>{HexBytes("A1 02 03 03") + "new" + "\x0C\x3C" + std::string(60, 'z')});
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("修定成功")});
  // Cancel brings the block's rules back.
  window.Revert();
  // Rule 3 was empty in the received block, so it returns to its bare number even though "new" has
  // been sent.
  EXPECT_EQ(window.lines[2].line1, "3.");
}

TEST_F(FactionRuleTest, UntickedConditionsGoFirstThenTheTickedSettings) {
  TDox_FactionRule& window = Open(1, AllPunished().Bytes());
  window.ShowPunishments();
  // Unticking condition 2 by its check box clears it.
  window.MouseDown(0, window.left + 95, window.top + 205);
  EXPECT_FALSE(window.ticked[1]);
  EXPECT_EQ(window.kinds[1], 0);
  window.lowerEditors[0]->SetText("20");
  window.Confirm();
  // The unticked condition travels as its number alone. The second message carries the four others
  // in ascending order, with the edited bound 20 in place of 10.
  EXPECT_EQ(Sent(), (std::vector<std::string>{HexBytes("A1 04 02"),
                                              HexBytes("A1 03") + Setting(1, 20, 200, 2, 30) +
                                                  Setting(3, 0, 0, 2, 6) + Setting(4, 100, 5000, 3, 7) +
                                                  Setting(5, -500, 500, 2, 8)}));
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("设定处罚成功")});
}

TEST_F(FactionRuleTest, PunishmentChecksInTheirOrder) {
  struct Case {
    std::string name;
    size_t condition;  // 0-based
    // Says which editor receives the text; focusUpper says which one must hold the focus
    // afterwards. They differ when the upper bound is edited but the refusal points at the lower
    // one.
    bool upperEditor;
    std::string text;
    const char* notice;  // null: the checks pass
    bool focusUpper = false;
  };
  // Each case changes one bound of an otherwise valid block. Limits are inclusive: 250, 1,000,000
  // and -1000 pass and the next value is refused. Left and right must differ, so 200 against 200
  // and -500 against -500 are both refused, with the focus on the left editor.
  const std::vector<Case> cases = {
      {"PK 250 passes", 0, true, "250", nullptr},
      {"PK 251", 0, true, "251", "PK值不能大于250", true},
      {"evil 1,000,000 passes", 3, true, "1000000", nullptr},
      {"evil 1,000,001", 3, true, "1000001", "煞气数值不能大于1百万", true},
      {"morality -1000 passes", 4, false, "-1000", nullptr},
      {"morality not a number", 4, false, "1a", "善恶数值不对"},
      {"morality a lone minus", 4, true, "-", "善恶数值不对", true},
      {"morality -1001", 4, false, "-1001", "善恶值范围在-1000与1000之间"},
      {"morality -500 to -500", 4, true, "-500", "左边的范围数值不能大于或等于右边数值"},
      {"an emptied PK bound", 0, false, "", "处罚范围不能空白"},
      {"left not below right", 0, false, "200", "左边的范围数值不能大于或等于右边数值"},
  };
  for (const Case& c : cases) {
    // Loading the block again restores the bounds that the previous case spoiled.
    TDox_FactionRule& window = Open(1, AllPunished().Bytes());
    window.ShowPunishments();
    notices.texts.clear();
    // The result is thrown away on purpose: reading the sent messages empties the list, so the
    // check after Confirm sees this case alone.
    Sent();
    Tqo_Editor* editor = (c.upperEditor ? window.upperEditors : window.lowerEditors)[c.condition];
    editor->SetText(c.text);
    EXPECT_EQ(window.ValidatePunishments(), c.notice == nullptr) << c.name;
    if (c.notice == nullptr) {
      EXPECT_TRUE(notices.texts.empty()) << c.name;
      continue;
    }
    EXPECT_EQ(notices.texts, std::vector<std::string>{Utf8ToGb(c.notice)}) << c.name;
    Tqo_Editor* focused = (c.focusUpper ? window.upperEditors : window.lowerEditors)[c.condition];
    EXPECT_EQ(manager.focused, focused) << c.name;
    // Confirm runs into the same refusal, so not even the valid conditions are sent.
    window.Confirm();
    EXPECT_EQ(SentHex(), "") << c.name;
  }
  // A ticked condition without a kind (a kind the list does not hold counts as none).
  TDox_FactionRule& window = Open(1, AllPunished().Punish(3, 0, 0, 1, 5).Bytes());
  notices.texts.clear();
  EXPECT_FALSE(window.ValidatePunishments());
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("请选择处罚的项目")});
}

TEST_F(FactionRuleTest, KindPopupAndMinutes) {
  TDox_FactionRule& window = Open(1, std::string());
  window.ShowPunishments();
  // ChoosePunishment counts conditions from 1, so 2 goes with ticked[1], kinds[1] and minutes[1].
  // Without the tick there is a notice and no pop-up.
  window.ChoosePunishment(2);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("请先勾选此处罚")});
  EXPECT_NE(manager.popup, window.pop);
  window.ticked[1] = true;
  window.ChoosePunishment(2);
  EXPECT_EQ(manager.popup, window.pop);
  EXPECT_EQ(window.pop->left, window.left + 417);
  EXPECT_EQ(window.pop->top, window.top + 218);
  window.pop->MouseDown(0, window.pop->left + 10, window.pop->top + 30);
  // The chosen kind waits here while the minutes are asked.
  EXPECT_EQ(window.pendingKind, 3);
  // 120 is the largest value accepted. The refused 121 and 0 come first, while the stored minutes
  // are still 0, so that a wrongly stored 121 would show. Whatever the answer, the window becomes
  // modal again.
  for (const auto& [minutes, kept] : std::vector<std::pair<int32_t, uint8_t>>{{121, 0}, {0, 0}, {120, 120}}) {
    window.AnswerPunishmentMinutes(true, minutes);
    EXPECT_EQ(window.minutes[1], kept) << minutes;
    EXPECT_EQ(manager.modalWindow, &window);
  }
  EXPECT_EQ(window.kinds[1], 3);
  // A cancelled question carries a valid number, yet the stored 120 stays.
  window.AnswerPunishmentMinutes(false, 30);
  EXPECT_EQ(window.minutes[1], 120);
}

TEST_F(FactionRuleTest, MembersOnlyLookAndPageOnToThePunishments) {
  TDox_FactionRule& window = Open(2, AllPunished().Bytes());
  // The leader could untick condition 1 here; in the member's view the click changes nothing.
  window.MouseDown(0, window.left + 95, window.top + 155);
  EXPECT_TRUE(window.ticked[0]);
  window.Confirm();
  EXPECT_EQ(SentHex(), "");
  // Two steps lead to the last page of rules, which begins at rule 11; the third step goes on to
  // the punishments.
  window.NextPage();
  window.NextPage();
  EXPECT_EQ(window.firstRule, 11);
  EXPECT_FALSE(window.punishmentPage);
  window.NextPage();
  EXPECT_TRUE(window.punishmentPage);
  // The page buttons are looked at after a paint pass on the new page.
  window.PaintAndHitTest(manager);
  EXPECT_FALSE(window.nextPage->visible);
  EXPECT_TRUE(window.prevPage->visible);
  // Going back from the punishments returns to the last page of rules, not to the first.
  window.PreviousPage();
  EXPECT_FALSE(window.punishmentPage);
  EXPECT_EQ(window.firstRule, 11);
  // A leader's message replaces the member's window.
  OpenFactionRuleWindow(1, std::string());
  // From here the test uses the global pointer, because the earlier reference belonged to the
  // member's window.
  ASSERT_NE(Dox_FactionRule, nullptr);
  EXPECT_EQ(Dox_FactionRule->mode, 1);
  Dox_FactionRule->CloseWindow();
  EXPECT_EQ(Dox_FactionRule, nullptr);
  manager.FlushQueues();
  // Neither the replaced window nor its successor may remain registered with the manager.
  EXPECT_EQ(manager.WindowCount(), 0);
}

}  // namespace
