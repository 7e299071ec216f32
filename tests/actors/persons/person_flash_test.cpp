// The person's three flash-animation players: which player takes an animation, which one is removed,
// that the body pass draws all three at the person's map point with the view origin, and that persons
// made without the scene's maker carry none.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/person_flash.h"
#include "actors/persons_fixture.h"
#include "common/timers.h"

namespace {

// What the fake players did, shared by all of them: (player, x, y, ox, oy) per draw.
struct FlashPlayerLog {
  std::vector<std::vector<int32_t>> draws;
  std::set<int32_t> unplayable;  // ids whose animation cannot be loaded
};
FlashPlayerLog* flashLog = nullptr;
int32_t flashPlayersMade = 0;

class FakeFlashPlayer : public TPersonFlashPlayer {
 public:
  bool Start(int32_t id, int32_t /*seconds*/) override {
    if (bound_ != 0 && bound_ != id) return false;
    if (bound_ == 0 && flashLog->unplayable.count(id) != 0) return false;
    bound_ = id;
    running_ = true;
    return true;
  }
  void Reset() override { bound_ = 0, running_ = false; }
  bool IsRunning() const override { return running_; }
  int32_t AnimationId() const override { return bound_; }
  void Draw(int32_t x, int32_t y, int32_t ox, int32_t oy) override {
    flashLog->draws.push_back({index_, x, y, ox, oy});
  }
  void Stop() { running_ = false; }

 private:
  int32_t index_ = flashPlayersMade++;
  int32_t bound_ = 0;
  bool running_ = false;
};

std::unique_ptr<TPersonFlashPlayer> MakeFakeFlashPlayer() {
  return std::make_unique<FakeFlashPlayer>();
}

class PersonFlashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    flashLog = &log_;
    flashPlayersMade = 0;
    MakePersonFlashPlayer = &MakeFakeFlashPlayer;
  }
  void TearDown() override {
    MakePersonFlashPlayer = nullptr;
    flashLog = nullptr;
  }
  std::vector<int32_t> Bound(const Tqo_Man& p) {
    std::vector<int32_t> ids;
    for (const auto& d : p.FlashDrawers) ids.push_back(d->AnimationId());
    return ids;
  }
  FlashPlayerLog log_;
};

TEST_F(PersonFlashTest, TheFirstIdleOrSamePlayerTakesAnAnimation) {
  Tqo_Man p;
  log_.unplayable = {99};
  struct Step {
    bool add;  // false: remove
    int32_t id;
    bool result;
    std::vector<int32_t> bound;
  };
  for (const Step& s : std::vector<Step>{{true, 5, true, {5, 0, 0}},
                                         {true, 5, true, {5, 0, 0}},  // the same again: its own player
                                         {true, 6, true, {5, 6, 0}},
                                         {true, 99, false, {5, 6, 0}},  // cannot be loaded
                                         {true, 7, true, {5, 6, 7}},
                                         {true, 8, false, {5, 6, 7}},  // all three show others
                                         {false, 9, false, {5, 6, 7}},
                                         {false, 6, true, {5, 0, 7}},
                                         {true, 8, true, {5, 8, 7}}}) {
    EXPECT_EQ(s.add ? p.AddFlashPicture(s.id, 40) : p.RemoveFlashPicture(s.id), s.result) << s.id;
    EXPECT_EQ(Bound(p), s.bound) << s.id;
  }
  // A player whose time ran out is still bound but no longer removable.
  static_cast<FakeFlashPlayer&>(*p.FlashDrawers[0]).Stop();
  EXPECT_FALSE(p.RemoveFlashPicture(5));
  EXPECT_EQ(Bound(p), (std::vector<int32_t>{5, 8, 7}));
}

TEST_F(PersonFlashTest, TheBodyPassDrawsTheThreePlayersAtTheMapPointOnceOneWasStarted) {
  FrameTick = 100000;
  PersonsWorld world;
  qo_Role->SetOwnId(7);
  Tqo_Man& p = world.Person(21);
  p.X = 500;
  p.Y = 400;
  p.DrawBody(100, 50);
  EXPECT_TRUE(log_.draws.empty()) << "no player was ever started: none is visited";
  ASSERT_TRUE(p.AddFlashPicture(5, 0));
  p.DrawBody(100, 50);
  const int32_t first = static_cast<int32_t>(flashPlayersMade) - 3;
  EXPECT_EQ(log_.draws,
            (std::vector<std::vector<int32_t>>{
                {first, 500, 400, 100, 50}, {first + 1, 500, 400, 100, 50}, {first + 2, 500, 400, 100, 50}}));
  log_.draws.clear();
  p.KindAndStatus = 10;  // a person that is not drawn shows no animation either
  p.DrawBody(100, 50);
  EXPECT_TRUE(log_.draws.empty());
}

TEST_F(PersonFlashTest, WithoutTheScenesMakerAPersonCarriesNone) {
  MakePersonFlashPlayer = nullptr;
  Tqo_Man p;
  EXPECT_FALSE(p.AddFlashPicture(5, 0));
  EXPECT_FALSE(p.RemoveFlashPicture(5));
  p.DrawFlashPictures(0, 0);
  EXPECT_TRUE(log_.draws.empty());
}

}  // namespace
