// Message 185 by its first byte and the paid rest offer (139), against the real own character, player
// directory, event pack and OK/Cancel box, with public transport and the list windows recorded: which
// bytes reach public transport, the poison-resistance texts and notices, the trainee dismissal, the
// choice lists, the rest question and its answer, and bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "hud/command_menu.h"
#include "scene/event_pack.h"
#include "services/list_window_services.h"
#include "services/world_object_services.h"
#include "support/null_list_window_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kF185Own = 500;
constexpr int32_t kF185Trainee = 71001;

// Zero bytes are kept as content: {0} gives a body one byte long, not an empty one.
std::string F185Bytes(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// One object serves both service interfaces, so transport bodies and choice lists land in a single
// list in the order they were called. A call to the wrong service therefore shows up in the same
// comparison.
class F185RecordingWindows : public TNullWorldObjectServices, public TNullListWindowServices {
 public:
  // The body is recorded with its leading byte, so a handler that stripped the sub-code would fail
  // the comparison.
  void HandleCartMessage(const std::string& body) override { calls.push_back("cart " + body); }
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override {
    calls.push_back(Format("choice %d %d ", kind, value) + text);
  }
  std::vector<std::string> calls;
};

class Family185Test : public WorldHandlerTest {
 public:
  // The trainee must be in the player directory before a dismissal arrives, because the notice
  // takes the name from there.
  void SetUp() override {
    StartWorld(hud, kF185Own, 1001);
    AddPerson(kF185Trainee, "pupil");
  }
  // This one-argument form hides the base class's Deliver, so a test sending another message
  // number has to write WorldHandlerTest::Deliver.
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(185, body); }

  NoticeRecordingHud hud;
  F185RecordingWindows windows;
  // Both scopes hold the address of windows and must stay declared after it: members are destroyed
  // in reverse order, so the scopes end while the recorder still exists.
  ScopedGlobal<TWorldObjectServices> worldObjects{WorldObjectServices, &windows};
  ScopedGlobal<TListWindowServices> lists{ListWindowServices, &windows};
};

TEST_F(Family185Test, PublicTransportGetsItsBodiesWholeAndNothingElse) {
  Deliver(F185Bytes({5, 'a', 'b'}));
  Deliver(F185Bytes({0}));
  Deliver(F185Bytes({11, 'z'}));
  // The routines of the other sub-codes, the map objects and the memory points take the rest.
  for (uint8_t code : {31, 33, 34, 40, 42, 44, 48, 255}) Deliver(F185Bytes({code, 'x'}));
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"cart " + F185Bytes({5, 'a', 'b'}), "cart " + F185Bytes({0}),
                                      "cart " + F185Bytes({11, 'z'})}));
  // An empty body has no first byte to choose a routine by, so the read itself fails.
  EXPECT_THROW(Deliver(""), EReadError);
}

TEST_F(Family185Test, PoisonResistanceIsAnnouncedOnlyWhenItsStateChanges) {
  // The rows run in order on one character, each starting from the state the row before left.
  // Level 0 concerns the general text, the other levels used here the item text. The last row ends
  // with level 7 what level 3 began, so the level need not match to clear it.
  const struct {
    const char* name;
    uint8_t level;
    uint8_t action;
    std::string notices;
    std::string common;
    std::string item;
  } steps[] = {
      {"item poisons on", 3, 1, GB("抗物品毒药效状态") + "|", "", GB("抗") + "3" + GB("等级物品毒")},
      {"item poisons on again", 3, 1, "", "", GB("抗") + "3" + GB("等级物品毒")},
      {"general poisons on", 0, 1, GB("抗一般毒药效状态") + "|", GB("抗一般毒"),
       GB("抗") + "3" + GB("等级物品毒")},
      {"unknown action", 0, 3, "", GB("抗一般毒"), GB("抗") + "3" + GB("等级物品毒")},
      {"general poisons off", 0, 2, GB("抗一般毒药效结束") + "|", "", GB("抗") + "3" + GB("等级物品毒")},
      {"general poisons off again", 0, 2, "", "", GB("抗") + "3" + GB("等级物品毒")},
      {"item poisons off", 7, 2, GB("抗物品毒药效结束") + "|", "", ""},
  };
  for (const auto& c : steps) {
    SCOPED_TRACE(c.name);
    Deliver(F185Bytes({45, c.level, c.action}));
    EXPECT_EQ(hud.TakeNotices(), c.notices);
    EXPECT_EQ(qo_Role->CommonPoisonResistText, c.common);
    EXPECT_EQ(qo_Role->ItemPoisonResistText, c.item);
  }
  // The action byte is missing here. The general text, left empty by the last rows, must stay
  // empty.
  EXPECT_THROW(Deliver(F185Bytes({45, 0})), EReadError);
  EXPECT_EQ(qo_Role->CommonPoisonResistText, "");
}

