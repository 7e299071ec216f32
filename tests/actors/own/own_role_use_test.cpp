// Tests of the own character's item use, dropping and aiming: the bytes of messages 11 and 13, the slot
// marks, the refusals, and the aiming of tools and composition tools.
#include <string>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "actors/own/own_role_use_hooks.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "services/commerce_services.h"
#include "services/shell_services.h"
#include "support/null_commerce_services.h"
#include "support/null_item_services.h"
#include "support/null_shell_services.h"
#include "ui/cursor.h"

namespace own_role_test {
namespace {

constexpr uint16_t kWaistPackBag = 40943;
constexpr uint16_t kUndroppable = 30004;  // bag 3, transfer class set per case
constexpr uint16_t kHoe = 45014;          // a tool of kind 9
constexpr uint16_t kMaterial = 44201;     // a work material of bag 4
// Its kind 35 places it in bag 3. The composition test keeps this one item in the bag whichever
// tool number a row aims with.
constexpr uint16_t kComposeTool = 45013;

// Two switches for the shell's answers, so a row can set the drop lock and the match separately or
// together.
class LockedShell : public TNullShellServices {
 public:
  bool DropLocked() override { return dropLocked; }
  bool InMatch() override { return inMatch; }
  bool dropLocked = false;
  bool inMatch = false;
};

class UseItemServices : public TNullItemServices {
 public:
  void SetItemFormFrame(const std::string& picture, int32_t layout, uint8_t frame) override {
    frames.push_back(picture + " " + std::to_string(layout) + " " + std::to_string(frame));
  }
  std::vector<std::string> frames;
};

// Refuses the one item a test names and notes which composition window was asked for, so that a
// wrong choice shows as a wrong text and no window as an empty list.
class ComposeWindows : public TNullCommerceServices {
 public:
  bool RefuseActivatedItem(uint16_t item, uint16_t, uint8_t) override { return item == refused; }
  void OpenCompositionKindChooser(int32_t set) override { opened.push_back("kinds " + std::to_string(set)); }
  void OpenCompositionWindow(int32_t set) override { opened.push_back("window " + std::to_string(set)); }
  uint16_t refused = 0;
  std::vector<std::string> opened;
};

class UseTest : public OwnRoleTest {
 protected:
  UseTest() {
    items.Add({kWaistPackBag, 20, 1, 1, 0, 0, 0, 0});
    items.Add({kUndroppable, 20, 1, 1, 0, 0, 0, 0});
    items.Add({kHoe, 35, 1, 1, 0, 0, 0, 0});
    items.Add({kMaterial, 34, 1, 1, 0, 0, 0, 0});
    items.Add({kComposeTool, 35, 1, 1, 0, 0, 0, 0});
    ShellServices = &shell;
    ItemServices = &itemServices;
    CommerceServices = &compose;
    // With the generator's state at 0 both draws are 0: the drop point lies 10 pixels up and left.
    man.SetX(0x0123 + 10);
    // Together with the seed of 0 this puts the drop point at exactly 0x0123, 0x0456, that is 291,
    // 1110. The two bytes of each number differ, so a swapped byte order in the message would
    // show.
    man.SetY(0x0456 + 10);
    person.body = &man;
    RandSeed = 0;
    // Stands in for the placeholder on the ground and notes the item and the point. It captures
    // the fixture, so it must not outlive it.
    OwnRoleUseHooks.addOwnDropPlaceholder = [this](uint16_t item, uint16_t, uint8_t, int32_t x, int32_t y) {
      placeholders.push_back(std::to_string(item) + " at " + std::to_string(x) + "," + std::to_string(y));
    };
    OwnRoleUseHooks.isWorkMaterial = [](uint16_t item) { return item == kMaterial; };
  }
  // The hooks hold lambdas that refer to the fixture or to locals of a test, so they are replaced
  // with empty ones before the members go.
  ~UseTest() override {
    OwnRoleUseHooks = TOwnRoleUseHooks{};
    CommerceServices = nullptr;
  }

