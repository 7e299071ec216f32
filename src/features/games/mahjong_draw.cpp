// The mahjong table's pictures, its drawing onto the work picture each frame (pre-game dice and
// countdown, hands, river, revealed hands, score sheet, buttons, players) and its pointer input outside
// the claims: the start button, the score-sheet pages, continue and leave.
#include <memory>
#include <string_view>

#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/games/mahjong_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "platform/rect.h"
#include "ui/interface_pictures.h"
#include "ui/strip_animation.h"

namespace {

// Both names are opened by TMahjongPictures::Load in separate passes, so failing to read one
// archive does not stop the other from being tried.
constexpr const char* kTableArchive = "pic\\DoxGame4.mrg";
constexpr const char* kArrowArchive = "FightPic\\FightPic.mrg";
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kWhite = 0xFFFF;
constexpr int32_t kLineHeight = 100;
constexpr uint8_t kStartSub = 41;
constexpr uint8_t kFlowerSub = 43;
constexpr uint8_t kChoiceLeaveSheet = 2;
constexpr uint8_t kChoiceLeaveTable = 3;
constexpr int32_t kWallLength = 18;
// Doubles as the width of one frame in the button strips and as the spacing of the button row, so
// claim button i starts at 400 + 50 * i.
constexpr int32_t kButtonSize = 50;
constexpr int32_t kButtonHeight = 30;
constexpr int32_t kPortraitSize = 26;
constexpr int32_t kArrowFrames = 6;
constexpr int32_t kPatternsPerPage = 14;
// Three pages of 14 entries, which matches ScorePage running from 0 to kLastPage; change the three
// constants together.
constexpr int32_t kPatternsShown = 42;
constexpr uint8_t kLastPage = 2;

struct TMjPoint {
  int32_t x;
  int32_t y;
};

// By display seat 1-4.
constexpr std::array<TMjPoint, 4> kTurnArrowPlaces{{{470, 324}, {685, 242}, {547, 77}, {331, 165}}};
// Left edges of 50-pixel cells in the arrow picture, which are not in seat order: display seat 1
// takes the cell from 150 to 200 and seat 2 the one from 0 to 50.
constexpr std::array<int32_t, 4> kTurnArrowCells{150, 0, 100, 50};
constexpr std::array<TMjPoint, 4> kClaimPicturePlaces{{{567, 295}, {620, 130}, {466, 105}, {410, 96}}};
constexpr std::array<TMjPoint, 4> kPortraitPlaces{{{520, 332}, {698, 215}, {520, 91}, {340, 215}}};
constexpr std::array<TMjPoint, 4> kScoreCardPlaces{{{546, 288}, {496, 168}, {546, 106}, {366, 168}}};
constexpr std::array<TMjPoint, 4> kDealerMarkPlaces{{{320, 420}, {770, 380}, {680, 20}, {290, 10}}};
// Random spread in FrameTick units that DrawPlayers adds to a base of 3000, so the four portraits
// do not blink in step.
constexpr std::array<uint32_t, 4> kBlinkSpreads{3000, 2500, 2000, 1500};
constexpr std::array<TMjPoint, 3> kDicePlaces{{{517, 170}, {485, 218}, {550, 218}}};
// The order is the suit number DrawTile works out from a tile code, so reordering these names
// would show wrong faces without any error.
constexpr std::array<const char*, 5> kSuitSheets{"won", "sol", "ton", "zei", "wha"};
constinit const TextTable<1, 4> kRoundWindNames{"东风 ", "南风 ", "西风 ", "北风 "};

// Where exposed entry q of a display seat lies, and the step to the next.
TMjPoint ExposedPlace(int32_t display, int32_t q) {
  // Each row grows away from its starting corner: seat 1 to the right, 2 upwards, 3 to the left
  // and 4 downwards. Upright tiles step 21 pixels and sideways ones 24, so entry 2 of seat 2 lies
  // at (728, 316).
  switch (display) {
    case 1:
      return {384 + 21 * q, 371};
    case 2:
      return {728, 364 - 24 * q};
    case 3:
      return {656 - 21 * q, 48};
    default:
      return {308, 48 + 24 * q};
  }
}

// Where a revealed hand tile q of a display seat lies.
TMjPoint RevealedPlace(int32_t display, int32_t q) {
  // Runs parallel to the ExposedPlace rows but nearer the table edge, by 36 pixels for seats 1 and
  // 3 and by 32 for seats 2 and 4, so the two rows do not cover each other.
  switch (display) {
    case 1:
      return {384 + 21 * q, 407};
    case 2:
      return {760, 364 - 24 * q};
    case 3:
      return {656 - 21 * q, 12};
    default:
      return {276, 48 + 24 * q};
  }
}

}  // namespace

