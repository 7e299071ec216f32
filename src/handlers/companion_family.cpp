// Message 183, the companions: the sub-code is the body's first byte; its row reads the rest.
// Mercenaries 1-9, Q-pets 10-32, the pet pack, errands and money 35-39 (their routines in
// mercenary_messages.cpp, qpet_messages.cpp, qpet_trade_messages.cpp and pet_pack_messages.cpp); pet
// errands and training 33, 34, 40-44 and the ghost pet 50 and 51 (pet_outing_routines.cpp); the poison
// mines 52-55 are the battle's (battle_time_messages.cpp).
#include <string>
#include <string_view>

#include "handlers/body_reader.h"
#include "handlers/companion_routines.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"

namespace {

// Routes a body of message 183 to the routine for its sub-code. The entry point peeks at the first
// byte, looks for a matching row in this table and the battle rows, and runs that row on the whole
// body, sub-code included. Each row's adapter therefore steps past that byte itself before its
// routine reads the fields. Routines that serve several sub-codes go through the adapter below,
// which also hands them the code that arrived.
constexpr uint8_t kCompanionFamily = 183;

// A routine that also takes its sub-code (the routines that serve several codes): the reader after the
// sub-code, then the sub-code.
template <auto Routine>
void WithCompanionSubCode(THandlerContext& ctx, std::string& body) {
  // Taken from the body and not from the row, because a row can span several codes: a body
  // starting with 19 runs the row of 17 to 21, and QPetCared receives 19. An empty body makes at()
  // throw std::out_of_range.
  const uint8_t subCode = static_cast<uint8_t>(body.at(0));
  TBodyReader reader(std::string_view(body).substr(1));
  // Chosen at compile time for each routine: one callable with the context gets it, any other must
  // accept just the reader and the sub-code, or the build fails.
  if constexpr (requires { Routine(ctx, reader, subCode); }) {
    Routine(ctx, reader, subCode);
  } else {
    Routine(reader, subCode);
  }
}

// A number after the routine is the last sub-code of the row's range, as in 25 to 26; a row
// without one serves its first number alone. Ranges should not overlap, and a routine behind a
// range needs WithCompanionSubCode if it must tell the codes apart.
constexpr TSubCodeRow kCompanionRows[] = {
    {1, "MercenaryHired", 0, AfterSubCode<MercenaryHired>},
    {2, "MercenaryStored", 0, AfterSubCode<MercenaryStored>},
    {3, "MercenaryList", 0, WithCompanionSubCode<MercenaryList>},
    {4, "CurrentMercenarySlot", 0, AfterSubCode<CurrentMercenarySlot>},
    {5, "MercenaryDismissed", 0, AfterSubCode<MercenaryDismissed>},
    {6, "MercenaryModeChanged", 0, AfterSubCode<MercenaryModeChanged>},
    {7, "MercenaryList", 0, WithCompanionSubCode<MercenaryList>},
    {8, "CurrentMercenaryValues", 0, AfterSubCode<CurrentMercenaryValues>},
    {9, "MercenaryFollowers", 0, AfterSubCode<MercenaryFollowers>},
    {10, "QPetBought", 0, AfterSubCode<QPetBought>},
    {11, "QPetRenamed", 0, AfterSubCode<QPetRenamed>},
    {12, "QPetList", 0, WithCompanionSubCode<QPetList>},
    {13, "QPetBoarded", 0, AfterSubCode<QPetBoarded>},
    {14, "CurrentQPet", 0, AfterSubCode<CurrentQPet>},
    {15, "QPetAbandoned", 0, AfterSubCode<QPetAbandoned>},
    {16, "QPetGrowth", 0, AfterSubCode<QPetGrowth>},
    {17, "QPetCared", 0, WithCompanionSubCode<QPetCared>, 21},
    {22, "QPetList", 0, WithCompanionSubCode<QPetList>},
    {23, "PersonQPet", 0, AfterSubCode<PersonQPet>},
    {24, "CurrentQPetStatus", 0, AfterSubCode<CurrentQPetStatus>},
    {25, "QPetCared", 0, WithCompanionSubCode<QPetCared>, 26},
    {27, "QPetTradeOffer", 0, AfterSubCode<QPetTradeOffer>},
    {28, "QPetTradeItems", 0, AfterSubCode<QPetTradeItems>},
    {29, "QPetTradePrice", 0, AfterSubCode<QPetTradePrice>},
    {30, "QPetTradeCompleted", 0, AfterSubCode<QPetTradeCompleted>},
    {31, "QPetTradeState", 0, AfterSubCode<QPetTradeState>},
    {32, "QPetRemark", 0, AfterSubCode<QPetRemark>},
    {33, "HandleOwnPetErrand", 0, AfterSubCode<HandleOwnPetErrand>},
    {34, "HandleOwnPetTrainingResult", 0, AfterSubCode<HandleOwnPetTrainingResult>},
    {35, "PetPackContents", 0, AfterSubCode<PetPackContents>},
    {36, "PetPackPut", 0, AfterSubCode<PetPackPut>},
    {37, "PetPackTaken", 0, AfterSubCode<PetPackTaken>},
    {38, "PetErrandResult", 0, AfterSubCode<PetErrandResult>},
    {39, "PetMoneyMoved", 0, AfterSubCode<PetMoneyMoved>},
    {40, "HandlePetAway", 0, AfterSubCode<HandlePetAway>},
    {41, "HandlePetReturn", 0, AfterSubCode<HandlePetReturn>},
    {42, "HandlePetErrandState", 0, AfterSubCode<HandlePetErrandState>},
    {43, "HandleOwnPetTraining", 0, AfterSubCode<HandleOwnPetTraining>},
    {44, "HandlePetDelivery", 0, AfterSubCode<HandlePetDelivery>},
    {50, "HandleGhostPet", 0, WithCompanionSubCode<HandleGhostPet>, 51},
};

}  // namespace

std::span<const TSubCodeRow> CompanionRows() {
  // The span views a table with static storage, so callers may keep it.
  return kCompanionRows;
}

void HandleFamily183(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  // A sub-code with no row in either table, such as 0, is dropped silently here.
  if (const TSubCodeRow* row = FindSubCodeRowAmong({CompanionRows(), CompanionBattleRows()}, subCode)) {
    RunSubCodeRow(ctx, kCompanionFamily, subCode, *row, body);
  }
}
