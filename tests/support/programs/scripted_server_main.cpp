// jichuan_scripted_server: the scripted server as a program, for the end-to-end test and the demo.
// Listens on loopback, prints "port N", plays a scenario file (or the built-in login that reaches the
// world, moves the own character into the calm demo world where a ring lies on the ground, a few persons
// walk, one says hello and another whispers, and signposts name the spots that open the demo's windows
// when the character walks onto them, and then waits for the client to quit) and writes the client's
// messages, one per line in hex. With --demo-tour the demo's windows follow one another on a timer
// instead and the character is placed in its furnished house at the end. With --demo-battle the built-in
// scenario starts a battle three seconds after the character has entered the demo world (a scripted battle on
// the demo's arena scene) and keeps it until the client quits; with --demo-house the character goes straight
// from the login into its furnished house; with
// --demo-sea it goes aboard its ship in the sea, where another ship keeps firing at it; with
// --demo-transport it arrives beside a carriage of the public transport waiting at its station while
// another drives past again and again; with --demo-dice the character is seated at a dice table whose
// every bet the server throws at once; with --demo-team-battle the character arrives on a team battle map
// and the server starts a team battle there, fights it in turns against the player and sends the
// character back to the demo world once it is decided; with --demo-drink the drinking contest starts as the
// event game, and again a few seconds after each end; with --demo-slot the character enters the demo world
// and the online slot machine opens there, each spin wins a prize and the machine opens again a few seconds
// after each take. With --clock-file FILE the scenario's waits count the milliseconds of the client's
// shared fake clock (the client started with --fake-clock --clock-file FILE), divided by --clock-slowdown
// N (default 1), instead of real time, and that clock waits for this server to answer what the client
// sent and to run its waits when they fall due; the time-out stays real.
//   jichuan_scripted_server [--port N] [--scenario FILE] [--record FILE] [--timeout-ms N]
//                           [--clock-file FILE [--clock-slowdown N]]
//                           [--demo-tour | --demo-battle | --demo-house | --demo-sea | --demo-transport
//                            | --demo-dice | --demo-team-battle | --demo-drink | --demo-slot]
// Exit code 0 when every step ran as scripted, 1 on a mismatch or protocol fault, 2 on a bad command
// line or scenario, 3 when the time-out came first.
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/shared_clock.h"
#include "support/demo_battle.h"
#include "support/demo_dice.h"
#include "support/demo_drink.h"
#include "support/demo_sea.h"
#include "support/demo_slot.h"
#include "support/demo_team_battle.h"
#include "support/demo_transport.h"
#include "support/demo_world.h"
#include "support/hex_bytes.h"
#include "support/scenario_file.h"
#include "support/scene_map_writer.h"
#include "support/scripted_server.h"