// The table's pictures; an entry the archives do not hold stays empty and draws nothing.
struct TMahjongPictures {
  std::unique_ptr<Tqo_Mem8bit> table;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 6> buttons;  // 0 tin, 1 hu, 2 gang, 3 pen, 4 eat, 5 fang
  std::unique_ptr<Tqo_Mem8bit> leave;
  std::array<std::array<std::unique_ptr<Tqo_Mem8bit>, 5>, 4> tiles;  // by display seat, then suit
  std::array<std::unique_ptr<Tqo_Mem8bit>, 5> claims;                // 0 chow, 1 pong, 2 kong, 3, 4
  std::array<std::unique_ptr<Tqo_Mem8bit>, 9> portraits;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 9> mj;  // mj pictures 1-9
  std::unique_ptr<Tqo_Mem8bit> next;               // the continue button
  std::unique_ptr<Tqo_Mem8bit> hover;
  std::unique_ptr<Tqo_Mem8bit> sheet;
  std::unique_ptr<Tqo_Mem8bit> diceBox;
  std::unique_ptr<Tqo_Mem8bit> start;
  std::unique_ptr<Tqo_Mem8bit> dice;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 2> turnArrows;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 2> dealerMarks;  // upright, sideways
  std::unique_ptr<Tqo_Mem8bit> drawnArrow;
  // Interface pictures are kept as ids, not owned pictures; -1 stands until Load looks them up.
  int32_t scoreCard = -1;
  std::array<int32_t, 4> scroll{-1, -1, -1, -1};  // track, page up, page down, thumb

  // Settles the language once, then fills the pictures from two archives and looks up the
  // interface ids. The ids do not depend on the archives, so they are looked up even when an
  // archive could not be read.
  void Load() {
    const bool simplified = IsSimplifiedChinese(false);
    // The simplified variant's name carries the suffix.
    const auto variant = [simplified](const std::string& name, const char* suffix) {
      return simplified ? name + suffix : name;
    };
    // The lambda runs inside LoadArchive's try block, so an Exception partway through skips the
    // remaining pictures of this archive while those already loaded stay.
    LoadArchive(kTableArchive, [&](Tqo_MrgFile& archive) {
      const auto load = [&archive](const std::string& name) {
        return LoadKeyedArchivePicture(archive, name);
      };
      table = load("mjtable");
      const std::array<std::string, 6> names{variant("tin", "BG"), "hu", variant("gang", "BG"), "pen", "eat",
                                             variant("fang", "GB")};
      for (size_t i = 0; i < buttons.size(); ++i) buttons[i] = load(names[i]);
      leave = load(variant("mjleave", "BG"));
      for (size_t d = 0; d < tiles.size(); ++d) {
        // Names are the display seat digit followed by the suit, such as "1won" or "4wha"; every
        // display seat has its own set of five sheets.
        for (size_t s = 0; s < kSuitSheets.size(); ++s)
          tiles[d][s] = load(std::to_string(d + 1) + kSuitSheets[s]);
      }
      const std::array<std::string, 5> claimNames{"eat2", "pen2", variant("gang2", "BG"),
                                                  variant("tin2", "BG"), "hu2"};
      for (size_t i = 0; i < claims.size(); ++i) claims[i] = load(claimNames[i]);
      for (size_t i = 0; i < portraits.size(); ++i) {
        // Indexes 0-3 become male1 to male4 and 4-8 become female1 to female5; DrawPlayers relies
        // on this order when it maps Portrait 1-9 to an index.
        portraits[i] = load(i < 4 ? "male" + std::to_string(i + 1) : "female" + std::to_string(i - 3));
      }
      // The index is one less than the number in the name, so mj[2] holds "3mj".
      for (size_t i = 0; i < mj.size(); ++i) mj[i] = load(std::to_string(i + 1) + "mj");
      next = load(variant("mjstart", "BG"));
      hover = load("mjkuang");
      sheet = load("mjform2");
      diceBox = load("kuangdice");
      start = load(variant("mjdice", "GB"));
      dice = load("dice");
      turnArrows = {load("QKOarr"), load("QKBarr")};
      dealerMarks = {load("LiPai01"), load("LiPai02")};
    });
    LoadArchive(kArrowArchive,
                [&](Tqo_MrgFile& archive) { drawnArrow = LoadKeyedArchivePicture(archive, "arrow1"); });
    scoreCard = FindInterfacePictureId("add012");
    for (size_t i = 0; i < scroll.size(); ++i)
      scroll[i] = FindInterfacePictureId("cwugon2" + std::to_string(i + 1));
  }

