// Bodies of message 50 for the cross-server lobby, its table window and its history (sub-codes 47-61,
// 65 and 68), every field zero unless given; TFamilyBody's Cut gives the broken forms. And the history's
// server.ini with two servers, one line without "*".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/event_record_writers.h"
#include "support/family_body.h"

class ScratchDir;

// 47: the own table's whole record.
TFamilyBody LobbyTableTakenBody(const LobbyTableFixture& table = {});
// 48, 49, 52, 60, 61: a person id and a place.
TFamilyBody LobbyPlaceBody(uint8_t subCode, int32_t id = 0, uint8_t place = 0);
// 50: a place's camp.
TFamilyBody LobbyCampBody(int32_t id = 0, uint8_t place = 0, uint8_t camp = 0);
// 51: a place opened (1) or closed (2).
TFamilyBody LobbyPlaceClosedBody(uint8_t place = 0, uint8_t kind = 0);
// 53: the table's setting.
TFamilyBody LobbySettingBody(uint8_t setting = 0);
// 54: a table created (kind 1, with its name) or refused (kind 2).
TFamilyBody LobbyCreatedBody(int32_t creator = 0, uint8_t kind = 0, const std::string& name = {});
// 55: a table closed.
TFamilyBody LobbyClosedBody(int32_t creator = 0);
// 56, 57, 59, 68: a count and the records as given (the count may claim more than follow).
TFamilyBody LobbyCountedBody(uint8_t subCode, uint16_t count, const std::vector<std::string>& records = {});
// 58: score records to the end.
TFamilyBody LobbyScoresBody(const std::vector<std::string>& records = {});
// 65: a table's counts.
TFamilyBody LobbyCountsBody(int32_t creator = 0, uint8_t current = 0, uint8_t maximum = 0);

// The history's server names as server.ini gives them: "East" and, from a line without "*", none.
extern const std::vector<std::string> kHistoryServerNames;
// server.ini in the folder: "East*10.0.0.5*x" and "Western" (no "*"); the file's full name.
std::string WriteHistoryServerIni(const ScratchDir& clientFolder);
