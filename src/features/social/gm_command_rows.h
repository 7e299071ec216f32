// The game master's command rows: the id groups, the row texts each group sees, the rows each group may
// not use, the command code of a row and the developer machine that lifts every refusal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kGmCommandRows = 22;

// A game master's group by the own id: A, F and B see their own row lists, every other id none.
enum class TGmGroup : uint8_t { A, F, B, None };
TGmGroup GmGroupOf(int32_t ownId);

// The row texts (GB) of the command window for the own id: the group's list, or for an id outside
// every group the full list on the developer machine and nothing elsewhere.
std::vector<std::string> GmCommandRowTexts(int32_t ownId, bool developerMachine);

// What a row (1-based) does for the own id: used, refused with a notice, or ignored silently (the ids
// 351-360 may use only rows 3, 6, 7 and 16). The developer machine uses every row.
enum class TGmRowRight : uint8_t { Allowed, Refused, Ignored };
TGmRowRight GmRowRight(int32_t ownId, int32_t row, bool developerMachine);

// The command code of a row (1-based): row 6 lists the players of the scene (22), rows 7-22 are one
// lower than their number, rows 1-5 are their number.
uint8_t GmCommandCodeOfRow(int32_t row);

// The developer machine's address (dotted IPv4 text); empty by default, and then no machine is it.
extern std::string GmDeveloperMachineAddress;
bool IsGmDeveloperMachine(const std::string& localAddress);
