// The item quick actions: the menu's texts, each action's checks, the drop and recycle bytes and the
// local removal of recycled pieces.
#include "items/item_quick_actions.h"

#include <gtest/gtest.h>

#include <map>

#include "common/format.h"
#include "support/null_item_quick_actions.h"

namespace {

// Plays the game world for the quick-action menu: settable fields answer its queries, while its
// outgoing calls are kept as log lines, sent data or stored callbacks. A test sets the state,
// calls Open, picks a row with ChoiceMade and then acts as the player by calling numberAnswer or
// okAnswer itself. Nothing past a prompt runs until the test makes that call. The log keeps the
// calls in order, so comparing it whole checks their sequence as well as their texts.
struct QuickWorld : TNullQuickActionWorld {
  int32_t map = 0;
  bool contest = false;
  bool noDrop = false;
  bool blocked = false;
  bool groundRoom = true;
  bool holds = false;
  std::map<uint16_t, uint8_t> transfer;
  std::map<uint16_t, int32_t> gear;
  std::vector<TQuickSlot> slots;
  std::vector<std::string> log;
  std::function<void(bool, int32_t)> numberAnswer;
  std::string numberPrompt;
  // Empty until AskOkCancel runs, so its truth value tells whether the confirmation was reached.
  std::function<void(bool)> okAnswer;
  std::vector<Tqo_MsgSender::TItemDrop> drops;
  std::string cart;
  int32_t randomCall = 0;

