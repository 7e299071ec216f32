// The organisation rules window and the rule editor: the two splitters at whole characters, the rules
// shown from message 89 (records out of range or cut short left out), rewriting by the rank-1 member with
// the rules sent only when a text really changed (GB text kept as it stands), the rate limit of OK but not
// of the close box, paging, the refusal of a member below rank 1, and the editor's drag limits.
#include "features/organisations/org_rule_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/null_own_person_link.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/memo_editors.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kRuleGuild = 12;
constexpr uint32_t kRuleOwnId = 5000;

// A text of n double-byte characters (each "组").
std::string Wide(size_t n) {
  std::string text;
  for (size_t i = 0; i < n; ++i) text += GB("组");
  return text;
}

TEST(RuleSplitters, OrgRuleLinesCutAtWholeCharactersAndDropTheTail) {
  struct Case {
    std::string name;
    std::string numbered;
    size_t line1;
    size_t line2;
  };
  const std::vector<Case> cases = {
      {"short stays on line 1", "3." + std::string(47, 'a'), 49, 0},
      {"50 bytes split at 49", "3." + std::string(48, 'a'), 49, 1},
      {"60 ASCII bytes", "3." + std::string(58, 'a'), 49, 11},
      {"a pair at bytes 49-50 stays whole", "3." + std::string(46, 'a') + Wide(10), 50, 18},
      {"a pair at bytes 48-49 ends line 1 at 49", "3." + std::string(45, 'a') + Wide(10), 49, 18},
      {"line 2 keeps 50 bytes and drops the rest", "3." + std::string(200, 'a'), 49, 50},
      {"line 2 stops before the pair that would pass 50", "3." + std::string(47, 'a') + "b" + Wide(30), 49,
       49},
      {"line 2 of two singles and 24 pairs", "3." + std::string(48, 'a') + "b" + Wide(30), 49, 50},
  };
  for (const Case& c : cases) {
    const TRuleLines lines = SplitOrgRuleText(c.numbered);
    EXPECT_EQ(lines.line1.size(), c.line1) << c.name;
    EXPECT_EQ(lines.line2.size(), c.line2) << c.name;
    EXPECT_EQ(c.numbered.compare(0, lines.line1.size() + lines.line2.size(), lines.line1 + lines.line2), 0)
        << c.name;
  }
  // A line 2 of pairs after a 49-byte line 1 takes 25 whole pairs (50 bytes) and never half of one.
  const TRuleLines odd = SplitOrgRuleText("3." + std::string(47, 'a') + Wide(40));
  EXPECT_EQ(odd.line2, Wide(25));
}

TEST(RuleSplitters, EditorLinesOf29Or30BytesUntilFewerThan30Remain) {
  struct Case {
    std::string name;
    std::string body;
    std::vector<size_t> lines;
  };
  const std::vector<Case> cases = {
      {"empty", "", {0}},
      {"30 bytes stay one line", std::string(30, 'a'), {30}},
      {"31 bytes", std::string(31, 'a'), {29, 2}},
      {"a pair at bytes 29-30", std::string(28, 'a') + Wide(2), {30, 2}},
      {"59 bytes leave 30, cut again", std::string(59, 'a'), {29, 29, 1}},
      {"100 bytes of pairs", Wide(50), {30, 30, 30, 10}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = SplitEditorLines(c.body);
    std::vector<size_t> sizes;
    std::string joined;
    for (const std::string& line : lines) {
      sizes.push_back(line.size());
      joined += line;
    }
    EXPECT_EQ(sizes, c.lines) << c.name;
    EXPECT_EQ(joined, c.body) << c.name;
  }
}

// The own character (id 5000) in guild 12 "Red", holding the post of the given rank.
class OwnGuildLink : public TNullOwnPersonLink {
 public:
  uint16_t GuildId() override { return kRuleGuild; }
};

class OrgRuleFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    role.OwnId = kRuleOwnId;
    Tqo_Organization& guild = Given(guilds.GetOrganization(guilds.AddOrganization(kRuleGuild)));
    guild.SetName("Red");
    guild.Posts[0] = {static_cast<int32_t>(kRuleOwnId), 1};
  }
  void TearDown() override {
    delete qo_OrgRuleForm;
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The own character moved from post 1 (rank 1) to post 2 (rank 2).
  void DropToRankTwo() {
    Tqo_Organization* guild = guilds.FindOrganization(kRuleGuild);
    guild->Posts[0] = {};
    guild->Posts[1] = {static_cast<int32_t>(kRuleOwnId), 2};
  }
  static std::string Record(uint8_t number, const std::string& text) {
    return std::string(1, static_cast<char>(number)) + static_cast<char>(text.size()) + text;
  }
  Tqo_OrgRuleForm& Show(const std::string& records) {
    ShowOrgRulesWindow(records);
    EXPECT_NE(qo_OrgRuleForm, nullptr);
    return *qo_OrgRuleForm;
  }
  // The fifteen records of message 70 with `changed` in place of the empty ones.
  static std::string Rules70(const std::vector<std::pair<uint8_t, std::string>>& changed) {
    std::string message(1, static_cast<char>(70));
    for (uint8_t rule = 1; rule <= 15; ++rule) {
      std::string text;
      for (const auto& [number, ruleText] : changed) {
        if (number == rule) text = ruleText;
      }
      message += Record(rule, text);
    }
    return message;
  }
  const std::string kClosed = HexBytes("24 05 01");
  const std::string kViewRank = HexBytes("51 02");

  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_OrgManager guilds;
  OwnGuildLink link;
  TickerNotices notices;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_OrgManager> guildScope{qo_OrgManager, &guilds};
  ScopedGlobal<TOwnPersonLink> linkScope{OwnPersonLink, &link};
};

