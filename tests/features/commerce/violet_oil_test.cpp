// The violet-oil answer: OK sets the oil flag and uses the study item with the oil, cancel uses it without;
// a refused study check or an item no longer in the main bag sends nothing and leaves the flag off.
#include "features/commerce/violet_oil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "items/item_use_world.h"
#include "services/actor_services.h"
#include "support/null_actor_services.h"
#include "support/null_item_use_world.h"
#include "support/scoped_global.h"

namespace {

constexpr uint16_t kOilBook = 57620;

// Serves the main bag straight from slots, so a test that changes the vector changes what the next
// lookup finds. Another bag counts 0 slots, and an index outside the vector gives an empty view.
class OilBag : public TNullActorServices {
 public:
  int32_t BagSlotCount(int32_t bag) override {
    return bag == kMainBag ? static_cast<int32_t>(slots.size()) : 0;
  }
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) override {
    return bag == kMainBag && index >= 0 && index < static_cast<int32_t>(slots.size())
               ? slots[static_cast<size_t>(index)]
               : TBagSlotView{};
  }
  std::vector<TBagSlotView> slots;
};

class OilWorld : public TNullItemUseWorld {
 public:
  // Stores the flag as it stands at the moment of the check, which lets a test prove that the
  // answer sets the flag before it asks for the check.
  bool BookCheck(int32_t which, uint16_t) override {
    checks.push_back({which, oilFlag});
    return studyAllowed;
  }
  void SetOilAccepted(bool accepted) override { oilFlag = accepted; }
  void UseBagItem(int32_t mode, int32_t slot, uint32_t target) override {
    uses.push_back({mode, slot, target});
  }
  void SetPendingItem(uint16_t item, uint16_t word, uint8_t grade) override { pending = {item, word, grade}; }
  // Keeps the callback instead of running it, so a test can change the bag between question and
  // answer. The parameter hides the member of the same name, hence this->.
  void AskOkCancel(const std::string& text, int32_t, TAnswer answer) override {
    question = text;
    this->answer = std::move(answer);
  }
  struct Use {
    int32_t mode;
    int32_t slot;
    uint32_t target;
  };
  struct Check {
    int32_t which;
    bool oil;
  };
  bool studyAllowed = true;
  bool oilFlag = false;
  std::vector<Check> checks;
  std::vector<Use> uses;
  // Zeroed at the start, so item 0 after an answer means that no item was stored.
  TBagSlotView pending{};
  std::string question;
  TAnswer answer;
};

class VioletOilTest : public ::testing::Test {
 protected:
  // The book lies in slot 1 behind another item, so a slot number left at 0 would not pass for the
  // right one.
  void SetUp() override { bag.slots = {{28408, 0, 1, 0}, {kOilBook, 0x0203, 4, 0}}; }
  void AskAndAnswer(bool ok) {
    AskVioletOilQuestion(world, kOilBook);
    ASSERT_TRUE(world.answer);
    EXPECT_EQ(world.question, GB("你身上有紫罗兰精油要使用它吗?"));
    world.answer(ok);
  }
  OilBag bag;
  // Declared after bag and therefore destroyed before it.
  ScopedGlobal<TActorServices> actors{ActorServices, &bag};
  OilWorld world;
};

TEST_F(VioletOilTest, OkUsesTheItemWithTheOil) {
  AskAndAnswer(true);
  ASSERT_EQ(world.checks.size(), 1u);
  EXPECT_TRUE(world.checks[0].oil);
  ASSERT_EQ(world.uses.size(), 1u);
  EXPECT_EQ(world.uses[0].mode, 7);
  EXPECT_EQ(world.uses[0].slot, 1);
  EXPECT_EQ(world.uses[0].target, kVioletOilItem);
  EXPECT_TRUE(world.oilFlag);
  EXPECT_EQ(world.pending.item, kOilBook);
  EXPECT_EQ(world.pending.secondValue, 0x0203);
  EXPECT_EQ(world.pending.grade, 4);
}

TEST_F(VioletOilTest, CancelUsesTheItemWithoutTheOil) {
  AskAndAnswer(false);
  ASSERT_EQ(world.uses.size(), 1u);
  EXPECT_EQ(world.uses[0].target, 0u);
  EXPECT_FALSE(world.checks[0].oil);
  EXPECT_FALSE(world.oilFlag);
  EXPECT_EQ(world.pending.item, kOilBook);
}

TEST_F(VioletOilTest, RefusedStudySendsNothingAndClearsTheFlag) {
  world.studyAllowed = false;
  // Both answers run in one world, so the cancel pass starts from what the OK pass left behind.
  for (bool ok : {true, false}) {
    AskAndAnswer(ok);
    EXPECT_TRUE(world.uses.empty()) << ok;
    EXPECT_FALSE(world.oilFlag) << ok;
    EXPECT_EQ(world.pending.item, 0) << ok;
  }
}

TEST_F(VioletOilTest, ItemGoneFromTheBagSendsNothingAndClearsTheFlag) {
  AskVioletOilQuestion(world, kOilBook);
  // Removes the book, the last entry, after the question was asked with it present. The answer has
  // to look the item up anew; AskAndAnswer leaves no room for this step.
  bag.slots.pop_back();
  world.answer(true);
  EXPECT_TRUE(world.uses.empty());
  EXPECT_FALSE(world.oilFlag);
}

}  // namespace