  template <typename Loader>
  static void LoadArchive(const char* name, Loader loader) {
    // The archive object lives just for this block, so the loader has to take what it needs before
    // returning. Exceptions of other types still reach the caller.
    try {
      Tqo_MrgFile archive(name);
      loader(archive);
    } catch (const Exception&) {
      // An archive that cannot be read leaves its pictures empty: the table draws without them.
    }
  }
};

namespace {

// A null picture, a picture without pixels or a missing canvas makes this a no-op, which is why
// the drawing methods can pass table entries without checking them first.
void Paste(const std::unique_ptr<Tqo_Mem8bit>& picture, int32_t x, int32_t y) {
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr) return;
  FrameCanvas->PastePicture(x, y, *picture, true);
}

void PastePart(const std::unique_ptr<Tqo_Mem8bit>& picture, int32_t x, int32_t y, const TRect& part) {
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr) return;
  FrameCanvas->PastePicturePart(x, y, *picture, part, true);
}

void PasteInterfacePart(int32_t id, int32_t x, int32_t y, const TRect& part) {
  if (FrameCanvas != nullptr) DrawInterfacePicturePartToCanvas(id, *FrameCanvas, x, y, part, true);
}

// Frame f of a strip of frames `width` wide.
TRect FramePart(int32_t f, int32_t width, int32_t height) {
  // Frame 1 of a strip with 50 by 30 frames gives {50, 0, 100, 30}.
  return TRect{f * width, 0, (f + 1) * width, height};
}

}  // namespace

// The picture table is allocated even without pictures, so pictures_ can be dereferenced by the
// drawing methods; its entries are then null and Paste skips them.
TZEB_Mj::TZEB_Mj(bool withPictures) : pictures_(std::make_unique<TMahjongPictures>()) {
  if (withPictures) pictures_->Load();
  ClaimPicture = kClaimPictureUnset;
  ClearSortBuffer();
  ResetTable();
}

// Defined here because destroying pictures_ needs the complete TMahjongPictures type, which this
// file defines.
TZEB_Mj::~TZEB_Mj() = default;

// Seats 1 and 3 use upright cells of 21 by 32, seats 2 and 4 sideways cells of 28 by 24. Value 3
// gives {42, 0, 63, 32} for seat 1 and {56, 0, 84, 24} for seat 2. Value 0 is shown as cell 1,
// which keeps the rectangle from starting left of the sheet.
TRect TZEB_Mj::TileCellRect(int32_t display, int32_t value) {
  if (value == 0) value = 1;
  if (display == 1 || display == 3) return TRect{(value - 1) * 21, 0, value * 21, 32};
  return TRect{(value - 1) * 28, 0, value * 28, 24};
}

// The leading spaces move the digit into the blank of the caption that DrawButtons draws at the
// same position, so digit and caption can have different colours.
std::string TZEB_Mj::LastSecondsDigits(uint8_t seconds) {
  return "         " + std::to_string(seconds) + "  ";
}

// Splits the code into a suit sheet and a cell: 25 is cell 5 of sheet 2. Codes of 50 and above
// show the same pictures as the pre-game wall, turned to suit the seat. Codes of zero or less and
// unknown seats draw nothing.
void TZEB_Mj::DrawTile(int32_t display, int32_t code, int32_t x, int32_t y) {
  if (code <= 0 || display < 1 || display > kSeats) return;
  if (code >= 50) {
    Paste(pictures_->mj[display == 1 || display == 3 ? 2 : 6], x, y);
    return;
  }
  // The test against 11 keeps code 10 in suit 0, where plain division would move it to suit 1.
  const int32_t suit = code < 11 ? 0 : code / 10;
  if (suit > 4) return;
  PastePart(pictures_->tiles[static_cast<size_t>(display - 1)][static_cast<size_t>(suit)], x, y,
            TileCellRect(display, code % 10));
}

