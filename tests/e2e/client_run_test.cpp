// The real client program against the scripted server program, both as separate processes: an
// installation made by the fixture writers, the login given on the command line, the character chosen
// by the server's answer, the world entered, the server's end of the login, and what the client wrote.
#include "e2e/client_run_fixture.h"

#include <algorithm>

namespace {

TEST_F(ClientRunTest, LogsInEntersTheWorldQuitsAndKeepsThePasswordOutOfEveryFile) {
  // The built-in login scenario; the client's answers to the scene-ready step end what the server waits
  // for before it ends the login.
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\n" + EndOfLogin());

  // Every client message on the way, as the server saw it (type byte first).
  // The login: letters-then-digits accounts travel with the digits widened to eight; the password folded
  // to lower case; the program's version.
  const std::string login =
      HexBytes("01 00") + Le16(12) + "hero00000001" + Le16(9) + Lower(kPassword) + Le16(7) + "1.0.0.1";
  std::vector<std::string> expected = {
      ToHex(login),
      // The version report: 201, the first check byte of the handshake, 5, the build number.
      "18 " + ToHex(Le32(201)) + " CE " + ToHex(Le32(5)) + " " + ToHex(Le32(384679)),
      "19 01",  // character 1, no name
      // Entering the world: the channel switches (channels 8 and 10 off, 9 kept at 2) and the others.
      "2A 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 00 09 02 0A 00 0B 01 0C 01 0D 01",
      "24 07 01 06 01 03 01 04 01 08 01 0A 01 0B 01 0C 02 0D 01 0E 02 0F 02 10 01",
      // The world entry's record put the own person at (400, 300) of its scene, on the map's one blocked
      // cell: it moves to the free cell on its left (380, 300), facing left (2), and says so (18/3, then
      // 7/1 with the check byte of the scenario's challenge).
      "12 03",
      "07 01 " + ToHex(Le16(380) + Le16(300)) + " 02 00",
      // The scene is ready: free again (36/5) and loaded (114).
      "24 05 01",
      "72",
  };
  EXPECT_EQ(received, expected);
  EXPECT_EQ(ErrorLogText().find("message 30"), std::string::npos) << "the world entry is read whole";

  // The character's files, saved under prlfile\ at the end under the login id.
  const fs::path prl = root / "share/prlfile";
  const std::string main = ReadFile(prl / "gn30000004321.prl");
  ASSERT_EQ(main.size(), 1092u);
  EXPECT_EQ(main[2], 2) << "the default chat channel";
  EXPECT_EQ(ToHex(main.substr(484, 8)), "01 02 03 04 05 06 07 00");
  EXPECT_EQ(ToHex(main.substr(136, 8)), ToHex(Le32(1000) + Le32(2008)))
      << "short-cut row 1 starts with the defaults";
  EXPECT_EQ(ReadFile(prl / "music4321.set").size(), 22u);
  EXPECT_EQ(ReadFile(prl / "Menu4321.set").size(), 4u);
  EXPECT_TRUE(fs::exists(prl / "bk0000004321.txt"));

  // The password, as typed and as the login carries it, is in no file the client wrote.
  for (const std::string& form : {kPassword, Upper(kPassword), Lower(kPassword)}) {
    EXPECT_EQ(FilesHolding(form), std::vector<std::string>{}) << form;
  }
  EXPECT_FALSE(FilesHolding("ChineseType").empty()) << "the search reads the files (GameSetting.ini)";
}

TEST_F(ClientRunTest, EntersSceneMapsAndOutlivesMalformedBodiesOfEveryHandledType) {
  // The client's place message 7/1 for the own person at (x, y), facing the way it was moved from the
  // blocked cell (0, 0) (5: down and right), with the check byte that the handshake of the scenario's
  // challenge gives for that point.
  const auto place = [](uint16_t x, uint16_t y, const char* check) {
    return "07 01 " + ToHex(Le16(x) + Le16(y)) + " 05 " + check;
  };
  const std::string firstPlace = place(40, 20, "00");
  const std::string secondPlace = place(40, 40, "00");
  // The answers to a scene change onto the blocked cell (0, 0) of an arrival map and to the scene-ready
  // message: the move state 18/3 and the free point, then 36/5 (free again) and 114 (scene loaded).
  const auto arrival = [](const std::string& placed) {
    return std::vector<std::string>{"12 03", placed, "24 05 01", "72"};
  };
  const auto awaitArrival = [](const std::string& placed) {
    return "await " + placed + "\nexpect 24 05 01\nexpect 72\n";
  };
  // A body of each handled type that its handler cannot read whole (cut inside a field, a length past
  // the body), or that it does not read at all (3, 49, 255), sent in the world stage. Message 30 is
  // not among them: in the world stage it leaves the stage before its body is read, which ends the game.
  struct Malformed {
    uint8_t type;
    const char* body;
    bool refused;  // the pump's guard logs the message
  };
  const Malformed malformed[] = {
      {1, "00", true},                         // a refusal without its code
      {4, "01 64 00 00 00 06 01", true},       // six item links announced
      {4, "0B 64 00 00 00 00 01 02", true},    // a love line's target id cut short
      {1, "01 11 22 33 44 40 61 62", true},    // the marker's length past the body
      {3, "", false},                          // ignored
      {5, "E1 10", true},                      // cut inside the id
      {8, "EB 03 00", true},                   // cut inside x
      {20, "", true},                          // no notice kind
      {22, "", true},                          // no result
      {37, "", true},                          // no flag
      {49, "01 02", false},                    // body not read; no scene is loading: nothing sent
      {51, "09 00", true},                     // cut inside the clock
      {54, "", true},                          // no result
      {129, "", true},                         // no answer
      {137, "01 0A 00", true},                 // cut inside the count
      {146, "00 F4 01 00 00 FF 00 41", true},  // the card number's length past the body
      {148, "01", true},                       // cut inside the id
      {255, "", false},                        // any length, 0 too
  };
  std::string scenario =
      LoginScenarioText(values) + SceneArrivalText(kArrivalScene, 0, 0, 0) + awaitArrival(firstPlace);
  for (const Malformed& m : malformed) scenario += Format("send %u %s\n", m.type, m.body);
  // A game master's world line with an announced link to item 101 ("sword" in the installation's item
  // file: id 101, attribute word 0x0203, uses 9), and a system notice.
  const std::string link = "00 65 00 03 02 09";
  scenario += "send 4 01 64 00 00 00 01 65 00 03 02 09 " + ToHex("see") + " " + link + " 21\n";
  scenario += "send 20 03 " + ToHex("saving soon") + "\n";
  scenario += SceneArrivalText(kSecondArrivalScene, 0, 0, 0) + awaitArrival(secondPlace) + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario);