TEST_F(Family185Test, TheDismissalNamesTheTraineeFromTheDirectory) {
  // Each body is 47, the player number in four bytes with the lowest first, then the result.
  // Player 72000 was never added, so the success notice appears with the name left out.
  const HandlerCase cases[] = {
      {"dismissed",
       F185Bytes({47}) + Int32ToLeBytes(kF185Trainee) + F185Bytes({1}),
       {GB("开除") + "pupil" + GB("成功")}},
      {"unknown player", F185Bytes({47}) + Int32ToLeBytes(72000) + F185Bytes({1}), {GB("开除") + GB("成功")}},
      {"failed", F185Bytes({47}) + Int32ToLeBytes(kF185Trainee) + F185Bytes({2}), {GB("开除失败")}},
      {"not a trainee",
       F185Bytes({47}) + Int32ToLeBytes(kF185Trainee) + F185Bytes({3}),
       {"pupil" + GB("不是见习生")}},
      {"other result", F185Bytes({47}) + Int32ToLeBytes(kF185Trainee) + F185Bytes({4}), {}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Notices pile up in this list, so each case starts by emptying it.
    hud.notices.clear();
    Deliver(c.body);
    EXPECT_EQ(hud.notices, c.notices);
  }
  hud.notices.clear();
  // A negative number is refused as out of range although the body is complete; the next body
  // lacks its result byte. Neither may leave a notice behind.
  EXPECT_THROW(Deliver(F185Bytes({47}) + Int32ToLeBytes(-5) + F185Bytes({1})), ERangeError);
  EXPECT_THROW(Deliver(F185Bytes({47}) + Int32ToLeBytes(kF185Trainee)), EReadError);
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(Family185Test, ChoiceListsNeedTheCommandWindowsPendingValue) {
  // No command is pending while the command window does not exist.
  Deliver(F185Bytes({46, 1, 2}));
  EXPECT_TRUE(windows.calls.empty());
  // The member list (111) and the apprentice list (112) the command window asked for; another request
  // shows nothing.
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  for (uint8_t request : {4, 111, 112}) {
    // The pending request alone decides the outcome, as the body is the same each time: 111 gives
    // value 46, 112 gives 47 and 4 gives no call. The text passed on is the body without its first
    // byte, {1, 2}.
    commands.schoolMode = request;
    Deliver(F185Bytes({46, 1, 2}));
  }
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"choice 185 46 " + F185Bytes({1, 2}),
                                                     "choice 185 47 " + F185Bytes({1, 2})}));
}

TEST_F(Family185Test, TheRestOfferAsksAndTheSceneControllerAnswers) {
  // Cleared first, so that the 1 expected below can only come from the offer.
  Lir_Event->CloseFight = 0;
  WorldHandlerTest::Deliver(139, Int32ToLeBytes(250));
  EXPECT_TRUE(question.visible);
  EXPECT_EQ(question.integerTag, 0);
  EXPECT_EQ(question.text, GB("休息要花银两 ") + "250 ," + GB("要休息吗?"));
  EXPECT_EQ(Lir_Event->CloseFight, 1);
  // Confirming runs the answer tied to the question, which sets the flag back to 0.
  question.Confirm();
  EXPECT_EQ(Lir_Event->CloseFight, 0);
  // The price takes four bytes, so two are too few.
  EXPECT_THROW(WorldHandlerTest::Deliver(139, F185Bytes({1, 0})), EReadError);
}

}  // namespace
