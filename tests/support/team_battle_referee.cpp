// The scripted server's referee of a team battle fought in turns.
#include "support/team_battle_referee.h"

#include <algorithm>
#include <cstdlib>

#include "battle/camp_rules.h"
#include "common/message_fields.h"
#include "platform/clock.h"
#include "support/byte_builder.h"
#include "support/scripted_server.h"

namespace {

// Plays the server's side of a team battle fought in turns. Answer takes the player's request,
// applies it to the hero list and ends the turn; Tick ends a turn that has run out of time. Both
// go through EndTurn, which judges the battle, lets the opponents act, judges again and grants the
// next turn. The resulting messages are collected in order in one list, and once the battle is
// decided no more are made. Grant must run first for the turn timer to count.
constexpr uint8_t kTeamBattleType = 252;
constexpr uint8_t kTurnGrantType = 198;
// The sub-codes of 252 the referee sends.
constexpr uint8_t kHpSubCode = 8, kMpSubCode = 9, kWalkSubCode = 22, kArtSubCode = 24, kBlowSubCode = 33;
// The client's 209 sub-codes of a turn: an art, a move, a blow.
constexpr char kArtRequest = 7, kMoveRequest = 9, kBlowRequest = 10;
// How far an opponent walks in one turn.
constexpr int32_t kOpponentSteps = 2;

// Counts steps along rows and columns, so a diagonal neighbour is 2 away.
int32_t Distance(const TeamRefereeHero& a, uint16_t row, uint16_t column) {
  return std::abs(a.row - row) + std::abs(a.column - column);
}

// The facing from one cell towards another, by the cells' screen points (rows and columns run at a slant:
// a column to the right is 48 pixels right and 16 down, a row down 48 left and 16 down).
uint8_t FacingFrom(const TeamRefereeHero& from, uint16_t row, uint16_t column) {
  const auto x = [](int32_t r, int32_t c) { return 48 * (c - r); };
  const auto y = [](int32_t r, int32_t c) { return 16 * (r + c); };
  // The target's point is passed before the standing hero's. From row 5, column 5 at (0, 160), the
  // cell in column 6 lies at (48, 176).
  return FacingTowards(x(row, column), y(row, column), x(from.row, from.column), y(from.row, from.column), 0);
}

std::string Body(uint8_t subCode, const std::string& fields) {
  return std::string(1, static_cast<char>(subCode)) + fields;
}

}  // namespace

TeamBattleReferee::TeamBattleReferee(int32_t ownId, uint32_t turnMs) : ownId_(ownId), turnMs_(turnMs) {}

void TeamBattleReferee::AddHero(const TeamRefereeHero& hero) {
  heroes_.push_back(hero);
}

void TeamBattleReferee::AddArt(const TeamRefereeArt& art) {
  arts_.push_back(art);
}

// Slot 1 holds the messages of a win and slot 0 those of a loss; Judge sends them in the order
// they were added.
void TeamBattleReferee::AddVerdict(bool won, uint8_t type, std::string body) {
  verdicts_[won ? 1 : 0].emplace_back(type, std::move(body));
}

const TeamRefereeHero* TeamBattleReferee::Hero(int32_t id) const {
  for (const TeamRefereeHero& hero : heroes_)
    if (hero.id == id) return &hero;
  return nullptr;
}

// Fallen heroes are passed over, so their cells count as free for walking and a blow there hits
// nobody.
TeamRefereeHero* TeamBattleReferee::HeroAt(uint16_t row, uint16_t column) {
  for (TeamRefereeHero& hero : heroes_)
    if (hero.hp > 0 && hero.row == row && hero.column == column) return &hero;
  return nullptr;
}

// Adds the own hero on team 1 if the test gave none. As this can grow the list, callers fetch the
// own hero before they loop over it.
TeamRefereeHero& TeamBattleReferee::Own() {
  for (TeamRefereeHero& hero : heroes_)
    if (hero.id == ownId_) return hero;
  heroes_.push_back({.id = ownId_, .team = 1});
  return heroes_.back();
}