void TZEB_Mj::DrawText(int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t colour,
                       uint8_t style, bool large) {
  if (qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  if (large) {
    qo_Chinese->DrawLargeTextOnPicture(x, y, style, colour, 0, wrap, kLineHeight, text, *FrameCanvas, true);
  } else {
    qo_Chinese->DrawTextOnPicture(x, y, style, colour, 0, wrap, kLineHeight, text, *FrameCanvas, true);
  }
}

// The right and bottom edges are excluded, so neighbouring buttons that share an edge can never
// both be hit.
bool TZEB_Mj::PointerIn(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  return PointerX >= left && PointerX < right && PointerY >= top && PointerY < bottom;
}

// The kind is stored before the seat is checked, so an out-of-range seat changes the picture but
// leaves it at its previous position.
void TZEB_Mj::PlaceClaimPicture(uint8_t kind, int32_t display) {
  ClaimPicture = kind;
  if (display < 1 || display > kSeats) return;
  ClaimPictureX = kClaimPicturePlaces[static_cast<size_t>(display - 1)].x;
  ClaimPictureY = kClaimPicturePlaces[static_cast<size_t>(display - 1)].y;
}

// Paints back to front, since later pictures cover earlier ones. The calls also advance timers,
// change the table state and send messages, so this is more than a repaint. DrawPreGame may switch
// to kPlaying, but the branch is already chosen, so hands first appear on the next frame.
void TZEB_Mj::Draw() {
  Paste(pictures_->table, 262, 0);
  if (TurnSeat >= 1 && TurnSeat <= kSeats) {
    // TurnSeat is a table seat; it must go through DisplaySeat before it can index the place
    // tables, which are ordered by position on screen.
    const auto d = static_cast<size_t>(DisplaySeat(TurnSeat) - 1);
    const auto& arrow = pictures_->turnArrows[FrameTick % 120 <= 60 ? 0 : 1];
    PastePart(arrow, kTurnArrowPlaces[d].x, kTurnArrowPlaces[d].y,
              TRect{kTurnArrowCells[d], 0, kTurnArrowCells[d] + 50, 50});
  }
  if (TableState == kPreGame) {
    DrawPreGame();
    DrawPlayers(false);
  } else if (TableState == kPlaying) {
    DrawHands();
    DrawRiver();
    DrawPlayers(false);
  } else if (TableState == kHandOver) {
    DrawScoreSheet();
    DrawRevealedHands();
    DrawPlayers(true);
  }
  DrawButtons();
}

// Has to run before PeriodElapsed is asked in DrawPreGame, because the timer may not exist yet and
// is used there without a null check.
void TZEB_Mj::StepPreGame() {
  if (PreGameTimer == nullptr) PreGameTimer = std::make_unique<TvoTime>();
  PreGameTimer->StartPeriod();
}

// Has two phases: while DiceRolling is set it shows a changing face and the countdown, and once it
// is zero with all three dice known it shows the result and starts play.
void TZEB_Mj::DrawPreGame() {
  StepPreGame();
  Paste(pictures_->diceBox, 431, 125);
  const auto drawDice = [this](const std::array<uint8_t, 3>& faces) {
    for (size_t i = 0; i < kDicePlaces.size(); ++i) {
      if (faces[i] >= 1 && faces[i] <= 6)
        PastePart(pictures_->dice, kDicePlaces[i].x, kDicePlaces[i].y, FramePart(faces[i] - 1, 27, 29));
    }
  };
  if (DiceRolling != 0) {
    const auto face = static_cast<uint8_t>(Random(5) + 1);
    drawDice({face, face, face});
    PastePart(pictures_->start, 502, 260, FramePart(0, 58, 28));
    // Countdown counts up from 0 while the text counts down: at 0 the text is 5, and when the
    // second elapses it shows 4 and Countdown becomes 1. The step from 4 to 5 shows 0 and ends the
    // countdown.
    if (Countdown <= 4) {
      int32_t shown = 5 - Countdown;
      if (PreGameTimer->PeriodElapsed(1000)) {
        shown = 4 - Countdown;
        ++Countdown;
        // Just the host sends the start, and StartSent prevents a second one after the button in
        // MouseDown has already sent it.
        if (Countdown > 4 && StartSent == 0 && OwnIsHost()) {
          Send(kStartSub);
          StartSent = 1;
        }
      }
      DrawText(490, 300, GB("倒数: ") + std::to_string(shown) + GB(" 秒"), 200, kYellow, 1);
    }
  } else if (Dice[0] != 0 && Dice[1] != 0 && Dice[2] != 0) {
    drawDice(Dice);
    PastePart(pictures_->start, 502, 260, FramePart(1, 58, 28));
    DrawText(480, 300, GB("游戏即将开始!"), 200, kRed, 1);
    // The final dice stay visible until this period elapses, then play begins.
    if (PreGameTimer->PeriodElapsed(600)) {
      Dice.fill(0);
      TableState = kPlaying;
      // Nothing further down in this method uses the timer; StepPreGame creates a new one at the
      // next pre-game.
      PreGameTimer.reset();
      TurnTimer = std::make_unique<TvoTime>();
    }
  }
  // Places 18 face-down tiles on all four sides, the horizontal rows running from x 342 to 699 and
  // the vertical ones from y 10 to 418.
  for (int32_t i = 0; i < kWallLength; ++i) {
    Paste(pictures_->mj[2], 342 + 21 * i, 12);
    Paste(pictures_->mj[2], 342 + 21 * i, 407);
    Paste(pictures_->mj[6], 276, 10 + 24 * i);
    Paste(pictures_->mj[6], 760, 10 + 24 * i);
  }
  ClearAllOffers();
}

// Moves the flowers out of the own hand and reports them in one message, one byte per tile code.
// Since they are erased before sending, the next frame does not find and report the same tiles
// again.
void TZEB_Mj::DeclareFlowers() {
  std::string flowers;
  std::vector<std::string>& hand = Hands[0];
  for (size_t i = 0; i < hand.size();) {
    const int32_t code = TileCode(hand[i]);
    if (IsFlower(code)) {
      flowers.push_back(static_cast<char>(code));
      // The index stays put after an erase because the next tile slides into this position;
      // advancing would skip the second of two adjacent flowers.
      hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  if (!flowers.empty()) Send(kFlowerSub, flowers);
}

// Runs from DrawHands, so the seconds count down in kPlaying alone. It stops at zero, which keeps
// the unsigned counter from wrapping, and does nothing without a TurnTimer.
void TZEB_Mj::StepTurnCountdown() {
  if (TurnTimer == nullptr) return;
  TurnTimer->StartPeriod();
  if (SecondsLeft > 0 && TurnTimer->PeriodElapsed(1000)) --SecondsLeft;
}

void TZEB_Mj::DrawHands() {
  // Has to come first: the hand size decides where the hand tiles and the drawn tile are placed
  // below.
  DeclareFlowers();
  for (int32_t d = 1; d <= kSeats; ++d) {
    const auto seat = static_cast<size_t>(d - 1);
    const std::vector<std::string>& exposed = Exposed[seat];
    for (size_t q = 0; q < exposed.size(); ++q) {
      const TMjPoint at = ExposedPlace(d, static_cast<int32_t>(q));
      DrawTile(d, TileCode(exposed[q]), at.x, at.y);
    }
    const std::vector<std::string>& kongs = ConcealedKongs[seat];
    // A concealed kong takes the room of three tiles, 63 pixels across or 72 down.
    for (int32_t q = 0; q < static_cast<int32_t>(kongs.size()); ++q) {
      for (int32_t i = 0; i < 3; ++i) {
        switch (d) {
          case 1:
            Paste(pictures_->mj[2], 384 + 63 * q + 21 * i, 407);
            break;
          case 2:
            Paste(pictures_->mj[6], 760, 364 - 72 * q - 24 * i);
            break;
          case 3:
            Paste(pictures_->mj[2], 656 - 63 * q - 21 * i, 12);
            break;
          default:
            Paste(pictures_->mj[6], 276, 48 + 72 * q + 24 * i);
            break;
        }
      }
      // The own kong gets its middle tile drawn face up over the covered one, so the player can
      // tell which it is. For the second kong (q = 1) that is x 468.
      if (d == 1) DrawTile(1, TileCode(kongs[static_cast<size_t>(q)]), 384 + 21 * (1 + 3 * q), 407);
    }
  }
  const std::vector<std::string>& hand = Hands[0];
  const auto ownKongs = static_cast<int32_t>(ConcealedKongs[0].size());
  // Shifts the own hand right past its concealed kongs plus a gap of 10; one kong gives 73, none
  // gives 0.
  const int32_t k = ownKongs > 0 ? 63 * ownKongs + 10 : 0;
  for (int32_t q = 0; q < static_cast<int32_t>(hand.size()); ++q) {
    const int32_t x = 384 + k + 21 * q;
    // The bound is checked before RaisedTiles is read, because the hand is a vector that may be
    // longer than that array. A raised tile sits 5 pixels higher, and the hover test below follows
    // it.
    const bool raised = static_cast<size_t>(q) < kRaisedTiles && RaisedTiles[static_cast<size_t>(q)] == 1;
    const int32_t y = raised ? 402 : 407;
    DrawTile(1, TileCode(hand[static_cast<size_t>(q)]), x, y);
    if (PointerIn(x, y, x + 21, y + 32)) Paste(pictures_->mj[8], x, y);
  }
  // Updated even when no tile is drawn, so the member follows the current hand. Thirteen tiles and
  // no kong give 384 + 273 + 10 = 667.
  DrawnTileX = 384 + 21 * static_cast<int32_t>(hand.size()) + k + 10;
  if (DrawnTile != 0) {
    DrawTile(1, DrawnTile, DrawnTileX, 407);
    PastePart(pictures_->drawnArrow, DrawnTileX, 386, FramePart(ArrowFrame, 28, 27));
    // Advances once per drawn frame, not by time, so the arrow's speed follows the frame rate.
    ArrowFrame = static_cast<uint8_t>((ArrowFrame + 1) % kArrowFrames);
  }
  for (int32_t d = 2; d <= kSeats; ++d) {
    const auto seat = static_cast<size_t>(d - 1);
    const auto c = static_cast<int32_t>(ConcealedKongs[seat].size());
    int32_t exposedTiles = 0;
    for (const std::string& entry : Exposed[seat]) {
      const int32_t code = TileCode(entry);
      // Entries with codes 40 to 50 lie among the exposed tiles but do not reduce the hidden hand.
      if (code < 40 || code > 50) ++exposedTiles;
    }
    // The other players' hands are not known, so their size is worked out. One concealed kong,
    // three exposed tiles and one entry with code 41 leave 13 - 3 - 3 = 7. A negative result draws
    // nothing.
    const int32_t hidden = 13 - 3 * c - exposedTiles;
    for (int32_t q = 0; q < hidden; ++q) {
      if (d == 2) Paste(pictures_->mj[1], 774, 354 - 72 * c - 24 * q);
      if (d == 3) Paste(pictures_->mj[2], 646 - 63 * c - 21 * q, 12);
      if (d == 4) Paste(pictures_->mj[3], 276, 58 + 72 * c + 24 * q);
    }
  }
  StepTurnCountdown();
}

void TZEB_Mj::DrawRiver() {
  int32_t k = 0;
  for (const MahjongRiverSlot& slot : River) {
    // Empty slots do not advance k, so the remaining discards close up without gaps. With 14 to a
    // row, k = 15 lands at (405, 173).
    if (slot.Empty()) continue;
    DrawTile(1, slot.Code(), 384 + 21 * (k % 14), 137 + 36 * (k / 14));
    ++k;
  }
  // The comparison also keeps ClaimPicture from indexing past the claims when no picture is due.
  // The picture is visible for half of each 120-tick cycle.
  if (ClaimPicture < kNoClaimPicture && FrameTick % 120 < 60) {
    Paste(pictures_->claims[ClaimPicture], ClaimPictureX, ClaimPictureY);
  }
  if (RoundWind >= 1 && RoundWind <= 4) {
    DrawText(710, 410, kRoundWindNames[RoundWind] + std::to_string(DealerSeat), 200, kYellow, 0, true);
  }
}

void TZEB_Mj::DrawRevealedHands() {
  // Unlike DrawHands, this draws every seat's hand by its tile codes, the own one included.
  for (int32_t d = 1; d <= kSeats; ++d) {
    const auto seat = static_cast<size_t>(d - 1);
    for (size_t q = 0; q < Exposed[seat].size(); ++q) {
      const TMjPoint at = ExposedPlace(d, static_cast<int32_t>(q));
      DrawTile(d, TileCode(Exposed[seat][q]), at.x, at.y);
    }
    for (size_t q = 0; q < Hands[seat].size(); ++q) {
      const TMjPoint at = RevealedPlace(d, static_cast<int32_t>(q));
      DrawTile(d, TileCode(Hands[seat][q]), at.x, at.y);
    }
  }
}

void TZEB_Mj::DrawScoreSheet() {
  // The sheet is built from three overlapping slices of one picture. The middle one comes last and
  // covers the gap between x 513 and 543. It starts 12 pixels higher on both the source and the
  // canvas, so the rows of all three line up.
  PastePart(pictures_->sheet, 383, 132, TRect{0, 12, 130, 199});
  PastePart(pictures_->sheet, 543, 132, TRect{0, 12, 138, 199});
  PastePart(pictures_->sheet, 497, 120, TRect{34, 0, 114, 199});
  const TRect firstFrame = FramePart(0, kButtonSize, kButtonHeight);
  PastePart(pictures_->leave, 580, 330, firstFrame);
  if (PointerIn(580, 330, 630, 360)) Paste(pictures_->hover, 580, 330);
  PastePart(pictures_->next, 645, 330, firstFrame);
  if (PointerIn(645, 330, 695, 360)) Paste(pictures_->hover, 645, 330);
  DrawText(502, 140, GB("台数计算"), 300, kWhite, 0);
  DrawText(406, 152, "-------------------------------", 300, kWhite, 0);
  for (int32_t r = 0; r < 7; ++r) {
    for (int32_t column = 0; column < 2; ++column) {
      // Fills the left column before the right: page 1, right column, row 2 is 14 + 7 + 2 = entry
      // 23.
      const int32_t entry = kPatternsPerPage * ScorePage + 7 * column + r;
      if (entry >= kPatternsShown || static_cast<size_t>(entry) >= Patterns.size()) continue;
      const int32_t code = TileCode(Patterns[static_cast<size_t>(entry)]);
      // Codes outside the pattern range are skipped before PatternName is asked for them.
      if (code < 0 || code >= kPatternCodes) continue;
      DrawText(column == 0 ? 406 : 540, 170 + 20 * r, PatternName(code), 300, kWhite, 0);
    }
  }
  const std::array<int32_t, 4>& scroll = pictures_->scroll;
  PasteInterfacePart(scroll[1], 655, 172, FramePart(PageUpPressed, 15, 15));
  // The track is joined from an 80-pixel upper slice and a 30-pixel lower slice of the same
  // picture, meeting at y 264.
  PasteInterfacePart(scroll[0], 655, 184, TRect{0, 0, 15, 80});
  PasteInterfacePart(scroll[0], 655, 264, TRect{0, 170, 15, 200});
  PasteInterfacePart(scroll[2], 655, 292, FramePart(PageDownPressed, 15, 15));
  // The thumb moves 46 pixels a page, giving y 187, 233 and 279.
  if (FrameCanvas != nullptr)
    DrawInterfacePictureToCanvas(scroll[3], *FrameCanvas, 655, 187 + 46 * ScorePage, true);
}

void TZEB_Mj::DrawButtons() {
  for (size_t i = 0; i < 6; ++i) {
    // Rebuilt from the offers on every frame, so a value written to ButtonDisabled elsewhere lasts
    // only until the next draw.
    ButtonDisabled[i] = ClaimOffers[i] != 1 ? 1 : 0;
    // One button serves both kinds of kong, so an offer to take a discard enables it even without
    // an own kong.
    if (i == kOfferOwnKong && ClaimOffers[kOfferDiscardKong] != 0) ButtonDisabled[i] = 0;
  }
  for (int32_t i = 1; i <= 4; ++i) {
    const auto slot = static_cast<size_t>(i);
    // The flag doubles as the frame number: 0 picks the first frame of the strip, 1 the second.
    PastePart(pictures_->buttons[slot], 400 + kButtonSize * i, 450,
              FramePart(ButtonDisabled[slot], kButtonSize, kButtonHeight));
  }
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t x = 400 + kButtonSize * i;
    if (ButtonDisabled[static_cast<size_t>(i)] == 0 &&
        PointerIn(x, 450, x + kButtonSize, 450 + kButtonHeight))
      Paste(pictures_->hover, x, 450);
  }
  PastePart(pictures_->leave, 720, 450, FramePart(0, kButtonSize, kButtonHeight));
  if (PointerIn(720, 450, 770, 480)) Paste(pictures_->hover, 720, 450);
  DrawText(270, 450, GB("剩余牌数 ") + Format("%.2d", int32_t{WallLeft}) + GB("张"), 200, kRed, 0);
  if (SecondsLeft > 3) {
    DrawText(270, 466, GB("剩余时间 ") + Format("%.2d", int32_t{SecondsLeft}) + GB("秒"), 200, kYellow, 0);
  } else {
    // At three seconds or less the digit turns red while the caption stays yellow, which takes two
    // texts over the same spot.
    DrawText(270, 466, LastSecondsDigits(SecondsLeft), 200, kRed, 0);
    DrawText(270, 466, GB("剩余时间   秒"), 200, kYellow, 0);
  }
}

void TZEB_Mj::DrawPlayers(bool afterHand) {
  if (DealerSeat >= 1 && DealerSeat <= kSeats) {
    const int32_t d = DisplaySeat(DealerSeat);
    const TMjPoint at = kDealerMarkPlaces[static_cast<size_t>(d - 1)];
    Paste(pictures_->dealerMarks[d == 1 || d == 3 ? 0 : 1], at.x, at.y);
  }
  for (size_t d = 0; d < static_cast<size_t>(kSeats); ++d) {
    MahjongSeatRecord& record = Seats[d];
    if (record.PlayerId == 0) continue;
    // The threshold is drawn anew on every frame, so the time between changes varies. BlinkTick is
    // set when the frame flips, which starts the next wait.
    const uint32_t interval = 3000 + Random(kBlinkSpreads[d]);
    if (FrameTick - record.BlinkTick > interval) {
      record.BlinkTick = FrameTick;
      record.BlinkFrame = record.BlinkFrame == 0 ? 1 : 0;
    }
    const TMjPoint at = kPortraitPlaces[d];
    // Portrait numbers outside 1-9 fall back to the first picture, keeping the index inside the
    // array.
    const size_t portrait = record.Portrait >= 1 && record.Portrait <= 9 ? record.Portrait - 1u : 0;
    PastePart(pictures_->portraits[portrait], at.x, at.y,
              FramePart(record.BlinkFrame, kPortraitSize, kPortraitSize));
    if (!PointerIn(at.x, at.y, at.x + kPortraitSize, at.y + kPortraitSize)) continue;
    Paste(pictures_->mj[7], at.x, at.y);
    const TMjPoint card = kScoreCardPlaces[d];
    PasteInterfacePart(pictures_->scoreCard, card.x, card.y, TRect{0, 0, 200, 50});
    // The lower slice ends at the card's bottom edge and is 50 pixels high after a hand but 10
    // during play, making the card 100 or 60 high to fit four or two lines.
    PasteInterfacePart(pictures_->scoreCard, card.x, card.y + 50, TRect{0, afterHand ? 130 : 170, 200, 180});
    const int32_t wrap = afterHand ? 300 : 200;
    std::string name = GB("玩家: ") + record.Name;
    if (record.PlayerId == DealerId) name += GB("(庄家)");
    std::vector<std::string> lines{name};
    if (afterHand) {
      lines.push_back(GB("原积分: ") + std::to_string(record.Score));
      lines.push_back(GB("本局积分: ") + std::to_string(record.HandScore));
      // One operand is widened first so that the sum is computed in 64 bits and cannot overflow a
      // 32-bit score.
      lines.push_back(GB("总积分: ") + std::to_string(int64_t{record.Score} + record.HandScore));
    } else {
      lines.push_back(GB("目前积分: ") + std::to_string(record.Score));
    }
    for (size_t line = 0; line < lines.size(); ++line) {
      DrawText(card.x + 12, card.y + 12 + 20 * static_cast<int32_t>(line), lines[line], wrap, kYellow, 0);
    }
  }
}

// This position feeds all the hit tests through PointerIn, both for hover pictures and for clicks.
void TZEB_Mj::MouseMove(int32_t x, int32_t y) {
  PointerX = x;
  PointerY = y;
}

void TZEB_Mj::MouseUp() {
  PageUpPressed = 0;
  PageDownPressed = 0;
}

// Ignores its own coordinates and tests the position last stored by MouseMove, so a caller has to
// report the move before the press.
void TZEB_Mj::MouseDown(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {
  if (TableState == kPreGame) {
    if (OwnIsHost() && StartSent == 0 && PointerIn(502, 260, 560, 288)) {
      Send(kStartSub);
      // Takes Countdown past the range DrawPreGame counts through, so the countdown text
      // disappears and the automatic start is not reached.
      Countdown = 5;
      ClearAllOffers();
      StartSent = 1;
    }
    return;
  }
  if (TableState == kHandOver) {
    if (PointerIn(655, 172, 670, 187)) {
      PageUpPressed = 1;
      PageDownPressed = 0;
      // Paging stops at 0 here and at kLastPage below; DrawScoreSheet uses ScorePage for both the
      // entries and the thumb without checking it.
      if (ScorePage > 0) --ScorePage;
    }
    if (PointerIn(655, 292, 670, 307)) {
      PageDownPressed = 1;
      PageUpPressed = 0;
      if (ScorePage < kLastPage) ++ScorePage;
    }
    if (PointerIn(645, 332, 695, 362)) {
      RequestNextHand();
    } else if (PointerIn(580, 332, 630, 362)) {
      SendChoice(kChoiceLeaveSheet);
    } else if (PointerIn(720, 451, 770, 481)) {
      SendChoice(kChoiceLeaveTable);
    } else {
      // Presses on the page arrows or on empty space leave here, so the offers are cleared just
      // for the continue and leave buttons.
      return;
    }
    ClearAllOffers();
    return;
  }
  if (TableState == kPlaying) PlayingMouseDown();
}