  QueuedMessages queued;
  LockedShell shell;
  UseItemServices itemServices;
  ComposeWindows compose;
  std::vector<std::string> placeholders;
  Tqo_Man man;
};

TEST_F(UseTest, UseModesChooseBagSlotMarkAndTarget) {
  struct Case {
    int32_t mode;
    int32_t bag;
    uint8_t stateBefore;
    uint8_t stateAfter;
    uint32_t targetSent;
  };
  // Modes 1 and 4 add 0x11 to the state, so other bits stay: 0x80 becomes 0x91. Modes 5 and 8
  // overwrite it with 0xFF, and modes 3 and 7 leave it as it was. Every row passes the same
  // target, but only mode 7 sends it; the others send 0.
  const Case cases[] = {
      {1, 1, 0, 0x11, 0},       {1, 1, kSlotLinked, 0x15, 0},  // 20 | 0x11 = 21: linked becomes chosen
      {3, 3, 4, 4, 0},          {4, 4, 0x80, 0x91, 0},        {5, 1, 0, 0xFF, 0},
      {7, 3, 0, 0, 0x01020304}, {8, 4, 0, 0xFF, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The previous row left its mark on a slot, so each row starts from empty bags.
    role.ClearBags();
    const uint16_t item = c.bag == 1 ? kBagOneItem : c.bag == 3 ? kBagThreeItem : kBagFourItem;
    Fill(c.bag, {{item, c.stateBefore}});
    role.BagAt(c.bag)[0].valueWord = 0x0A0B;
    role.BagAt(c.bag)[0].uses = 7;
    role.UseBagItem(c.mode, 0, 0x01020304);
    EXPECT_EQ(+role.BagAt(c.bag)[0].state, +c.stateAfter);
    const std::vector<std::string> sent = queued.Sent();
    ASSERT_EQ(sent.size(), 1u);
    // 11, item, value word, uses, count 1, sequence and check byte, target id.
    EXPECT_EQ(sent[0].substr(0, 7), ByteString({11, item & 0xFF, item >> 8, 0x0B, 0x0A, 7, 1}));
    // Seven bytes up to the count, five for the sequence and check bytes, four for the target: 16.
    // The target is sent in every mode, so the length does not depend on it.
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(sent[0].substr(12), std::string(reinterpret_cast<const char*>(&c.targetSent), 4));
  }
}

TEST_F(UseTest, UseIsRefusedInOtherModesOutsideTheSlotsAndWhileStunned) {
  Fill(1, {{kBagOneItem, 0}});
  // These modes have no bag to use from. Together with the slots just outside 0 to kBagSlots - 1
  // they are ignored without a message or a notice.
  for (int32_t mode : {0, 2, 6, 9}) role.UseBagItem(mode, 0, 0);
  role.UseBagItem(1, -1, 0);
  role.UseBagItem(1, kBagSlots, 0);
  EXPECT_TRUE(queued.Sent().empty());

  // The limit lies between 30 and 31: at 30 the item is still used.
  role.Status[9] = 30;
  role.UseBagItem(1, 0, 0);
  EXPECT_EQ(queued.Sent().size(), 1u);
  // The use at 30 marked the slot. It is cleared so that the stun is the only reason for the next
  // refusal and the final state check means something.
  role.BagAt(1)[0].state = 0;
  role.Status[9] = 31;
  role.UseBagItem(1, 0, 0);
  EXPECT_TRUE(queued.Sent().empty());
  EXPECT_EQ(+role.BagAt(1)[0].state, 0);
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0].first, GB("昏迷中......"));
}

TEST_F(UseTest, DropMarksTheSlotPlacesAPlaceholderAndSendsThePoint) {
  // Two slots hold the same item, so the drop must go by slot and not by item. A tool in use may
  // be dropped, and its mark is replaced by the drop request.
  Fill(3, {{kBagThreeItem, 0}, {kBagThreeItem, kSlotToolInUse}});
  role.BagAt(3)[1].valueWord = 0x0A0B;
  role.BagAt(3)[1].uses = 9;
  role.DropBagItem(3, 1);
  EXPECT_EQ(+role.BagAt(3)[1].state, kSlotDropRequested);
  EXPECT_EQ(placeholders, std::vector<std::string>{"30000 at 291,1110"});
  const std::vector<std::string> sent = queued.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Item 30000 is 0x7530 and goes out as 30 75. The last four bytes are the same point that the
  // placeholder was given, so the item appears on screen where the server is told to put it.
  EXPECT_EQ(sent[0], ByteString({13, 0x30, 0x75, 0x0B, 0x0A, 9, 0x23, 0x01, 0x56, 0x04}));
}

TEST_F(UseTest, DropRefusals) {
  struct Case {
    const char* what;
    uint16_t item;
    uint8_t state;
    uint8_t transferClass;
    bool dropLocked;
    bool inMatch;
    bool waistPackFull;
    const char* notice;  // empty: silent
  };
  // The first row sets the drop lock and the match together and expects silence, so the lock is
  // asked before the match; in the other order the match notice would appear.
  const Case cases[] = {
      {"drop lock", kBagThreeItem, 0, 0, true, true, false, ""},
      {"match", kBagThreeItem, 0, 0, false, true, false, "比赛中无法丢弃物品"},
      {"use requested", kBagThreeItem, kSlotUseRequested, 0, false, false, false, ""},
      {"drop requested", kBagThreeItem, kSlotDropRequested, 0, false, false, false, ""},
      {"linked", kBagThreeItem, kSlotLinked, 0, false, false, false, ""},
      {"waist pack in use", kWaistPackBag, 0, 0, false, false, true, "请先卸下霹雳腰包上的东西"},
      {"class 4", kUndroppable, 0, 4, false, false, false, "此物品无法丢弃"},
      {"class 5", kUndroppable, 0, 5, false, false, false, "此物品无法丢弃"},
      {"class 8", kUndroppable, 0, 8, false, false, false, "此物品无法丢弃"},
      {"class 9", kUndroppable, 0, 9, false, false, false, "此物品无法丢弃"},
      {"class 12", kUndroppable, 0, 12, false, false, false, "此物品无法丢弃"},
      {"activated item", kBagTwoItem, 0, 0, false, false, false, ""},
  };
  compose.refused = kBagTwoItem;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role.ClearBags();
    hud.notices.clear();
    const int32_t bag = Tqo_Role::BagOfItem(c.item);
    Fill(bag, {{c.item, c.state}});
    // Enters the item again with this row's transfer class, the last field. Rows about other items
    // carry class 0 here and are not affected.
    items.Add({kUndroppable, 20, 1, 1, 0, 0, 0, c.transferClass});
    shell.dropLocked = c.dropLocked;
    shell.inMatch = c.inMatch;
    OwnRoleUseHooks.waistPackHasItems = [&c] { return c.waistPackFull; };
    role.DropBagItem(bag, 0);
    // A refusal leaves nothing behind: the slot keeps its state, no message is sent and no
    // placeholder is laid.
    EXPECT_EQ(+role.BagAt(bag)[0].state, +c.state);
    EXPECT_TRUE(queued.Sent().empty());
    EXPECT_TRUE(placeholders.empty());
    if (c.notice[0] == '\0') {
      EXPECT_TRUE(hud.notices.empty());
    } else {
      ASSERT_EQ(hud.notices.size(), 1u);
      // The table holds UTF-8 text while the notices arrive in GB, so the expected text is
      // converted before comparing.
      EXPECT_EQ(hud.notices[0].first, Utf8ToGb(c.notice));
    }
  }
}

