// The mahjong table's claims: the offers the own hand allows after a deal, a draw or another seat's
// discard, the win test with the table's own patterns, kong candidates, and the presses of the playing
// state that turn into the client's claim, discard and leave messages.
#include <algorithm>

#include "common/game_texts.h"
#include "features/games/mahjong_table.h"
#include "services/ticker.h"

namespace {

// Decides which claims the own hand may make and turns mouse presses into claim, discard and leave
// messages. UpdateClaimOffers clears and rebuilds the offers from the hand and the newest discard,
// and CheckWin adds the win offer with its patterns, so it has to run after that clearing.
// PlayingMouseDown turns a pressed offer into a message; chow and kong may need further presses to
// choose tiles, so their pressed marks outlive one call. Index 0 of the hand, exposed and
// concealed kong lists is the own seat, and the tests look at neighbouring tiles, so equal tiles
// must stand together.
constexpr size_t kMaxKongRanges = 4;
// The claim buttons lie side by side from x 400, 50 wide, from y 450 to 480.
constexpr int32_t kButtonLeft = 400;
constexpr int32_t kButtonWidth = 50;
constexpr int32_t kButtonTop = 450;
constexpr int32_t kButtonBottom = 480;
constexpr int32_t kClaimButtons = 7;
// The own hand's tiles from x 384 (after the concealed kongs), 21 apart, y 407 to 439.
constexpr int32_t kHandLeft = 384;
constexpr int32_t kTileStep = 21;
constexpr int32_t kHandTop = 407;
constexpr int32_t kHandBottom = 439;

constexpr uint8_t kWinSub = 44;
constexpr uint8_t kDiscardKongSub = 45;
constexpr uint8_t kOwnKongSub = 46;
constexpr uint8_t kPongSub = 47;
constexpr uint8_t kDiscardSub = 49;
constexpr uint8_t kChowSub = 50;
constexpr uint8_t kAddedKongSub = 53;
constexpr uint8_t kLeaveTable = 3;

std::string MjBytes(std::initializer_list<int32_t> values) {
  std::string bytes;
  // Each value is cut to one byte, so callers must keep to 0..255.
  for (int32_t v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

// Exposed entries that are tiles (not flowers).
bool IsExposedTile(int32_t code) {
  return code < 40 || code > 50;
}

}  // namespace

void TZEB_Mj::RecountTiles() {
  ExposedCount = static_cast<int32_t>(std::count_if(
      Exposed[0].begin(), Exposed[0].end(), [](const std::string& e) { return IsExposedTile(TileCode(e)); }));
  // A concealed kong has one entry in its list but counts as three tiles towards the hand size,
  // like any other meld.
  ConcealedKongTiles = 3 * static_cast<int32_t>(ConcealedKongs[0].size());
  HandCount = static_cast<int32_t>(Hands[0].size());
}

// Occasion 2 tests the hand against the newest discard for chow, pong and kong. Occasions 1 and 3
// look for kongs of the own tiles, and 3 also for a fourth tile to an exposed pong.
void TZEB_Mj::UpdateClaimOffers(int32_t occasion) {
  LastDiscard = NewestRiverCode();
  AddKongMark = 0;
  for (size_t i : {kOfferWin, kOfferOwnKong, kOfferPong, kOfferChow, kOfferDiscardKong}) {
    ClaimOffers[i] = 0;
    ClaimPressed[i] = 0;
  }
  RecountTiles();
  const std::vector<std::string>& hand = Hands[0];
  const auto code = [&hand](size_t i) { return TileCode(hand[i]); };
  const int32_t d = LastDiscard;
  const size_t n = hand.size();
  const bool ownTurn = OwnTurn();
  // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty hand.
  for (size_t i = 0; i + 1 < n; ++i) {
    const int32_t x = code(i);
    const int32_t y = code(i + 1);
    // For a discard of 5 the pairs 6 7, 4 6 and 3 4 match. Codes from 30 up are kept out because
    // they form no runs.
    if (occasion == 2 && ownTurn && ExposedCount + ConcealedKongTiles + HandCount < kHandTiles && x < 30 &&
        ((x == d + 1 && y == d + 2) || (x == d - 1 && y == d + 1) || (x == d - 2 && y == d - 1))) {
      ClaimOffers[kOfferChow] = 1;
    }
    if (occasion == 2 && x == d && y == d) ClaimOffers[kOfferPong] = 1;
  }
  const auto runOf = [&](size_t length, int32_t tile) {
    for (size_t i = 0; i + length <= n; ++i) {
      bool equal = true;
      for (size_t k = 0; k < length && equal; ++k) {
        // Tile 0 stands for any tile: the run is then compared with its own first tile.
        equal = code(i + k) == (tile != 0 ? tile : code(i));
      }
      if (equal) return true;
    }
    return false;
  };
  // A d of 0 has to be excluded, since runOf would take it as any tile and offer a kong for an
  // unrelated triplet.
  if (occasion == 2 && d != 0 && runOf(3, d)) ClaimOffers[kOfferDiscardKong] = 1;
  if (occasion == 1 || occasion == 3) {
    // Either the drawn tile joins three in the hand, or four equal tiles are already there.
    const bool kong = (DrawnTile != 0 && runOf(3, DrawnTile)) || runOf(4, 0);
    if (kong) ClaimOffers[kOfferOwnKong] = 1;
  }
  const std::vector<std::string>& exposed = Exposed[0];
  if (occasion == 3 && exposed.size() > 2 && ownTurn) {
    for (size_t j = 0; j + 2 < exposed.size(); ++j) {
      // Three equal neighbouring entries are an exposed pong; it can grow when the fourth tile is
      // in the hand or just drawn.
      if (exposed[j] != exposed[j + 1] || exposed[j] != exposed[j + 2]) continue;
      const int32_t e = TileCode(exposed[j]);
      if (std::find(hand.begin(), hand.end(), exposed[j]) != hand.end() || e == DrawnTile) {
        // The added kong shares the offer of the discard kong. AddKongMark is what lets
        // PlayingMouseDown tell them apart and send the right message.
        ClaimOffers[kOfferDiscardKong] = 1;
        AddKongMark = 1;
        AddKongTile = static_cast<uint8_t>(e);
        break;
      }
    }
  }
  if (LastDiscarderSeat == 1) {
    for (size_t i : {kOfferWin, kOfferOwnKong, kOfferPong, kOfferChow, kOfferDiscardKong}) ClaimOffers[i] = 0;
  }
}

void TZEB_Mj::CheckWin() {
  // The patterns are sent with the win, so those of an earlier check must not remain.
  Patterns.clear();
  int32_t tai = 0;
  const std::vector<std::string>& hand = Hands[0];
  const auto n = static_cast<int32_t>(hand.size());
  std::vector<uint8_t> test;
  for (const std::string& tile : hand) test.push_back(static_cast<uint8_t>(TileCode(tile)));
  // The winning tile goes into a copy; the hand itself stays as it is. A drawn tile comes before a
  // claimable discard.
  if (DrawnTile != 0) {
    test.push_back(DrawnTile);
  } else if (DiscardClaimable != 0) {
    test.push_back(static_cast<uint8_t>(ClaimableDiscard));
  }
  const bool dealer = OwnSeat == DealerSeat;
  uint8_t flags = 0;
  if (DiscardClaimable != 0) {
    // The hand, three tiles per meld and the claimed discard must make exactly a full hand, or
    // there is nothing to score.
    if (n + 3 * MeldCount + 1 != kHandTiles) return;
    flags = dealer ? 1 : 0;
  } else {
    // A drawn tile is held apart from the hand, so the rest must then be one short of full.
    // Without one, the hand itself must be full.
    if (n + 3 * MeldCount != (DrawnTile != 0 ? kHandTiles - 1 : kHandTiles)) return;
    // Bit 0 of the flags marks the dealer and bit 1 a win without a claimed discard, giving 0 to
    // 3.
    flags = dealer ? 3 : 2;
  }
  const std::vector<std::string>& exposed = Exposed[0];
  const auto flowers = std::count_if(exposed.begin(), exposed.end(),
                                     [](const std::string& e) { return IsFlower(TileCode(e)); });
  // Eight flowers win whatever the hand looks like, so ScoreHand is not asked.
  if (flowers == 8) {
    AddPattern(26, 13, tai);
  } else if (n == 1 && ConcealedKongs[0].empty()) {
    // With a single tile left only its pair can win, so the drawn tile or the discard must equal
    // it.
    const int32_t wanted = DrawnTile != 0 ? DrawnTile : LastDiscard;
    if (TileCode(hand[0]) != wanted) return;
    AddPattern(16, 2, tai);
  } else if (!ScoreHand(test, static_cast<int32_t>(test.size()), MeldKinds, MeldTiles, tai, flags)) {
    return;
  }
  if (std::none_of(exposed.begin(), exposed.end(),
                   [](const std::string& e) { return IsExposedTile(TileCode(e)); })) {
    AddPattern(38, 1, tai);
  }
  // The else keeps patterns 35 and 34 from being added together when the conditions of both hold.
  if (DrawCount == 0 && River[0].Empty() && OwnTurn()) {
    AddPattern(35, 13, tai);
  } else if (DrawCount == 0 && PongCount == 0 && River[7].Empty() && OwnTurn()) {
    AddPattern(34, 13, tai);
  }
  // Codes 31 to 34 are reduced to 1 to 4 before the comparison, so 32 matches a RoundWind of 2.
  const auto isRoundWind = [this](int32_t e) { return e > 30 && e < 35 && e % 30 == RoundWind; };
  for (const std::string& entry : exposed) {
    if (isRoundWind(TileCode(entry))) {
      AddPattern(2, 1, tai);
      // A pong of the wind fills three entries; the break counts it once.
      break;
    }
  }
  for (size_t i = 0; i + 2 < hand.size(); ++i) {
    if (hand[i] == hand[i + 1] && hand[i] == hand[i + 2] && isRoundWind(TileCode(hand[i]))) {
      AddPattern(2, 1, tai);
      break;
    }
  }
  if (tai > 0) {
    // The value is sent as one byte, so it is capped at 255 to keep it from wrapping.
    OwnTai = static_cast<uint8_t>(std::min(tai, 255));
    ClaimOffers[kOfferWin] = 1;
    WinPossible = 1;
  } else {
    // A complete hand that scores nothing gets this notice and no win offer.
    PostTicker(GB("无台数"), kMjNoticeColour);
  }
}

bool TZEB_Mj::IsChowWithDiscard(size_t slot) const {
  // The slot is the first empty one, so the newest discard lies just before it; slot 0 means there
  // is none yet.
  if (slot == 0 || slot > kRiverSlots || ChowPick.size() != 2) return false;
  std::array<int32_t, 3> codes{River[slot - 1].Code(), TileCode(ChowPick[0]), TileCode(ChowPick[1])};
  // Sorting lets the two tiles be picked in either order: discard 5 with picks 6 and 4 becomes 4,
  // 5, 6.
  std::sort(codes.begin(), codes.end());
  return codes[1] == codes[0] + 1 && codes[2] == codes[1] + 1;
}

std::vector<TZEB_Mj::KongRange> TZEB_Mj::FindKongCandidates() const {
  std::vector<KongRange> ranges;
  const std::vector<std::string>& hand = Hands[0];
  const auto n = static_cast<int32_t>(hand.size());
  const auto at = [&hand](int32_t i) { return TileCode(hand[static_cast<size_t>(i)]); };
  const auto add = [&ranges](int32_t first, int32_t last) {
    if (ranges.size() < kMaxKongRanges) ranges.push_back(KongRange{first, last});
  };
  if (DrawnTile != 0 || n < 4) {
    if (n <= 2 || DrawnTile == 0) return ranges;
    for (int32_t i = 2; i < n; ++i) {
      if (at(i - 2) != at(i - 1) || at(i - 1) != at(i)) continue;
      // Three in the hand that equal the drawn tile give a range of three. Any other triplet
      // counts only if the tile before it makes four.
      if (at(i) == DrawnTile) {
        add(i - 2, i);
      } else if (i > 2 && at(i - 3) == at(i)) {
        add(i - 3, i);
      }
    }
    return ranges;
  }
  // Without a drawn tile all four must already lie in the hand.
  for (int32_t i = 3; i < n; ++i) {
    if (at(i - 3) == at(i) && at(i - 2) == at(i) && at(i - 1) == at(i)) add(i - 3, i);
  }
  return ranges;
}

void TZEB_Mj::PlacePick(int32_t index) {
  const std::string tile = Hands[0][static_cast<size_t>(index)];
  // Pressing the tile that was picked first takes the pick back and lowers it again.
  const bool lower = !ChowPick.empty() && ChowPick.front() == tile;
  if (lower) {
    ChowPick.erase(ChowPick.begin());
  } else {
    ChowPick.push_back(tile);
  }
  if (static_cast<size_t>(index) < kRaisedTiles) RaisedTiles[static_cast<size_t>(index)] = lower ? 0 : 1;
  // A chow takes two tiles from the hand, so a third pick starts the choice over.
  if (ChowPick.size() >= 3) ClearPick();
}

void TZEB_Mj::PlayingMouseDown() {
  // The chow and kong marks are left out on purpose of the flow: they must last until a later
  // press names the tiles.
  for (size_t i : {size_t{0}, kOfferWin, kOfferPong, size_t{5}, size_t{6}}) ClaimPressed[i] = 0;
  LastDiscard = NewestRiverCode();
  RecountTiles();
  const std::vector<std::string>& hand = Hands[0];
  const auto n = static_cast<int32_t>(hand.size());
  const auto code = [&hand](int32_t i) { return TileCode(hand[static_cast<size_t>(i)]); };
  const int32_t d = LastDiscard;
  // A concealed kong shifts the hand by 63, three tile steps, with 10 more as a gap: two kongs
  // give 136.
  const int32_t k = ConcealedKongs[0].empty() ? 0 : 63 * static_cast<int32_t>(ConcealedKongs[0].size()) + 10;
  // The hand tile under the pointer, -1 when none.
  int32_t clicked = -1;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t left = kHandLeft + kTileStep * i + k;
    if (PointerIn(left, kHandTop, left + kTileStep, kHandBottom)) clicked = i;
  }
  const auto sendAndClear = [this](uint8_t sub, const std::string& bytes) {
    Send(sub, bytes);
    // Clearing after the send keeps a second press from repeating a claim that has already gone
    // out.
    ClearAllOffers();
  };

  // Claim buttons.
  for (int32_t j = 0; j < kClaimButtons; ++j) {
    const auto slot = static_cast<size_t>(j);
    // The own kong button also serves the discard and added kongs, so it is live when either offer
    // stands.
    const bool live =
        ClaimOffers[slot] != 0 || (slot == kOfferOwnKong && ClaimOffers[kOfferDiscardKong] != 0);
    const int32_t left = kButtonLeft + kButtonWidth * j;
    if (!live || !PointerIn(left, kButtonTop, left + kButtonWidth, kButtonBottom)) continue;
    if (slot == kOfferOwnKong && ClaimOffers[kOfferDiscardKong] != 0) {
      ClaimOffers[kOfferDiscardKong] = 0;
      ClaimPressed[kOfferDiscardKong] = 1;
    } else {
      ClaimPressed[slot] = 1;
      // The chow offer stays, because the player may still have to pick two tiles.
      if (slot != kOfferChow) ClaimOffers[slot] = 0;
    }
  }

  // Win.
  if (ClaimPressed[kOfferWin] != 0 && WinPossible != 0) {
    WinPossible = 0;
    // The body holds the tai, the tile count and tiles with any drawn one last, the number of
    // concealed kongs and their tiles, then the patterns up to the end without a count.
    std::string body = MjBytes({OwnTai, n + (DrawnTile != 0 ? 1 : 0)});
    for (int32_t i = 0; i < n; ++i) body.push_back(static_cast<char>(code(i)));
    if (DrawnTile != 0) body.push_back(static_cast<char>(DrawnTile));
    body.push_back(static_cast<char>(ConcealedKongs[0].size()));
    for (const std::string& kong : ConcealedKongs[0]) body.push_back(static_cast<char>(TileCode(kong)));
    for (const std::string& pattern : Patterns) body.push_back(static_cast<char>(TileCode(pattern)));
    Send(kWinSub, body);
    ClaimOffers[kOfferWin] = 0;
    return;
  }

  // Chow.
  if (ClaimPressed[kOfferChow] != 0) {
    int32_t runs = 0;
    int32_t first = -1;
    for (int32_t i = 0; i + 1 < n; ++i) {
      const int32_t x = code(i);
      const int32_t y = code(i + 1);
      if ((x + 2 == d && d == y + 1) || (x + 1 == d && y == d + 1) || (d + 1 == x && d + 2 == y)) {
        if (runs++ == 0) first = i;
      }
    }
    // A single matching pair leaves nothing to choose, so it is sent at once. Otherwise the player
    // picks the tiles over the next presses.
    if (runs == 1) {
      ChowPick = {hand[static_cast<size_t>(first)], hand[static_cast<size_t>(first + 1)]};
      for (int32_t i : {first, first + 1}) {
        if (static_cast<size_t>(i) < kRaisedTiles) RaisedTiles[static_cast<size_t>(i)] = 1;
      }
      ClaimPressed[kOfferChow] = 0;
      sendAndClear(kChowSub, MjBytes({d, code(first), code(first + 1)}));
      return;
    }
    if (ChowPick.size() != 2) PostTicker(GB("请先按\"吃牌钮\" ,再选出2张牌"), kMjNoticeColour);
    if (clicked >= 0) PlacePick(clicked);
    if (ChowPick.size() == 2) {
      const size_t slot = FirstEmptyRiverSlot();
      if (IsChowWithDiscard(slot)) {
        ClaimPressed[kOfferChow] = 0;
        sendAndClear(kChowSub,
                     MjBytes({River[slot - 1].Code(), TileCode(ChowPick[0]), TileCode(ChowPick[1])}));
        return;
      }
      PostTicker(GB("吃牌方式不合理"), kMjNoticeColour);
      // The wrong pair is dropped but the chow mark stays, so the player can pick again straight
      // away.
      ClearPick();
    }
  }

  // Pong.
  if (ClaimPressed[kOfferPong] != 0) {
    for (int32_t j = 1; j < n; ++j) {
      if (code(j) != d || code(j - 1) != d) continue;
      ClaimPressed[kOfferPong] = 0;
      sendAndClear(kPongSub, MjBytes({d}));
      return;
    }
  }

  // Before the first draw, a seat that is not the dealer has its kong presses withdrawn.
  if (!OwnIsDealer() && DrawCount == 0) {
    ClaimPressed[kOfferOwnKong] = 0;
    ClaimPressed[kOfferDiscardKong] = 0;
  }

  // Kong.
  if (ClaimPressed[kOfferDiscardKong] != 0 && AddKongMark != 0) {
    ClaimPressed[kOfferOwnKong] = 0;
    AddKongMark = 0;
    sendAndClear(kAddedKongSub, MjBytes({AddKongTile}));
    return;
  }
  if (ClaimPressed[kOfferDiscardKong] != 0) {
    ClaimPressed[kOfferDiscardKong] = 0;
    sendAndClear(kDiscardKongSub, MjBytes({d}));
    return;
  }
  const bool ownTurn = OwnTurn();
  if (ClaimPressed[kOfferOwnKong] != 0 && ownTurn) {
    const std::vector<KongRange> ranges = FindKongCandidates();
    // One candidate is sent without asking. With several, the mark stays set and a press on a tile
    // inside one of the ranges decides; a clicked of -1 lies in none.
    if (ranges.size() == 1) {
      sendAndClear(kOwnKongSub, MjBytes({code(ranges[0].first)}));
      return;
    }
    for (const KongRange& range : ranges) {
      if (clicked >= range.first && clicked <= range.last) {
        sendAndClear(kOwnKongSub, MjBytes({code(clicked)}));
        return;
      }
    }
  }

  // Discard.
  if (ownTurn) {
    // The drawn tile is shown right after the last hand tile, so its place moves with the hand
    // size.
    const int32_t drawnLeft = kHandLeft + kTileStep * n + k;
    if (DrawnTile != 0 && PointerIn(drawnLeft, kHandTop, drawnLeft + 31, kHandBottom)) {
      sendAndClear(kDiscardSub, MjBytes({DrawnTile}));
      return;
    }
    const int32_t held = ExposedCount + ConcealedKongTiles + HandCount;
    // A hand tile can be discarded only from a full count, either in the hand itself or with the
    // drawn tile completing it.
    if ((held == kHandTiles || (held == kHandTiles - 1 && DrawnTile != 0)) && clicked >= 0) {
      sendAndClear(kDiscardSub, MjBytes({code(clicked)}));
      return;
    }
  }

  // Reached only when this press has sent no claim or discard, since those branches return.
  if (PointerIn(720, 451, 770, 481)) {
    SendChoice(kLeaveTable);
    ClearAllOffers();
  }
}