void TeamBattleReferee::Hurt(TeamRefereeHero& target, int32_t damage, Messages& out) {
  // Hit points stop at 0, and the message carries what is left, not the damage: 30 less 50 is sent
  // as 0.
  target.hp = std::max(0, target.hp - damage);
  out.emplace_back(kTeamBattleType, Body(kHpSubCode, Le32(static_cast<uint32_t>(target.id)) +
                                                         Le32(static_cast<uint32_t>(target.hp))));
}

TeamBattleReferee::Messages TeamBattleReferee::Answer(const std::string& message) {
  Messages out;
  // Byte 1 is the sub-code, so a shorter message cannot be read.
  if (decided_ || message.size() < 2) return out;
  TeamRefereeHero& own = Own();
  // The 16-bit field at byte `at` (from 0) of the message.
  const auto word = [&message](int32_t at) { return ByteStringToWordAt(message, at + 1); };
  // Only a request that breaks out of the switch ends the turn. A refused one returns early and
  // leaves the turn and its timer as they were.
  switch (message[1]) {
    case kMoveRequest:
      if (message.size() < 11 || own.hp <= 0) return out;
      own.row = word(6);
      own.column = word(8);
      break;
    case kBlowRequest: {
      if (message.size() < 11 || own.hp <= 0) return out;
      const uint16_t row = word(6), column = word(8);
      // The request names the row first, but the referee's messages carry the column first. The
      // blow is announced even when it hits nobody, and a miss still uses up the turn.
      out.emplace_back(kTeamBattleType,
                       Body(kBlowSubCode, Le32(static_cast<uint32_t>(ownId_)) + Le16(column) + Le16(row) +
                                              Le8(FacingFrom(own, row, column))));
      TeamRefereeHero* target = HeroAt(row, column);
      if (target != nullptr && target->team != own.team) Hurt(*target, own.blow, out);
      break;
    }
    case kArtRequest: {
      if (message.size() < 16 || own.hp <= 0) return out;
      const uint16_t art = word(6), row = word(12), column = word(14);
      const auto known =
          std::find_if(arts_.begin(), arts_.end(), [art](const auto& a) { return a.art == art; });
      // An unknown art or too few magic points costs nothing, so the player may still choose
      // something else in this turn.
      if (known == arts_.end() || own.mp < known->mp) return out;
      own.mp -= known->mp;
      out.emplace_back(kTeamBattleType,
                       Body(kArtSubCode, Le32(static_cast<uint32_t>(ownId_)) + Le16(art) + Le16(own.column) +
                                             Le16(own.row) + Le16(column) + Le16(row)));
      out.emplace_back(kTeamBattleType, Body(kMpSubCode, Le32(static_cast<uint32_t>(ownId_)) +
                                                             Le32(static_cast<uint32_t>(own.mp))));
      // The area is measured from the chosen cell, not from the caster: an area of 1 covers that
      // cell and its four direct neighbours. Heroes of the own team are spared.
      for (TeamRefereeHero& hero : heroes_)
        if (hero.hp > 0 && hero.team != own.team && Distance(hero, row, column) <= known->area)
          Hurt(hero, known->damage, out);
      break;
    }
    default:
      return out;
  }
  EndTurn(out);
  return out;
}

void TeamBattleReferee::Grant(uint64_t nowMs) {
  started_ = true;
  // Answer is given no time, so now_ keeps the latest one known for EndTurn.
  now_ = grantedAt_ = nowMs;
}

TeamBattleReferee::Messages TeamBattleReferee::Tick(uint64_t nowMs) {
  Messages out;
  now_ = nowMs;
  // With a turn of 30000 ms granted at 1000, the first tick at 31000 or later passes the turn. The
  // subtraction is unsigned, so nowMs must not lie before the grant.
  if (started_ && !decided_ && nowMs - grantedAt_ >= turnMs_) EndTurn(out);
  return out;
}