TEST_F(UseTest, DroppingTheWaistPackBagResetsTheInventoryFrameEvenWhenRefused) {
  // Class 4 makes the drop fail, yet the frame is still set. The reset therefore happens before
  // the class check, and moving it behind that check would change what the player sees.
  items.Add({kWaistPackBag, 20, 1, 1, 0, 0, 0, 4});
  Fill(3, {{kWaistPackBag, 0}});
  OwnRoleUseHooks.waistPackHasItems = [] { return false; };
  role.DropBagItem(3, 0);
  EXPECT_EQ(itemServices.frames, std::vector<std::string>{"frm004 2 2"});
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0].first, GB("此物品无法丢弃"));
  EXPECT_TRUE(queued.Sent().empty());
}

TEST_F(UseTest, ToolKindsByTable) {
  // The last item has no kind. It follows a real tool on purpose: setting it must clear both the
  // kind and the remembered tool, or 45425 would remain.
  const std::pair<uint16_t, uint8_t> cases[] = {{45010, 1},  {45024, 2},   {45008, 5},   {45040, 9},
                                                {45019, 11}, {45423, 201}, {45425, 210}, {45005, 0}};
  for (auto [item, kind] : cases) {
    role.SetToolKind(item);
    EXPECT_EQ(+role.ToolKind, +kind) << item;
    EXPECT_EQ(+role.ToolItem, kind == 0 ? 0 : item);
  }
}