TEST_F(OrgRuleFormTest, RecordsFillTheirRulesAndTheRestHoldOnlyTheirNumbers) {
  // Rule 3 of 60 ASCII bytes, rule 12 with a second line, a rule 16 and a record cut short are left out.
  const std::string records = Record(3, std::string(60, 'x')) + Record(12, std::string(55, 'y')) +
                              Record(16, "zz") + Record(0, "zz") + std::string("\x05\x09short", 7);
  Tqo_OrgRuleForm& window = Show(records);
  EXPECT_TRUE(manager.IsRegistered(&window));
  EXPECT_EQ(manager.modalWindow, &window);
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(window.ownRankOne);
  EXPECT_EQ(window.orgName, "Red");
  EXPECT_EQ(window.rules[2].line1, "3." + std::string(47, 'x'));
  EXPECT_EQ(window.rules[2].line2, std::string(13, 'x'));
  EXPECT_EQ(window.rules[11].line1, "12." + std::string(46, 'y'));
  EXPECT_EQ(window.rules[11].line2, std::string(9, 'y'));
  EXPECT_EQ(window.rules[4].line1, "5.");
  EXPECT_EQ(window.rules[14].line1, "15.");
  EXPECT_TRUE(window.RuleIsEmpty(1));
  EXPECT_FALSE(window.RuleIsEmpty(3));
  // The name is centred in its 144-pixel box: 3 bytes of 8 pixels.
  EXPECT_EQ(window.nameLabel->left, 266 + (144 - 24) / 2);
  // A second 89 while the window exists is ignored.
  ShowOrgRulesWindow(Record(1, "other"));
  EXPECT_EQ(qo_OrgRuleForm, &window);
  EXPECT_EQ(window.rules[0].line1, "1.");
  EXPECT_TRUE(OrgRulesWindowExists());
}

TEST_F(OrgRuleFormTest, EditingSendsOnlyReallyChangedRulesAndKeepsGbText) {
  const std::string rule = GB("帮众不得互相残杀");
  Tqo_OrgRuleForm& window = Show(Record(2, rule));
  window.NextPageClick();
  window.PrevPageClick();
  window.EditRowClick(2);
  ASSERT_NE(window.editor, nullptr);
  Tqo_EditOrgRule& editor = *window.editor;
  EXPECT_TRUE(manager.IsRegistered(&editor));
  EXPECT_EQ(manager.modalWindow, &editor);
  // The GB text reaches the editor untouched (no code-page conversion), and OK with it unchanged changes
  // nothing.
  EXPECT_EQ(editor.ruleNumber, "2");
  ASSERT_EQ(editor.memo->lines.size(), 1u);
  EXPECT_EQ(editor.memo->lines[0], rule);
  editor.OkClick();
  EXPECT_EQ(manager.modalWindow, &window);
  EXPECT_FALSE(window.changed);
  window.OkClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{kViewRank, kClosed}));
}

TEST_F(OrgRuleFormTest, AChangedRuleGoesOutOnOkAfterTheEditorsAnswer) {
  Tqo_OrgRuleForm& window = Show(Record(7, "old"));
  window.NextPageClick();
  EXPECT_EQ(window.firstRule, 6);
  window.EditRowClick(2);
  Tqo_EditOrgRule& editor = *window.editor;
  EXPECT_EQ(editor.memo->lines[0], "old");
  editor.memo->lines = {"  new ", "rule  "};
  editor.OkClick();
  EXPECT_TRUE(window.changed);
  EXPECT_EQ(window.rules[6].line1, "7.newrule");
  // Cancel answers nothing new.
  window.EditRowClick(1);
  editor.CancelClick();
  EXPECT_EQ(window.rules[5].line1, "6.");
  window.OkClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Rules70({{7, "newrule"}}), kViewRank, kClosed}));
  EXPECT_EQ(qo_OrgRuleForm, nullptr);
  manager.FlushQueues();
  EXPECT_FALSE(manager.IsRegistered(&window));
}