  int32_t MapNumber() override { return map; }
  bool ContestRunning() override { return contest; }
  bool NoDropSwitch() override { return noDrop; }
  bool OwnSpotBlocked() override { return blocked; }
  int32_t OwnX() override { return 100; }
  int32_t OwnY() override { return 200; }
  // Alternates the two ends of the range.
  int32_t Random(int32_t range) override { return (randomCall++ % 2) == 0 ? 0 : range - 1; }
  // The bag number is ignored: the same slots are returned for whichever bag was opened.
  std::vector<TQuickSlot> BagSlots(int32_t) override { return slots; }
  // Only logged. The slots stay as they were, so a test can recycle from the same bag again.
  void RemoveItems(uint16_t item, uint16_t second, uint8_t grade, int32_t count) override {
    log.push_back(Format("remove %u %u %u %d", item, second, grade, count));
  }
  bool HoldsItem(uint16_t) override { return holds; }
  void LowerItemBonus(uint16_t item, int32_t amount) override {
    log.push_back(Format("bonus %u -%d", item, amount));
  }
  // An item without an entry reads as class 0, because operator[] inserts a zero.
  uint8_t TransferClass(uint16_t item) override { return transfer[item]; }
  // The count check keeps an unset item at -1; a bare gear[item] would insert and return 0, which
  // is a class value of its own.
  int32_t GearClass(uint16_t item) override { return gear.count(item) ? gear[item] : -1; }
  bool IsSpecialEquipmentId(uint16_t item) override { return item == 25086; }
  bool HasGroundRoom(int32_t) override { return groundRoom; }
  void ShowNormalItemFrame() override { log.push_back("normal frame"); }
  void PostTickerNotice(const std::string& text) override { log.push_back("notice " + text); }
  void AddChatLine(const std::string& text, uint8_t kind) override {
    log.push_back(Format("chat %u ", kind) + text);
  }
  // Leaves no log line, so an asked number shows up in the log only through the "hide" beside it.
  void AskNumber(const std::string& prompt, int32_t, std::function<void(bool, int32_t)> answer) override {
    numberPrompt = prompt;
    numberAnswer = std::move(answer);
  }
  void AskOkCancel(const std::string& question, std::function<void(bool)> answer) override {
    log.push_back("ask " + question);
    okAnswer = std::move(answer);
  }
  void SendDropItems(const std::vector<Tqo_MsgSender::TItemDrop>& sent) override { drops = sent; }
  void SendCartCmd(const std::string& body) override { cart = body; }
  void HideMenu() override { log.push_back("hide"); }
  void CloseMenu() override { log.push_back("close"); }
};

class QuickActionsTest : public ::testing::Test {
 protected:
  // Joins name and range with "#@#", so a count of 12 gives 剑#@#(1..12), which the menu has to
  // split again.
  void Open(int32_t bag, uint16_t item, int32_t count, uint16_t second = 0, uint8_t grade = 0) {
    actions_.Open({.bag = bag, .item = item, .secondValue = second, .grade = grade, .count = count},
                  GB("剑") + "#@#(1.." + std::to_string(count) + ")");
  }
  QuickWorld world_;
  // Works on world_ itself, which therefore has to be declared first. Later changes to world_ take
  // effect without building the actions anew.
  TItemQuickActions actions_{world_};
};

TEST_F(QuickActionsTest, OpenSplitsNameAndRangeIntoPromptsAndCount) {
  Open(3, 500, 12);
  EXPECT_EQ(actions_.name, GB("剑"));
  EXPECT_EQ(actions_.countText, "12");
  EXPECT_EQ(actions_.prompts[1], GB("请输入要丢弃「剑」物品的数量") + "(1..12)");
  EXPECT_EQ(actions_.rows[3], GB("4.统计此类物品数量"));
  // Choice 4 answers at once in the chat and closes. The 12 comes from the count given to Open, as
  // world_.slots is empty here.
  EXPECT_TRUE(actions_.ChoiceMade(4) == false);
  EXPECT_EQ(world_.log, (std::vector<std::string>{"chat 16 " + GB("您身上目前有「12」个「剑」"), "close"}));
}

// Choices 2 and 3 by the world's state: which prompt is asked, or which notice closes, or silence.
TEST_F(QuickActionsTest, DropAndRecycleChecksInOrder) {
  struct Case {
    const char* what;
    int32_t choice;
    uint16_t item;
    uint8_t transfer;
    int32_t map;
    bool contest;
    bool blocked;
    std::string prompt;  // asked prompt, empty when none
    std::vector<std::string> log;
  };
  const std::string drop = GB("请输入要丢弃「剑」物品的数量") + "(1..5)";
  const std::string recycle = GB("请输入要系统回收「剑」物品的数量") + "(1..5)";
  // An asked prompt goes with a lone "hide", a refusal with its notice and then "close". Map 1802
  // leaves both prompt and log empty, so the menu stays open.
  const Case cases[] = {
      {"plain drop", 2, 500, 0, 0, false, false, drop, {"hide"}},
      {"drop becomes recycle on map 9140", 2, 44005, 0, 9140, false, false, recycle, {"hide"}},
      {"map 1802 keeps the menu silently", 2, 500, 0, 1802, false, false, "", {}},
      {"contest", 3, 500, 0, 0, true, false, "", {"notice " + GB("比赛中无法丢弃物品"), "close"}},
      {"blocked spot refuses a drop",
       2,
       500,
       0,
       0,
       false,
       true,
       "",
       {"notice " + GB("请留口饭给别人吧"), "close"}},
      {"blocked spot allows a recycle", 3, 500, 0, 0, false, true, recycle, {"hide"}},
      {"transfer class 8 not droppable",
       2,
       500,
       8,
       0,
       false,
       false,
       "",
       {"notice " + GB("此物品无法丢弃"), "close"}},
      {"special equipment of class 8 recycles", 3, 25086, 8, 0, false, false, recycle, {"hide"}},
      {"special equipment of class 8 not droppable",
       2,
       25086,
       8,
       0,
       false,
       false,
       "",
       {"notice " + GB("此物品无法丢弃"), "close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the log and prompt of the row before; the settings have to follow, since this resets
    // them too.
    world_ = QuickWorld{};
    world_.transfer[c.item] = c.transfer;
    world_.map = c.map;
    world_.contest = c.contest;
    world_.blocked = c.blocked;
    Open(3, c.item, 5);
    actions_.ChoiceMade(c.choice);
    EXPECT_EQ(world_.numberPrompt, c.prompt);
    EXPECT_EQ(world_.log, c.log);
  }
}

TEST_F(QuickActionsTest, DropCountIsCappedAndSendsOneEntryPerSlotNearTheCharacter) {
  // Slots are item, second value, grade and state. 501 is another item and state 0x11 keeps its
  // slot out, which leaves second values 1, 3 and 7; dropping 2 stops before 7.
  world_.slots = {{500, 1, 2, 0}, {500, 3, 4, 0x80}, {501, 0, 0, 0}, {500, 5, 6, 0x11}, {500, 7, 8, 0}};
  Open(3, 500, 2);
  actions_.ChoiceMade(2);
  // The cap of 50 is tested on the number as typed. Lowering to the carried count first would turn
  // 60 into 2 and let the drop through.
  world_.numberAnswer(true, 60);
  EXPECT_TRUE(world_.drops.empty());
  EXPECT_EQ(world_.log.back(), "close");
  EXPECT_EQ(world_.log[world_.log.size() - 2], "notice " + GB("一次最多只能丢弃50个"));

  // No new Open is needed: item and count survive the close.
  actions_.ChoiceMade(2);
  world_.numberAnswer(true, 30);  // lowered to the 2 carried
  ASSERT_EQ(world_.drops.size(), 2u);
  EXPECT_EQ(world_.drops[0].item.secondValue, 1);
  EXPECT_EQ(world_.drops[1].item.secondValue, 3);  // top state bit kept: state 0
  // X has to be drawn before Y: the first Random call gives 0 and the second range - 1, which is
  // 19 for a range of 20.
  EXPECT_EQ(world_.drops[0].groundX, 90);          // 100 + 0 - 10
  EXPECT_EQ(world_.drops[0].groundY, 209);         // 200 + 19 - 10
}

TEST_F(QuickActionsTest, DropRefusedWithoutGroundRoomOrBySwitch) {
  Open(3, 500, 2);
  world_.slots = {{500, 0, 0, 0}};
  world_.noDrop = true;
  actions_.ChoiceMade(2);
  world_.numberAnswer(true, 1);
  // The switch refuses without a notice, and only once the number has been answered.
  EXPECT_EQ(world_.log, (std::vector<std::string>{"hide", "close"}));
  world_.noDrop = false;
  world_.groundRoom = false;
  actions_.ChoiceMade(2);
  world_.numberAnswer(true, 1);
  // Entries 0 and 1 are the first attempt's "hide" and "close"; entry 2 is the second "hide".
  EXPECT_EQ(world_.log[3], "notice " + GB("地上物太多，暂时无法丢弃"));
  EXPECT_TRUE(world_.drops.empty());
}

TEST_F(QuickActionsTest, BagExtensionDropRestoresFrameAndCannotBeRecycled) {
  world_.slots = {{40943, 0, 0, 0}};
  Open(4, 40943, 1);
  actions_.ChoiceMade(2);
  world_.numberAnswer(true, 1);
  EXPECT_EQ(world_.drops.size(), 1u);
  EXPECT_EQ(world_.log, (std::vector<std::string>{"hide", "normal frame", "close"}));
  actions_.ChoiceMade(3);
  world_.numberAnswer(true, 1);
  // Still unset, so the recycle ended before its confirmation.
  EXPECT_FALSE(world_.okAnswer);
}

TEST_F(QuickActionsTest, RecycleGroupsSortedKeysAndRemovesPieces) {
  // Bag order A, A, B, A with A < B; a slot in state 0x11 is left out.
  const TQuickSlot a{600, 1, 0, 0};
  // State 4 does not keep a slot out, unlike 0x11.
  const TQuickSlot b{600, 2, 0, 4};
  world_.slots = {a, a, b, {600, 0, 0, 0x11}, a};
  struct Case {
    int32_t asked;
    std::string body;
    std::vector<std::string> removed;
  };
  // Each group takes seven bytes, low byte first: 600 as 58 02, the second value, one byte of
  // grade and the count. The lengths are given because the bodies contain zero bytes. Asking for 2
  // takes the first two slots in bag order, both A, hence one group.
  const Case cases[] = {
      {5,
       std::string("\x58\x02\x01\x00\x00\x03\x00\x58\x02\x02\x00\x00\x01\x00", 14),
       {"remove 600 1 0 3", "remove 600 2 0 1"}},
      {2, std::string("\x58\x02\x01\x00\x00\x02\x00", 7), {"remove 600 1 0 2"}},
  };
  for (const Case& c : cases) {
    world_.log.clear();
    Open(3, 600, 4);
    actions_.ChoiceMade(3);
    world_.numberAnswer(true, c.asked);
    ASSERT_TRUE(world_.okAnswer);
    // The menu closes before the question, which stays modal.
    EXPECT_EQ(world_.log[1], "close");
    EXPECT_EQ(world_.log[2],
              "ask " + GB("确定要系统回收「剑」物品") + std::to_string(std::min(c.asked, 4)) + GB("个"));
    world_.okAnswer(true);
    EXPECT_EQ(world_.cart, "#" + c.body);
    EXPECT_EQ(std::vector<std::string>(world_.log.begin() + 3, world_.log.end()), c.removed);
  }
}

TEST_F(QuickActionsTest, RecycleMatchesByBagAndGearClass) {
  // An expected 1 means second value and grade both had to match, 2 the second value alone, and 3
  // just the item number. Gear class 1 is matched exactly in bags 1 and 2 but not in bag 4.
  struct Case {
    int32_t bag;
    uint16_t item;
    int32_t gear;
    int32_t expected;  // pieces grouped
  };
  // Slots: the selected variant (7, 3), same second value other grade, other second value.
  const Case cases[] = {{1, 700, 1, 1}, {1, 700, 0, 3}, {1, 11182, 0, 2},
                        {2, 700, 1, 1}, {2, 700, 2, 3}, {4, 700, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bag * 100000 + c.item);
    world_ = QuickWorld{};
    world_.gear[c.item] = c.gear;
    world_.slots = {{c.item, 7, 3, 0}, {c.item, 7, 9, 0}, {c.item, 8, 3, 0}};
    Open(c.bag, c.item, 3, 7, 3);
    actions_.BuildRecycleList(10);
    int32_t total = 0;
    // The piece count is the last word of each "remove" line, so variants listed separately still
    // add up.
    for (const std::string& line : world_.log) total += std::stoi(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(total, c.expected);
  }
}

TEST_F(QuickActionsTest, RecycleOfLastBonusItemLowersItsTotalAndEmptyListSendsNothing) {
  world_.slots = {{58397, 0, 0, 0}};
  Open(3, 58397, 1);
  // Called directly, without the number prompt. The world reports the item as no longer held, so
  // its bonus is lowered after the removal.
  actions_.RecycleAnswered(true);
  EXPECT_EQ(world_.log.back(), "bonus 58397 -100");
  world_.cart.clear();
  world_.slots.clear();
  world_.holds = true;
  world_.log.clear();
  actions_.RecycleAnswered(true);
  EXPECT_TRUE(world_.cart.empty());
  EXPECT_TRUE(world_.log.empty());
}

TEST(QuickActionsKeyTest, RecycleKeyIsFixedWidth) {
  // Five digits of item, five of second value and three of grade: 00600, 00002, 007.
  EXPECT_EQ(RecycleKey(600, 2, 7), "0060000002007");
  // Zero padding makes text order equal number order, which the sorted groups rely on.
  EXPECT_LT(RecycleKey(600, 65535, 255), RecycleKey(601, 0, 0));
}

}  // namespace
