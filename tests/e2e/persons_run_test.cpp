// The persons of the scene in the real client program against the scripted server: after the world
// entry the server shows the own character and two other persons, a click on a free point walks the own
// person there and tells the server the walk target, the next click shows where it stands a second
// later, and a person that leaves the scene is removed while the client runs on and ends cleanly.
#include "e2e/client_run_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

#include "support/person_records.h"

namespace {

constexpr int32_t kWalkerA = 70001;
constexpr int32_t kWalkerB = 70002;

// The arrival map (200 x 100 pixels) is narrower and lower than the screen, so the view is centred on
// it: a screen point is the map point plus these.
constexpr int32_t kScreenOffsetX = (800 - 200) / 2;
constexpr int32_t kScreenOffsetY = (600 - 100) / 2;

// The walk of the run: the own person stands at the start after its record, the first click sends it to
// the target (100 pixels right, 770 ms at the default speed 260, i.e. 130 pixels a second), the second
// click, 50 ticks (1000 ms) later, to the next point.
constexpr uint16_t kStartX = 60, kStartY = 40;
constexpr uint16_t kTargetX = 160, kTargetY = 40;
constexpr uint16_t kNextX = 100, kNextY = 80;
// The clicks come in ticks of the display timer (20 ms) counted from the start, well after the world
// entry and the persons' messages: those need one tick for each of the login's round trips (about 20
// ticks in all; a click at tick 8 still finds the login stage).
constexpr int32_t kFirstClickTick = 150;
constexpr int32_t kSecondClickTick = kFirstClickTick + 50;

// The fields of the walk message 6 as the server saw it ("06 ..." in hex): from, to, distance walked
// since the last walk message.
struct PersonsRunWalk {
  uint16_t fromX, fromY, toX, toY, distance;
};

PersonsRunWalk PersonsRunReadWalk(const std::string& hex) {
  const std::string bytes = HexBytes(hex);
  EXPECT_GE(bytes.size(), 12u) << hex;
  if (bytes.size() < 12) return {};
  const auto word = [&bytes](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
  };
  return {word(1), word(3), word(5), word(7), word(9)};
}

std::string PersonsRunClick(int32_t tick, int32_t mapX, int32_t mapY) {
  const int32_t x = mapX + kScreenOffsetX;
  const int32_t y = mapY + kScreenOffsetY;
  return Format("%d move %d %d; %d click %d %d", tick - 2, x, y, tick, x, y);
}

TEST_F(ClientRunTest, PersonsEnterTheOwnPersonWalksToAClickedPointAndALeavingPersonGoes) {
  PersonLooks own;
  own.x = kStartX;
  own.y = kStartY;
  own.facing = 4;
  own.name = "Wanderer";
  PersonLooks walkerA;
  walkerA.x = 20;
  walkerA.y = 80;
  walkerA.name = "walkerA";
  PersonLooks walkerB = walkerA;
  walkerB.x = 180;
  walkerB.y = 80;
  walkerB.name = "walkerB";
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // Into the arrival scene on a free cell; once the scene is ready the persons come: the own character
  // and A with full records (2), B as a known person refreshed (48).
  scenario += SceneArrivalText(kArrivalScene, 40, 40, 4) + "await 72\n";
  scenario += "send 2 " +
              ToHex(PersonHeaderBytes(static_cast<int32_t>(values.loginId), kArrivalScene) +
                    AppearanceRecordBytes(own) + PersonHeaderBytes(kWalkerA, kArrivalScene) +
                    AppearanceRecordBytes(walkerA)) +
              "\n";
  scenario +=
      "send 48 " + ToHex(PersonHeaderBytes(kWalkerB, kArrivalScene) + AppearanceRecordBytes(walkerB)) + "\n";
  // The two clicks' walk messages; then A leaves, and its later steps find nobody.
  scenario += "expect-type 6\nexpect-type 6\n";
  scenario += "send 98 " + ToHex(Le32(kWalkerA)) + "\n";
  scenario += "send 6 " + ToHex(Le32(kWalkerA) + Le16(20) + Le16(80) + Le16(40) + Le16(80)) + "\n";
  scenario += "send 7 " + ToHex(Le32(kWalkerA) + Le16(30) + Le16(80) + "\x02") + "\n";
  scenario += "wait 300\n" + EndOfLogin();
  const std::string input = PersonsRunClick(kFirstClickTick, kTargetX, kTargetY) + "; " +
                            PersonsRunClick(kSecondClickTick, kNextX, kNextY);
  const std::vector<std::string> received = RunLoggedIn(scenario, input);

  std::vector<std::string> walks;
  for (const std::string& message : received) {
    if (message.rfind("06 ", 0) == 0) walks.push_back(message);
  }
  ASSERT_EQ(walks.size(), 2u) << ::testing::PrintToString(received);
  // The first click: from where the own record put the own person, straight to the free point.
  const PersonsRunWalk first = PersonsRunReadWalk(walks[0]);
  EXPECT_EQ(first.fromX, kStartX);
  EXPECT_EQ(first.fromY, kStartY);
  EXPECT_EQ(first.toX, kTargetX);
  EXPECT_EQ(first.toY, kTargetY);
  // A second later the own person stands on the target: the next walk starts there, and the distance
  // walked since the first walk message is the 100 pixels of the way.
  const PersonsRunWalk second = PersonsRunReadWalk(walks[1]);
  EXPECT_EQ(second.fromX, kTargetX);
  EXPECT_EQ(second.fromY, kTargetY);
  EXPECT_EQ(second.toX, kNextX);
  EXPECT_EQ(second.toY, kNextY);
  EXPECT_EQ(second.distance, kTargetX - kStartX);

  // Every persons' message was read whole, the one for the person who left too.
  const std::string log = ErrorLogText();
  for (const char* type : {"message 2 ", "message 48 ", "message 98 ", "message 6 ", "message 7 "}) {
    EXPECT_EQ(log.find(type), std::string::npos) << log;
  }
  // No memory fault was reported on the way (the client also ended with 0, checked by the run).
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
