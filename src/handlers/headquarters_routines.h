// The headquarters arrangement routines shared by message 180 (sub-codes 5-9 of the bidding family) and
// message 234 outside a battle: the grant, its result, the store, the floor and the cabinet answer.
#pragma once

#include <cstdint>

class TBodyReader;

// Byte status; 1: pairs (byte kind, uint16 stock) to the end, read whole before anything is made (a
// cut pair at the end is dropped); 2: int32 player id of the member who arranges.
void GrantHeadquartersArrangement(TBodyReader& reader);
// Byte result: 1 success, 2 failure (the arrangement is asked for again).
void HeadquartersArrangementResult(TBodyReader& reader);
// uint16 map, 4 bytes, triples (byte kind, uint16 total, uint16 used): the store of the own map.
void FillHeadquartersStore(TBodyReader& reader);
// Triples (byte kind, byte i, byte j): the floor laid out anew.
void LayOutHeadquartersFloor(TBodyReader& reader);
// The cabinet answer byte: 1 refused, otherwise the cabinet menu.
void AnswerHeadquartersCabinet(uint8_t answer);