TEST_F(OrgRuleFormTest, OkHonoursTheActionRateButTheCloseBoxSendsAnyway) {
  for (const bool viaCloseBox : {false, true}) {
    Tqo_OrgRuleForm& window = Show(std::string());
    window.RuleEdited(true, "4.keep out");
    role.ActionWindowStart = FrameTick;
    role.ActionCount = 100;
    if (viaCloseBox) {
      window.CloseClick();
      EXPECT_EQ(Sent(), (std::vector<std::string>{Rules70({{4, "keep out"}}), kClosed}));
    } else {
      window.OkClick();
      EXPECT_EQ(Sent(), (std::vector<std::string>{kViewRank, kClosed}));
    }
    manager.FlushQueues();
  }
}

TEST_F(OrgRuleFormTest, EditorAnswersOfUnknownRulesAndTheEditorTextLimit) {
  Tqo_OrgRuleForm& window = Show(std::string());
  for (const std::string& text :
       {std::string("16.x"), std::string("0.x"), std::string("x"), std::string("a.b")})
    window.RuleEdited(true, text);
  window.RuleEdited(false, "1.x");
  EXPECT_FALSE(window.changed);
  window.EditRowClick(1);
  Tqo_EditOrgRule& editor = *window.editor;
  // The text is cut to 100 bytes with its number, at a whole character.
  editor.memo->lines = {std::string(96, 'a') + Wide(2)};
  EXPECT_EQ(editor.EditedText(), "1." + std::string(96, 'a') + Wide(1));
  EXPECT_EQ(editor.EditedText().size(), 100u);
}

TEST_F(OrgRuleFormTest, PagingStopsAtTheEnds) {
  Tqo_OrgRuleForm& window = Show(std::string());
  const std::vector<std::pair<void (Tqo_OrgRuleForm::*)(), int32_t>> steps = {
      {&Tqo_OrgRuleForm::PrevPageClick, 1},  {&Tqo_OrgRuleForm::NextPageClick, 6},
      {&Tqo_OrgRuleForm::NextPageClick, 11}, {&Tqo_OrgRuleForm::NextPageClick, 11},
      {&Tqo_OrgRuleForm::PrevPageClick, 6},  {&Tqo_OrgRuleForm::PrevPageClick, 1}};
  for (const auto& [step, first] : steps) {
    (window.*step)();
    EXPECT_EQ(window.firstRule, first);
    EXPECT_EQ(window.lastRule, first + 4);
  }
  // The arrows and row buttons show only where they apply.
  window.PaintAndHitTest(manager);
  EXPECT_FALSE(window.prevPage->visible);
  EXPECT_TRUE(window.nextPage->visible);
  EXPECT_TRUE(window.rowButtons[0]->visible);
}

TEST_F(OrgRuleFormTest, EditByAMemberBelowRankOneClosesWithANotice) {
  DropToRankTwo();
  Tqo_OrgRuleForm& window = Show(Record(1, "a"));
  EXPECT_FALSE(window.ownRankOne);
  window.PaintAndHitTest(manager);
  EXPECT_FALSE(window.rowButtons[0]->visible);
  window.EditClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("第一位阶才能修改")});
  EXPECT_EQ(Sent(), std::vector<std::string>{kClosed});
  EXPECT_EQ(qo_OrgRuleForm, nullptr);
  manager.FlushQueues();
}

TEST(EditOrgRule, DraggedEditorStaysOnTheScreen) {
  Tqo_EditOrgRule editor;
  editor.MouseDown(0, 224, 219);
  editor.MouseDrag(0, 815, 110);
  EXPECT_EQ(editor.left, 805);
  EXPECT_EQ(editor.top, 100);
  editor.MouseUp(0, 815, 110);
  EXPECT_EQ(editor.left, 780);
  EXPECT_EQ(editor.top, 100);
  editor.MouseDown(0, 790, 110);
  editor.MouseDrag(0, 5, 700);
  EXPECT_EQ(editor.left, 0);
  EXPECT_EQ(editor.top, 690);
  editor.MouseUp(0, 5, 700);
  EXPECT_EQ(editor.top, 580);
}

}  // namespace
