// The routines of message 183's sub-codes, one per sub-code (or per run of sub-codes that read alike),
// each given the reader set after the sub-code; companion_family.cpp lists them in its rows. The
// mercenaries (mercenary_messages.cpp), the Q-pets (qpet_messages.cpp, qpet_trade_messages.cpp) and the
// pet pack, money and errands (pet_pack_messages.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "handlers/body_reader.h"
#include "handlers/handler_context.h"
#include "services/companion_services.h"

// The own role's money (unsigned): a negative value ends the message before it is stored.
void SetCompanionOwnMoney(int32_t money);
// The scene's current event effect finished (the NPC talk that sent the request ends).
void FinishCompanionTalk();
// A name read from a fixed width or a counted text, cut to the 10 bytes of a name (whole characters)
// and ended at its first zero byte.
std::string CompanionName(std::string_view text);

// Mercenaries: 1 hire, 2 store, 3 and 7 the list (opened or closed after), 4 the current slot, 5 dismiss,
// 6 mode, 8 the current mercenary's values, 9 the followers of persons.
void MercenaryHired(THandlerContext& ctx, TBodyReader& reader);
void MercenaryStored(THandlerContext& ctx, TBodyReader& reader);
void MercenaryList(THandlerContext& ctx, TBodyReader& reader, uint8_t subCode);
void CurrentMercenarySlot(TBodyReader& reader);
void MercenaryDismissed(THandlerContext& ctx, TBodyReader& reader);
void MercenaryModeChanged(THandlerContext& ctx, TBodyReader& reader);
void CurrentMercenaryValues(TBodyReader& reader);
void MercenaryFollowers(TBodyReader& reader);

// Q-pets: 10 bought, 11 renamed, 12 and 22 the list, 13 boarding, 14 the current pet, 15 abandoned,
// 16 growth, 17-21, 25, 26 care, 23 a person's pet, 24 the current pet's status, 32 a remark.
void QPetBought(TBodyReader& reader);
void QPetRenamed(TBodyReader& reader);
void QPetList(TBodyReader& reader, uint8_t subCode);
void QPetBoarded(THandlerContext& ctx, TBodyReader& reader);
void CurrentQPet(TBodyReader& reader);
void QPetAbandoned(THandlerContext& ctx, TBodyReader& reader);
void QPetGrowth(THandlerContext& ctx, TBodyReader& reader);
void QPetCared(TBodyReader& reader, uint8_t subCode);
void PersonQPet(TBodyReader& reader);
void CurrentQPetStatus(TBodyReader& reader);
void QPetRemark(TBodyReader& reader);
// The pet values of the pet messages (tameness, growth, fullness, fatigue, learning, strength, stamina,
// speed, mood, sickness, growth points); `growthNeverNegative` ends the message at a negative growth.
// StoreQPetValues puts them into a pet slot: the emotion follows the mood, the sickness takes 0 or 1.
TPetValues ReadQPetValues(TBodyReader& reader, bool growthNeverNegative);
void StoreQPetValues(const TPetValues& values, TPetRecord& pet);
// The remark A (0..9), B (0..10) that follows the pet's name; an empty text for a cell without one.
// ERangeError outside.
const std::string& QPetRemarkText(int32_t a, int32_t b);

// Pet trade: 27 the offer, 28 items, 29 the price, 30 completed, 31 the state.
void QPetTradeOffer(TBodyReader& reader);
void QPetTradeItems(TBodyReader& reader);
void QPetTradePrice(TBodyReader& reader);
void QPetTradeCompleted(TBodyReader& reader);
void QPetTradeState(TBodyReader& reader);

// Pet pack, errands and money: 35 the whole pack, 36 put on the pet, 37 taken from it, 38 an errand's
// result, 39 money moved between the role and the pet.
void PetPackContents(TBodyReader& reader);
void PetPackPut(TBodyReader& reader);
void PetPackTaken(TBodyReader& reader);
void PetErrandResult(TBodyReader& reader);
void PetMoneyMoved(TBodyReader& reader);
// Pet errands and the ghost pet (pet_outing_routines.cpp): 33 the own pet leaves on an errand or starts
// training, 34 its training result, 40 a person's pet away (or gone), 41 back (or gone), 42 a pet's
// errand state, 43 the own pet trains, 44 another player's pet reached the own person; 50 the ghost pet's
// values and 51 its name (with the sub-code). A pet missing or a person not in the scene is left alone.
void HandleOwnPetErrand(TBodyReader& reader);
void HandleOwnPetTrainingResult(TBodyReader& reader);
void HandlePetAway(TBodyReader& reader);
void HandlePetReturn(TBodyReader& reader);
void HandlePetErrandState(TBodyReader& reader);
void HandleOwnPetTraining(TBodyReader& reader);
void HandlePetDelivery(TBodyReader& reader);
void HandleGhostPet(TBodyReader& reader, uint8_t subCode);
// The place a found player's map names: its at-sea maps give nullopt-like empty with `atSea` set; the
// farm maps 9501..9521 give the place name; other maps give an empty text.
std::string PetSearchPlace(uint16_t map, bool& atSea);