// Each standing opponent either strikes or walks, in list order, so a later one already sees the
// wounds and moves of those before it.
void TeamBattleReferee::OpponentsTurn(Messages& out) {
  const TeamRefereeHero& own = Own();
  for (TeamRefereeHero& opponent : heroes_) {
    if (opponent.hp <= 0 || opponent.team == own.team) continue;
    // The nearest standing hero of the other team.
    TeamRefereeHero* target = nullptr;
    // At equal distance the hero added first stays the target, since only a strictly nearer one
    // replaces it.
    for (TeamRefereeHero& hero : heroes_)
      if (hero.hp > 0 && hero.team != opponent.team &&
          (target == nullptr ||
           Distance(opponent, hero.row, hero.column) < Distance(opponent, target->row, target->column)))
        target = &hero;
    if (target == nullptr) return;
    if (Distance(opponent, target->row, target->column) <= opponent.reach) {
      out.emplace_back(
          kTeamBattleType,
          Body(kBlowSubCode, Le32(static_cast<uint32_t>(opponent.id)) + Le16(target->column) +
                                 Le16(target->row) + Le8(FacingFrom(opponent, target->row, target->column))));
      Hurt(*target, opponent.blow, out);
      continue;
    }
    // Towards the target, a row or a column at a time, onto free cells only.
    const uint16_t fromRow = opponent.row, fromColumn = opponent.column;
    for (int32_t step = 0; step < kOpponentSteps; ++step) {
      if (Distance(opponent, target->row, target->column) <= opponent.reach) break;
      const int32_t dr = target->row - opponent.row, dc = target->column - opponent.column;
      // The longer way is shortened first, and rows win a tie. From (2, 2) towards (5, 4) with a
      // reach of 1, the two steps lead to (3, 2) and (4, 2).
      const bool alongRows = std::abs(dr) >= std::abs(dc);
      const uint16_t row = static_cast<uint16_t>(opponent.row + (alongRows ? (dr > 0 ? 1 : -1) : 0));
      const uint16_t column = static_cast<uint16_t>(opponent.column + (alongRows ? 0 : (dc > 0 ? 1 : -1)));
      // A standing hero in the way ends the walk; no way round is tried.
      if (HeroAt(row, column) != nullptr) break;
      opponent.row = row;
      opponent.column = column;
    }
    // One message covers the whole walk, from the first cell to the last; an opponent that did not
    // move sends none.
    if (opponent.row != fromRow || opponent.column != fromColumn)
      out.emplace_back(kTeamBattleType,
                       Body(kWalkSubCode, Le32(static_cast<uint32_t>(opponent.id)) + Le16(fromColumn) +
                                              Le16(fromRow) + Le16(opponent.column) + Le16(opponent.row)));
  }
}

void TeamBattleReferee::Judge(Messages& out) {
  const TeamRefereeHero& own = Own();
  const bool opponentStands = std::any_of(heroes_.begin(), heroes_.end(), [&own](const TeamRefereeHero& h) {
    return h.team != own.team && h.hp > 0;
  });
  // The battle goes on only while the own hero and at least one opponent stand. If the own hero
  // falls it is lost, even when others of the team still stand.
  if (own.hp > 0 && opponentStands) return;
  // Set once and never cleared here, so the verdict is sent a single time.
  decided_ = true;
  won_ = own.hp > 0;
  const Messages& verdict = verdicts_[won_ ? 1 : 0];
  out.insert(out.end(), verdict.begin(), verdict.end());
}

void TeamBattleReferee::EndTurn(Messages& out) {
  // Judging before the opponents act lets a winning request end the battle at once. The second
  // judgement catches the own hero's fall, and no turn is granted after a verdict.
  Judge(out);
  if (decided_) return;
  OpponentsTurn(out);
  Judge(out);
  if (decided_) return;
  // After a request this is the time of the last tick or grant, so the new turn may be counted
  // from slightly before it began.
  grantedAt_ = now_;
  out.emplace_back(kTurnGrantType, std::string());
}

void AddTeamBattleReferee(ScriptedServer& server, const std::shared_ptr<TeamBattleReferee>& referee) {
  // Byte 0xD1 is 209, the request type whose sub-code Answer reads. The lambdas hold the shared
  // pointer by value, which keeps the referee alive as long as they exist.
  server.ReplyWith(std::string("\xD1", 1),
                   [referee](const std::string& message) { return referee->Answer(message); });
  server.Every(250, [referee] { return referee->Tick(Clock().MonotonicMs()); });
}

void AddTeamBattleFirstTurn(ScriptedServer& server, const std::shared_ptr<TeamBattleReferee>& referee) {
  server.SendMade(kTurnGrantType, [referee] {
    // The clock is read when the message is made, not when it is registered, so waiting before the
    // first turn does not shorten it.
    referee->Grant(Clock().MonotonicMs());
    return std::string();
  });
}
