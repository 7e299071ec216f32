// The payment codes in the real client against the scripted server: with a payment site in
// GameSetting.ini and the payment switches on in the world entry, the client draws both payment pictures
// and hands their ids to the picture store, without leaving any bitmap file behind; with the switches
// off it draws nothing.
#include <cstdio>
#include <filesystem>

#include "e2e/client_run_fixture.h"
#include "e2e/land_run_helpers.h"

namespace {

class PaymentCodesRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    ScratchDir(ProgramFolder()).Write("GameSetting.ini", "[Payment]\r\nHost=pay.test\r\n");
  }

  // Logs in with the world entry's payment switches, waits a while in the world and ends.
  std::map<std::string, std::string> RunWithSwitches(uint16_t switches) {
    std::string entry = WorldEntryBody(values.clockValue);
    // The 16-bit payment switches are bytes 19 and 20 of the 22 trailing bytes.
    entry.replace(entry.size() - 3, 2, Le16(switches));
    const std::string scenario = LoginWithWorldEntry(values, entry) + "await 72\nwait 500\n" + EndOfLogin();
    RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "30000", "--save-state", out / "state.txt"});
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    return SavedStateLines(out / "state.txt");
  }

  // Every ".bmp" file below the installation.
  std::vector<std::string> BitmapFiles() const {
    std::vector<std::string> found;
    for (const auto& file : fs::recursive_directory_iterator(root.Path())) {
      if (file.is_regular_file() && Lower(file.path().extension().string()) == ".bmp")
        found.push_back(file.path().string());
    }
    return found;
  }
};

TEST_F(PaymentCodesRunTest, BothPicturesAreSetWithTheSwitchOnAndNoBitmapFileRemains) {
  const std::map<std::string, std::string> state = RunWithSwitches(0x06);
  const auto pictures = state.find("payment-pictures");
  ASSERT_NE(pictures, state.end()) << ReadFile(out / "state.txt");
  int first = -1, second = -1;
  ASSERT_EQ(std::sscanf(pictures->second.c_str(), "%d %d", &first, &second), 2) << pictures->second;
  EXPECT_GE(first, 0);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(BitmapFiles(), std::vector<std::string>{});
}

TEST_F(PaymentCodesRunTest, NoPictureIsMadeWithTheSwitchOff) {
  const std::map<std::string, std::string> state = RunWithSwitches(0);
  EXPECT_EQ(state.count("payment-pictures"), 0u) << ReadFile(out / "state.txt");
  EXPECT_EQ(BitmapFiles(), std::vector<std::string>{});
}

}  // namespace