namespace {

struct Options {
  uint16_t port = 0;
  std::string scenarioFile;
  std::string recordFile;
  uint64_t timeoutMs = 0;  // 0: none
  std::string clockFile;   // empty: the scenario waits on real time
  uint32_t clockSlowdown = 1;
  bool demoBattle = false;
  bool demoHouse = false;
  bool demoSea = false;
  bool demoTransport = false;
  bool demoDice = false;
  bool demoTeamBattle = false;
  bool demoDrink = false;
  bool demoSlot = false;
  bool demoTour = false;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--demo-battle") {
      options.demoBattle = true;
      continue;
    }
    if (name == "--demo-house") {
      options.demoHouse = true;
      continue;
    }
    if (name == "--demo-sea") {
      options.demoSea = true;
      continue;
    }
    if (name == "--demo-transport") {
      options.demoTransport = true;
      continue;
    }
    if (name == "--demo-dice") {
      options.demoDice = true;
      continue;
    }
    if (name == "--demo-team-battle") {
      options.demoTeamBattle = true;
      continue;
    }
    if (name == "--demo-drink") {
      options.demoDrink = true;
      continue;
    }
    if (name == "--demo-tour") {
      options.demoTour = true;
      continue;
    }
    if (name == "--demo-slot") {
      options.demoSlot = true;
      continue;
    }
    if (i + 1 >= argc) throw std::runtime_error("missing value of " + name);
    const std::string value = argv[++i];
    if (name == "--port") {
      options.port = static_cast<uint16_t>(std::stoul(value));
    } else if (name == "--scenario") {
      options.scenarioFile = value;
    } else if (name == "--record") {
      options.recordFile = value;
    } else if (name == "--timeout-ms") {
      options.timeoutMs = std::stoull(value);
    } else if (name == "--clock-file") {
      options.clockFile = value;
    } else if (name == "--clock-slowdown") {
      options.clockSlowdown = static_cast<uint32_t>(std::stoul(value));
    } else {
      throw std::runtime_error("unknown option " + name);
    }
  }
  return options;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteRecord(const ScriptedServer& server, const std::string& name) {
  if (name.empty()) return;
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  for (const std::string& message : server.Received()) out << ToHex(message) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string scenario;
  try {
    options = ReadOptions(argc, argv);
    // Every built-in scenario logs in the demo's character.
    const LoginScenarioValues demo = DemoLoginValues();
    const std::string login = LoginScenarioText(demo);
    if (!options.scenarioFile.empty()) {
      scenario = ReadFile(options.scenarioFile);
    } else if (options.demoBattle) {
      scenario = login + DemoBattleScenarioText(demo) + DemoBattlePlayText(demo) + "await-close\n";
    } else if (options.demoSea) {
      scenario = login + "await 72\n" + DemoSeaText(demo) + "await-close\n";
    } else if (options.demoTransport) {
      scenario = login + "await 72\n" + DemoTransportText(demo) + "await-close\n";
    } else if (options.demoDice) {
      scenario = login + "await 72\n" + DemoDiceText(demo) + "await-close\n";
    } else if (options.demoTeamBattle) {
      scenario =
          login + "await 72\n" + DemoTeamBattleText(demo) + DemoTeamBattlePlayText(demo) + "await-close\n";
    } else if (options.demoDrink) {
      scenario = login + "await 72\n" + DemoDrinkText(demo) + "await-close\n";
    } else if (options.demoSlot) {
      scenario = login + "await 72\n" + DemoWorldScenarioText(demo, 1) + DemoSlotText() + "await-close\n";
    } else if (options.demoHouse) {
      scenario = login + "await 72\n" + DemoHouseText(500, demo) + "await-close\n";
    } else if (options.demoTour) {
      scenario = login + DemoTourText(demo) + "await-close\n";
    } else {
      // Eight hours of play time, whose clock and online time a real server sends as they pass.
      scenario = login + DemoCalmWorldText(demo) + DemoPlayTimeText(demo, 8 * 48) + "await-close\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "jichuan_scripted_server: " << e.what() << '\n';
    return 2;
  }
  std::unique_ptr<SharedClockReader> clientClock;
  if (!options.clockFile.empty()) {
    clientClock = std::make_unique<SharedClockReader>(options.clockFile, options.clockSlowdown);
    if (!clientClock->Opened()) {
      std::cerr << "jichuan_scripted_server: cannot map " << options.clockFile << '\n';
      return 2;
    }
    SetClockSource(clientClock.get());
  }
  ScriptedServer server(options.port);
  try {
    AddScenarioSteps(server, scenario);
  } catch (const std::runtime_error& e) {
    std::cerr << "jichuan_scripted_server: " << e.what() << '\n';
    return 2;
  }
  if (server.Port() == 0) {
    for (const std::string& failure : server.Failures())
      std::cerr << "jichuan_scripted_server: " << failure << '\n';
    return 2;
  }
  // The client's clock waits for this server's answers: each report says how far it has got.
  auto report = [&](uint64_t polledAt) {
    if (clientClock) {
      clientClock->Publish({polledAt, server.ConnectionsTaken(), server.ClientConnected(),
                            server.BytesReadOnConnection(), server.WaitDueAt()});
    }
  };
  report(0);
  std::cout << "port " << server.Port() << std::endl;

  const auto start = std::chrono::steady_clock::now();
  bool timedOut = false;
  size_t recorded = 0;
  while (!server.Done()) {
    const uint64_t polledAt = clientClock ? clientClock->SharedMs() : 0;
    server.Poll();
    report(polledAt);
    // The record is kept current, so that it holds what came even when the server is stopped.
    if (server.Received().size() != recorded) {
      recorded = server.Received().size();
      WriteRecord(server, options.recordFile);
    }
    if (server.Done()) break;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (options.timeoutMs != 0 && elapsed >= std::chrono::milliseconds(options.timeoutMs)) {
      timedOut = true;
      break;
    }
    std::vector<pollfd> fds;
    for (int fd : server.Descriptors()) fds.push_back({fd, POLLIN, 0});
    // A client on the shared clock runs as fast as it can: its time is looked at more often.
    ::poll(fds.data(), fds.size(), clientClock ? 1 : 10);
  }
  if (clientClock) clientClock->Release();
  WriteRecord(server, options.recordFile);
  for (const std::string& failure : server.Failures())
    std::cerr << "jichuan_scripted_server: " << failure << '\n';
  if (timedOut) {
    std::cerr << "jichuan_scripted_server: timed out with steps left\n";
    return 3;
  }
  return server.Failures().empty() ? 0 : 1;
}