  // The world entry's own scene comes first (what it answers depends on the own character's record);
  // the two arrivals end the record, with nothing between them for the malformed messages.
  std::vector<std::string> tail = arrival(firstPlace);
  for (const std::string& message : arrival(secondPlace)) tail.push_back(message);
  ASSERT_GE(received.size(), tail.size());
  EXPECT_EQ(
      std::vector<std::string>(received.end() - static_cast<std::ptrdiff_t>(tail.size()), received.end()),
      tail)
      << ::testing::PrintToString(received);

  // One line of the pump's guard for each refused message, none for the others.
  const std::string log = ErrorLogText();
  for (const Malformed& m : malformed) {
    const std::string line = Format("message %u (%zu bytes): ", m.type, HexBytes(m.body).size());
    size_t lines = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++lines;
    EXPECT_EQ(lines, m.refused ? 1u : 0u) << line << "\n" << log;
  }

  // The chat panel as the client wrote it when the world's windows closed: the line with the item's name
  // in its link slot (8 pixels a byte after "<全>GM100: see"), then the notice. Nothing else reached the
  // log, and nothing waits on the ticker.
  const std::string sword = GB("【") + "sword" + GB("】");
  EXPECT_EQ(ReadFile(out / "chat.txt"), "line 1 100 " + GB("<全>") + "GM100: see" + sword + "!\n" +
                                            "  link 112 65 00 03 02 9 " + sword + "\n" + "line 12 -1 " +
                                            GB("系统讯息: ") + "saving soon\n");
}

TEST_F(ClientRunTest, ARefusedStartEndsTheProgramWithANonZeroExitCode) {
  // Each refusal is made in the installation, the program run against it, and the installation mended.
  struct Case {
    const char* name;
    fs::path file;        // a data file taken away, or
    const char* archive;  // an expansion archive made one byte too small
    const char* shown;    // a part of the message shown (both interface forms hold it), or empty
  };
  const Case cases[] = {
      {"expansion archive too small", "", "npc31", ""},
      {"effect table missing", root / "share/dat/Effect.dat", nullptr, "do not find <dat\\Effect.dat>"},
      {"daily login table missing", root / "share/dat/DayLoginItem.dat", nullptr, "DayLoginItem.dat"},
      {"art attribute table missing", root / "share/dat/KFAtr.dat", nullptr, "do not find <dat\\KFAtr.dat>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path aside = c.file.string() + ".aside";
    if (!c.file.empty()) fs::rename(c.file, aside);
    if (c.archive != nullptr) SetExpansionArchiveSize(ProgramFolder(), c.archive, 36000000 - 1);
    ChildProcess client({ProgramFolder() + "jichuan", "--headless", "--run-ms", "20000", "-gwsip",
                         "127.0.0.1", "-gwsport", "1", "-account", kAccount},
                        ProgramFolder(), out / "client.out", out / "client.err");
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(30000), 1);
    const std::string shown = ReadFile(out / "client.err");
    EXPECT_FALSE(shown.empty()) << "the refusal is told";
    EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
    if (!c.file.empty()) fs::rename(aside, c.file);
    if (c.archive != nullptr) SetExpansionArchiveSize(ProgramFolder(), c.archive, 36000000);
  }
}

// Every file and folder below `folder`.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ClientRunTest, WithoutTheGatewayTheLauncherMessageEndsTheProgramBeforeAnythingIsWritten) {
  const std::vector<std::string> before = Listing(root.Path());
  const std::vector<std::vector<std::string>> cases = {
      {}, {"-gwsip", "127.0.0.1"}, {"-gwsport", "7000", "-account", kAccount}};
  for (const std::vector<std::string>& launcher : cases) {
    SCOPED_TRACE(::testing::PrintToString(launcher));
    std::vector<std::string> args = {ProgramFolder() + "jichuan", "--headless"};
    args.insert(args.end(), launcher.begin(), launcher.end());
    ChildProcess client(args, ProgramFolder(), out / "client.out", out / "client.err");
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(20000), 1);
    // Shown in the interface of the start-up locale: simplified, or traditional characters.
    const std::string shown = ReadFile(out / "client.err");
    EXPECT_TRUE(shown.find("无法单独启动客户端，需要通过登陆器启动！") != std::string::npos ||
                shown.find("無法單獨啟動客戶端，需要通過登陸器啟動！") != std::string::npos)
        << shown;
  }
  EXPECT_EQ(Listing(root.Path()), before);
}

}  // namespace
