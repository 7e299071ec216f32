// The cross-server lobby's bodies of message 50 and the history's server.ini.
#include "support/battle_lobby_bodies.h"

#include "support/test_dirs.h"

// Each writer starts a body with its sub-code and appends the fields in message order. Records
// arrive already encoded, either from LobbyTableRecord or as strings from the caller, and are
// appended unchanged. The last two definitions belong together: a small server.ini and the names
// expected from it.
TFamilyBody LobbyTableTakenBody(const LobbyTableFixture& table) {
  TFamilyBody body(47);
  body.Raw(LobbyTableRecord(table));
  return body;
}

TFamilyBody LobbyPlaceBody(uint8_t subCode, int32_t id, uint8_t place) {
  TFamilyBody body(subCode);
  body.Long(id).Byte(place);
  return body;
}

TFamilyBody LobbyCampBody(int32_t id, uint8_t place, uint8_t camp) {
  TFamilyBody body(50);
  body.Long(id).Byte(place).Byte(camp);
  return body;
}

TFamilyBody LobbyPlaceClosedBody(uint8_t place, uint8_t kind) {
  TFamilyBody body(51);
  body.Byte(place).Byte(kind);
  return body;
}

TFamilyBody LobbySettingBody(uint8_t setting) {
  TFamilyBody body(53);
  body.Byte(setting);
  return body;
}

TFamilyBody LobbyCreatedBody(int32_t creator, uint8_t kind, const std::string& name) {
  TFamilyBody body(54);
  // The name is written for any kind, so a refusal without one relies on the caller leaving it
  // empty.
  body.Long(creator).Byte(kind).Text(name);
  return body;
}

TFamilyBody LobbyClosedBody(int32_t creator) {
  TFamilyBody body(55);
  body.Long(creator);
  return body;
}

TFamilyBody LobbyCountedBody(uint8_t subCode, uint16_t count, const std::vector<std::string>& records) {
  TFamilyBody body(subCode);
  // The count is not compared with the records, so a count of 3 with one record gives a body that
  // ends early.
  body.Word(count);
  for (const std::string& record : records) body.Raw(record);
  return body;
}

TFamilyBody LobbyScoresBody(const std::vector<std::string>& records) {
  TFamilyBody body(58);
  // No count precedes the scores, unlike LobbyCountedBody; the end of the body ends the list.
  for (const std::string& record : records) body.Raw(record);
  return body;
}

TFamilyBody LobbyCountsBody(int32_t creator, uint8_t current, uint8_t maximum) {
  TFamilyBody body(65);
  body.Long(creator).Byte(current).Byte(maximum);
  return body;
}

// Entry k belongs to line k of the file below, so the two must change together. The second name is
// empty because that line has no "*".
const std::vector<std::string> kHistoryServerNames = {"East", ""};

std::string WriteHistoryServerIni(const ScratchDir& clientFolder) {
  return clientFolder.Write("server.ini", "East*10.0.0.5*x\r\nWestern\r\n");
}