TEST_F(UseTest, AimingAToolArmsTheWorkClickAndCancellingReleasesTheSlot) {
  Tqo_Cursor cursor;
  Tqo_Cursor* keptCursor = qo_Cursor;
  qo_Cursor = &cursor;
  int32_t clicks = 0;
  OwnRoleUseHooks.workTargetClick = [&clicks](TMouseButton, TShiftState) { ++clicks; };
  Fill(3, {{kHoe, kSlotTimedBit | kSlotToolInUse}});
  role.BeginItemTargeting(kHoe, 0, 1);
  EXPECT_EQ(+role.AimedItemId, kHoe);
  EXPECT_EQ(+role.ToolKind, 9);
  EXPECT_EQ(cursor.cursorKind, 20);
  ASSERT_TRUE(cursor.armed && cursor.clickCallback);
  // The pointer calls back into the record's click, which passes it on to the hook; the count
  // shows that it arrives exactly once.
  cursor.clickCallback(mbLeft, 0);
  EXPECT_EQ(clicks, 1);
  // Gives the slot back by removing only the tool mark. Overwriting the whole state would lose the
  // timed bit.
  role.CancelItemTargeting();
  EXPECT_EQ(+role.BagAt(3)[0].state, kSlotTimedBit);  // the timed bit stays
  EXPECT_EQ(+role.ToolKind, 0);

  // A work material is released from state 17.
  // The automatic work's aim turns the pointer to the item target as well, without arming its click.
  Fill(4, {{kMaterial, kSlotUseRequested}});
  // Put back by hand, so that what is checked next was set by BeginWorkTargeting and not left over
  // from the tool.
  cursor.SetKind(0);
  cursor.armed = false;
  cursor.clickCallback = nullptr;
  role.BeginWorkTargeting(kMaterial, 0, 1);
  EXPECT_EQ(cursor.cursorKind, 20);
  EXPECT_FALSE(cursor.armed || cursor.clickCallback);
  role.CancelItemTargeting();
  EXPECT_EQ(+role.BagAt(4)[0].state, 0);
  qo_Cursor = keptCursor;
}

TEST_F(UseTest, CompositionClickOpensTheWindowOfTheToolsSet) {
  Tqo_Cursor cursor;
  Tqo_Cursor* keptCursor = qo_Cursor;
  qo_Cursor = &cursor;
  int32_t object = 41008;
  bool inReach = true;
  // Both hooks read the locals by reference, so each row can change the object under the pointer
  // and the reach without setting the hooks again.
  OwnRoleUseHooks.hoveredObjectNumber = [&object] { return object; };
  OwnRoleUseHooks.inComposeReach = [&inReach](uint16_t) { return inReach; };
  qo_Role = &role;  // the armed click reaches the record through its global
  struct Case {
    uint16_t tool;
    int32_t object;
    std::string opened;  // empty: nothing
  };
  // Tool 45013 opens the kind chooser over object 41008 but its own window over nothing. Tools
  // 45003 and 45022 open their own windows even over that object, and 45010 is not a composition
  // tool, so its click opens nothing.
  const Case cases[] = {{45013, 41008, "kinds 41002"},
                        {45025, 41026, "kinds 41002"},
                        {45013, 0, "window 41001"},
                        {45003, 41008, "window 41010"},
                        {45022, 41008, "window 41011"},
                        {45012, 0, "window 41037"},
                        {45010, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    role.ClearBags();
    compose.opened.clear();
    object = c.object;
    // The slot holds the same tool in every row while the number passed to the aiming changes, so
    // the set is chosen by the number aimed with and not by what lies in the slot.
    Fill(3, {{kComposeTool, kSlotToolInUse}});
    role.BeginSkillTargeting(c.tool, 0, 1);
    EXPECT_EQ(cursor.cursorKind, 23);
    // Aiming sets pointer 23; 24 is the form it takes over a usable object. The test sets it by
    // hand, because the click opens a window only then.
    cursor.cursorKind = 24;
    ASSERT_TRUE(cursor.clickCallback);
    cursor.clickCallback(mbLeft, 0);
    EXPECT_EQ(compose.opened,
              c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
    cursor.cursorKind = 0;
  }

  // Out of reach, or not over a usable object: the tool goes back to normal.
  for (bool overObject : {true, false}) {
    role.ClearBags();
    hud.notices.clear();
    compose.opened.clear();
    Fill(3, {{kComposeTool, kSlotToolInUse}});
    role.BeginSkillTargeting(kComposeTool, 0, 1);
    cursor.cursorKind = overObject ? 24 : 23;
    // Exactly one condition fails in each pass. Over an object but out of reach the player gets a
    // notice; in reach but over nothing the click fails silently. Both release the slot.
    inReach = !overObject;
    role.OnComposeTargetClick();
    EXPECT_EQ(+role.BagAt(3)[0].state, 0);
    EXPECT_TRUE(compose.opened.empty());
    EXPECT_EQ(hud.notices.size(), overObject ? 1u : 0u);
    cursor.cursorKind = 0;
  }
  qo_Role = nullptr;
  qo_Cursor = keptCursor;
}

}  // namespace
}  // namespace own_role_test
