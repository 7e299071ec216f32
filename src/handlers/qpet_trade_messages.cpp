// Message 183's pet trade sub-codes 27-31: the offer that opens the pet trade window, the items and the
// price the partner puts in, the completed trade and the trade's state.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "handlers/companion_routines.h"
#include "services/companion_services.h"
#include "services/ticker.h"
#include "shell/game_set.h"

namespace {

constexpr uint8_t kOwnOfferSide = 1;
constexpr uint8_t kPartnerOfferSide = 2;
constexpr uint8_t kTradeItemsAdded = 1;
constexpr uint8_t kTradeItemsRemoved = 2;
constexpr uint8_t kLastStateWithPerson = 3;

bool PetTradeWindowOpen() {
  return CompanionServices != nullptr && CompanionServices->PetTradePresent();
}

int32_t OwnRoleId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

}  // namespace

// 27: taken only while the pet-trade switch is on. The own offer loads the own current pet on side 1;
// a partner's offer opens side 2. The window then shows the offered pet and the two players.
void QPetTradeOffer(TBodyReader& reader) {
  if (qo_GameSet != nullptr && qo_GameSet->PetTradeSwitch == 0) return;
  const int32_t offeringId = reader.Named("offering person").NonNegativeLong();
  const int32_t partnerId = reader.Named("partner").NonNegativeLong();
  TOfferedPet pet;
  pet.values = ReadQPetValues(reader, true);
  pet.kind = reader.Named("kind").Word();
  pet.offeringName = PlayerNameOf(offeringId);
  pet.partnerName = PlayerNameOf(partnerId);
  if (CompanionServices == nullptr) return;
  const bool ownOffer = offeringId == OwnRoleId();
  CompanionServices->OpenPetTrade(ownOffer ? kOwnOfferSide : kPartnerOfferSide, ownOffer);
  CompanionServices->SetOfferedPet(pet);
}

// 28: 6-byte item records added to the window (mode 1) or removed from it (mode 2).
void QPetTradeItems(TBodyReader& reader) {
  if (!PetTradeWindowOpen()) return;
  reader.Named("person").NonNegativeLong();
  const uint8_t mode = reader.Named("mode").Byte();
  if (mode != kTradeItemsAdded && mode != kTradeItemsRemoved) return;
  ReadRecordsUntilEmpty(reader, [mode](TBodyReader& record) {
    const TItemVariant item = ReadItemVariant(record.Named("item"));
    record.Skip(1);
    if (mode == kTradeItemsAdded) {
      CompanionServices->AddPetTradeItem(item.item, item.valueWord, item.uses);
    } else {
      CompanionServices->RemovePetTradeItem(item.item, item.valueWord, item.uses);
    }
  });
}

void QPetTradePrice(TBodyReader& reader) {
  if (!PetTradeWindowOpen()) return;
  reader.Named("person").NonNegativeLong();
  CompanionServices->SetPetTradePrice(reader.Named("amount").Long());
}

void QPetTradeCompleted(TBodyReader& /*reader*/) {
  if (PetTradeWindowOpen()) {
    CompanionServices->CompletePetTrade();
    CompanionServices->ClosePetTrade();
  }
  PostTicker(GB("完成Q宝交易!"), 2);
}

// 31: the state of the trade; states 0..3 name the player who changed it. The notices are posted
// whether the window exists or not.
void QPetTradeState(TBodyReader& reader) {
  const uint8_t state = reader.Named("state").Byte();
  int32_t personId = 0;
  std::string name;
  if (state <= kLastStateWithPerson) {
    personId = reader.Named("person").Long();
    name = PlayerNameOf(personId);
  }
  const bool open = PetTradeWindowOpen();
  switch (state) {
    case 0:
      if (open) {
        CompanionServices->CancelPetTrade();
        CompanionServices->ClosePetTrade();
      }
      PostTicker(GB("交易取消"), 0);
      break;
    case 1:
      // The own confirmation already locked the window and is not told.
      if (personId == OwnRoleId()) break;
      if (open) CompanionServices->SetPetTradePartnerConfirmed(true);
      PostTicker(name + GB("已经确认交易"), 0);
      break;
    case 2:
      if (open) CompanionServices->CancelPetTrade();
      PostTicker(GB("Server取消交易"), 0);
      break;
    case 3:
      if (open) CompanionServices->SetPetTradePartnerConfirmed(false);
      PostTicker(name + GB("已经取消交易"), 0);
      break;
    case 4:
      PostTicker(GB("对方可拥有的Q宝数量已满,无法进行Q宝交易"), 0);
      break;
    default:
      break;
  }
}
