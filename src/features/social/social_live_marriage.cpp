// The marriage area's members of the family and friends service: the wedding windows of message 174.
#include "features/social/marriage_answer.h"
#include "features/social/social_live.h"
#include "features/social/wedding_booking.h"
#include "features/social/wedding_gifts.h"
#include "features/social/wedding_invitations.h"

// Ties message 174's wedding calls to the windows that serve them. The existence query answers
// from each window's global pointer, so it opens nothing, and the other members hand their text on
// unchanged for the window functions to read.
bool TSocialLive::WeddingWindowExists(TWeddingWindow window) {
  switch (window) {
    case TWeddingWindow::Booking:
      return Dox_BookWedding != nullptr;
    case TWeddingWindow::Gifts:
      return Dox_WedGift != nullptr;
    case TWeddingWindow::InvitationCards:
      return Dox_RcvInvit != nullptr;
    case TWeddingWindow::CardReading:
      return Dox_ReadInvit != nullptr;
    case TWeddingWindow::Proposal:
      return Dox_AskMarry != nullptr;
  }
  // Reached only by a value outside the listed kinds, which counts as no window.
  return false;
}

void TSocialLive::OpenWeddingBooking(int32_t mode, const std::string& text) {
  // The mode is cut to its low 8 bits, so 256 would arrive as 0; callers must keep it within
  // 0..255.
  OpenWeddingBookingWindow(static_cast<uint8_t>(mode), text);
}

void TSocialLive::OpenWeddingGifts(int32_t mode, const std::string& text) {
  OpenWeddingGiftWindow(static_cast<uint8_t>(mode), text);
}

void TSocialLive::FillInvitationCards(const std::string& text) {
  ShowInvitationReport(text);
}

void TSocialLive::AddInvitationCards(const std::string& text) {
  AddFailedInvitations(text);
}

void TSocialLive::OpenInvitationCard(const std::string& text) {
  OpenInvitationCardWindow(text);
}

void TSocialLive::AskMarriage(int32_t proposerId, const std::string& question) {
  OpenMarriageQuestion(proposerId, question);
}
