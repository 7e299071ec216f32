// Steps shared by the runs on the land map and in the own house: the login with a world entry of the
// run's own, and the village's plot list that names the own house.
#pragma once

#include <string>

#include "e2e/client_run_fixture.h"

// The village whose plots the runs list, and its plot 3, the own one (house 23105's plot).
constexpr uint16_t kLandRunVillage = 21001;

// The built-in login scenario with `entry` as the world entry's body in place of the built-in one.
inline std::string LoginWithWorldEntry(const LoginScenarioValues& values, const std::string& entry) {
  std::string scenario = LoginScenarioText(values);
  const std::string builtIn = ToHex(WorldEntryBody(values.clockValue, values.featureSwitch));
  scenario.replace(scenario.find(builtIn), builtIn.size(), ToHex(entry));
  return scenario;
}

// 188/16 of the village as a scenario line: the own plot 3 (owner the login id, no tenant, house kind 1,
// signboard "ab").
inline std::string OwnVillagePlotText(const LoginScenarioValues& values) {
  // Plot, house kind, the two doors and the signboard (a string of its own: the last byte is 0).
  const std::string ownPlot = Le32(values.loginId) + Le32(0) + std::string("\x03\x01\x01\x01\x00", 5) +
                              std::string(
                                  "\x02"
                                  "ab",
                                  3) +
                              std::string(14, '\0');
  return "send 188 " + ToHex("\x10" + Le16(kLandRunVillage) + ownPlot) + "\n";
}
