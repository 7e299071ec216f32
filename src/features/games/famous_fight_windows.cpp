// The famous-family battle's match picker and camp window as holders of the fields its events fill.
#include "features/games/famous_fight_windows.h"

#include <memory>

#include "actors/own/own_role.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "link/client_requests.h"
#include "link/server_link.h"

// Keeps at most one match picker and one camp window, each owned by a file-local smart pointer and
// published through a raw global that other code reads. The create functions replace the current
// window and the free functions clear both pointers, so owner and global must change together. The
// camp window also ends itself: CloseWindow queues the leave request and then frees the object it
// runs on.
Tzeb_SelFamousFight_Num* zeb_SelFamousFight_Num = nullptr;
Tzeb_FamousFight* zeb_FamousFight = nullptr;
int32_t MatchPickersMade = 0;
int32_t CampWindowsMade = 0;

namespace {

std::unique_ptr<Tzeb_SelFamousFight_Num> FamousPickerOwner;
std::unique_ptr<Tzeb_FamousFight> FamousCampOwner;

}  // namespace

// The table is not cleared first: numbers absent from the payload keep their earlier match, and a
// repeated number keeps its last valid record. A 20-byte payload gives records at 0 and 9; the 2
// bytes left over are ignored.
void Tzeb_SelFamousFight_Num::LoadMatches(const std::string& payload) {
  for (size_t at = 0; at + kRecordBytes <= payload.size(); at += kRecordBytes) {
    const auto number = static_cast<uint8_t>(payload[at]);
    const int32_t id = ByteStringToLongInt(std::string_view(payload).substr(at + 1, 4));
    if (number < 1 || number > kMatches || id < 0) continue;
    int32_t count = 0;
    // Bytes 2, 3 and 1 give a count of 6. The cast keeps bytes above 127 from counting as
    // negative.
    for (size_t i = 5; i < 8; ++i) count += static_cast<uint8_t>(payload[at + i]);
    Matches[number - 1u] = {id, count};
  }
}

void TFamousFightButton::HideAway() {
  Visible = false;
  Left = Top = Width = Height = 0;
}

Tzeb_FamousFight::Tzeb_FamousFight() {
  // The three buttons start at x 40, 160 and 280, which puts the main button below the middle one.
  for (int32_t camp = 0; camp < kCamps; ++camp)
    CampButtons[static_cast<size_t>(camp)] = {true, 40 + 120 * camp, 330, 90, 24};
  MainButton = {true, 160, 370, 90, 24};
}

void Tzeb_FamousFight::ShowWindow() {
  Visible = true;
  ++ShowCount;
}

// A nonzero OpenerId alone selects the opener's request; someone who is neither opener nor member
// sends nothing. The requests need MatchNumber and the camps, so freeing comes last, and no member
// may be touched after it.
void Tzeb_FamousFight::CloseWindow() {
  if (qo_Commute != nullptr) {
    if (OpenerId != 0) {
      qo_Commute->QueueMessage(FamousFightLeaveRequest(MatchNumber, true));
    } else if (qo_Role != nullptr && HasMember(static_cast<int32_t>(qo_Role->OwnId))) {
      qo_Commute->QueueMessage(FamousFightLeaveRequest(MatchNumber, false));
    }
  }
  FreeCampWindow();
}

// The id is not compared with those already placed, so a repeated id takes a second entry. The
// returned pointer lies inside this window and dies with it.
Tzeb_FamousFight::TMember* Tzeb_FamousFight::PlaceMember(int32_t camp, int32_t id, const std::string& name) {
  if (camp < 1 || camp > kCamps) return nullptr;
  for (TMember& member : Camps[static_cast<size_t>(camp - 1)]) {
    if (member.Id == 0) {
      member = {id, CutToWholeCharacters(name, kNameBytes)};
      return &member;
    }
  }
  return nullptr;
}

// Free entries hold id 0, so asking for 0 answers true while any place is free.
bool Tzeb_FamousFight::HasMember(int32_t id) const {
  for (const auto& camp : Camps)
    for (const TMember& member : camp)
      if (member.Id == id) return true;
  return false;
}

// Replacing the owner destroys the previous picker, so references to it end here. The counter only
// rises; freeing does not lower it.
Tzeb_SelFamousFight_Num& CreateMatchPicker() {
  FamousPickerOwner = std::make_unique<Tzeb_SelFamousFight_Num>();
  zeb_SelFamousFight_Num = FamousPickerOwner.get();
  ++MatchPickersMade;
  return *zeb_SelFamousFight_Num;
}

Tzeb_FamousFight& CreateCampWindow() {
  FamousCampOwner = std::make_unique<Tzeb_FamousFight>();
  zeb_FamousFight = FamousCampOwner.get();
  ++CampWindowsMade;
  return *zeb_FamousFight;
}

void FreeMatchPicker() {
  zeb_SelFamousFight_Num = nullptr;
  FamousPickerOwner.reset();
}

// The global is cleared first, so it never points at a destroyed window.
void FreeCampWindow() {
  zeb_FamousFight = nullptr;
  FamousCampOwner.reset();
}
