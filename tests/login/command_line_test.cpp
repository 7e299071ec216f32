// The launcher's command line: switches without regard to case, values taken from the next argument,
// the places of the arguments passed over, the gateway check, and the password taken out of the argument
// list.
#include "login/command_line.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// Mutable argument storage as the system hands it to main.
struct Args {
  explicit Args(std::vector<std::string> list) : text(std::move(list)) {
    text.insert(text.begin(), "jichuan");
    for (std::string& s : text) pointers.push_back(s.data());
  }
  int argc() const { return static_cast<int>(pointers.size()); }
  std::vector<std::string> text;
  std::vector<char*> pointers;
};

}  // namespace

TEST(CommandLineTest, ReadsTheSwitchesOfTheLauncher) {
  struct Case {
    std::vector<std::string> args;
    bool gateway;
    std::string address;
    int32_t port;
    std::string account;
    bool contract;
    std::vector<int> passedOver;  // places in argv
  };
  const Case cases[] = {
      {{}, false, "", 0, "", false},
      {{"-gwsip", "10.0.0.1"}, false, "10.0.0.1", 0, "", false},
      {{"-gwsport", "7000"}, false, "", 7000, "", false},
      {{"-GWSIP", "10.0.0.1", "-GwsPort", "7000"}, true, "10.0.0.1", 7000, "", false},
      {{"-showlog", "-gwsip", "a", "-gwsport", "1", "-showcontract"}, true, "a", 1, "", true},
      // A value switch takes the next argument whatever it is; unknown arguments are passed over, and
      // their places kept.
      {{"-account", "-gwsip", "x", "-gwsport", "2"}, false, "", 2, "-gwsip", false, {3}},
      {{"stray", "-gwsip", "b", "-gwsport", "-5", "--headless"}, true, "b", -5, "", false, {1, 6}},
      // A port that is not a decimal number does not count as given.
      {{"-gwsip", "b", "-gwsport", "70x"}, false, "b", 0, "", false},
      {{"-gwsip", "b", "-gwsport"}, false, "b", 0, "", false},
      // A value switch as the last argument takes an empty value.
      {{"-gwsport", "9", "-gwsip"}, true, "", 9, "", false},
  };
  for (const Case& c : cases) {
    Args a(c.args);
    const TCommandLine line = ReadCommandLine(a.argc(), a.pointers.data());
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(line.HasGateway(), c.gateway);
    EXPECT_EQ(line.gatewayAddress, c.address);
    EXPECT_EQ(line.gatewayPort, c.port);
    EXPECT_EQ(line.account, c.account);
    EXPECT_EQ(line.showContract, c.contract);
    EXPECT_EQ(line.passedOver, c.passedOver);
  }
}

TEST(CommandLineTest, NamesComeInAsGbAndThePasswordLeavesTheArgumentList) {
  Args a({"-lsname", "天龙", "-gwsname", "G1", "-account", "player", "-password", "s3cret", "-gwsip", "h",
          "-gwsport", "1"});
  const TCommandLine line = ReadCommandLine(a.argc(), a.pointers.data());
  EXPECT_EQ(line.serverName, "\xCC\xEC\xC1\xFA");
  EXPECT_EQ(line.gatewayName, "G1");
  EXPECT_EQ(line.account, "player");
  EXPECT_EQ(line.password, "s3cret");
  EXPECT_EQ(std::string(a.text[8].c_str()), "");
  EXPECT_EQ(a.text[8], std::string(6, '\0'));
  EXPECT_EQ(std::string(a.pointers[6]), "player");
}

TEST(CommandLineTest, TheRecordWipesThePasswordItLeavesOrDropsAndIsNeverCopied) {
  static_assert(!std::is_copy_constructible_v<TCommandLine> && !std::is_copy_assignable_v<TCommandLine>);
  // A short password lies in the string's own buffer, so a move copies its bytes: the record left
  // behind is wiped.
  TCommandLine from;
  from.password = "pw1";
  from.account = "player";
  const char* const inside = from.password.data();
  TCommandLine to(std::move(from));
  EXPECT_EQ(to.password, "pw1");
  EXPECT_EQ(to.account, "player");
  EXPECT_EQ(std::string_view(inside, 3), std::string(3, '\0'));
  TCommandLine assigned;
  assigned = std::move(to);
  EXPECT_EQ(assigned.password, "pw1");
  EXPECT_EQ(to.password, "");

  // A record that goes wipes its password.
  alignas(TCommandLine) unsigned char storage[sizeof(TCommandLine)];
  auto* gone = new (storage) TCommandLine;
  gone->password = "pw2";
  const char* const held = gone->password.data();
  gone->~TCommandLine();
  EXPECT_EQ(std::string_view(held, 3), std::string(3, '\0'));
}
