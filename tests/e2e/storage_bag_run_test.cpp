// The storage bag's contents end to end: the server gives the character the storage bag and then sends
// its contents (message 184/177) with two whole entries and a partial third; the client keeps only the
// whole entries, tells the bytes it left out in its error log once, and runs on to the end of the login.
#include "e2e/client_run_fixture.h"

namespace {

constexpr uint16_t kStorageRunBag = 58276;

// A 5-byte storage entry: item id, second value, grade.
std::string StorageRunEntry(uint16_t item, uint16_t second, uint8_t grade) {
  return Le16(item) + Le16(second) + std::string(1, static_cast<char>(grade));
}

TEST_F(ClientRunTest, AStorageBagListWithAPartialEntryKeepsOnlyTheWholeEntries) {
  // Message 36: nine bytes the handler passes over, then the storage bag itself (one use).
  const std::string given = std::string(9, '\0') + StorageRunEntry(kStorageRunBag, 0, 1);
  const std::string contents =
      StorageRunEntry(101, 0, 3) + StorageRunEntry(102, 7, 1) + std::string("\x65\x00\x01", 3);
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\nsend 36 " + ToHex(given) + "\nsend 184 " +
                      ToHex("\xB1" + contents) + "\n" + EndOfLogin(),
                  "", {"--fake-clock", "--run-ms", "120000"});
  ASSERT_FALSE(received.empty());
  const std::string log = ErrorLogText();
  EXPECT_NE(log.find("storage bag list: 2 whole entries kept, 3 bytes left out"), std::string::npos) << log;
  // Nothing else about the message: it was read without a fault.
  EXPECT_EQ(log.find("message 184"), std::string::npos) << log;
}

}  // namespace
