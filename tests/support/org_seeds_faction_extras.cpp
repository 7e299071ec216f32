// Seeds of the server messages of feature points, notes, the feature guide, contest sign-up result:
// the faction founding (191/1), the feature values (191/20), the notes (191/27, one length byte past its
// field) and the contest account and password (169/1), whole, cut short by one byte and as the sub-code
// alone; the refused sign-up (169/2).
#include "support/faction_extra_fixtures.h"
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> FactionExtraSeeds() {
  const TFamilyBody founded = TFamilyBody(1).Long(7001).Word(40).Byte(13).Text("school");
  const TFamilyBody features = TFamilyBody(20).Byte(3).Word(5).Word(0xFFFE).Word(300).Zeros(14);
  std::vector<std::string> records = {FactionNoteRecordBytes("Rules", "keep the peace"),
                                      FactionNoteRecordBytes("", "blank title"),
                                      FactionNoteRecordBytes("Long", std::string(100, 'x'), 250)};
  records.resize(15, FactionNoteRecordBytes("", ""));
  const TFamilyBody notes = TFamilyBody(27).Raw(FactionNotesBody(records).substr(1));
  const TFamilyBody signUp = TFamilyBody(1).Fixed("account001", 10).Fixed("secret0001", 10);
  return {
      OneMessageSeed("extras_faction_founded", 191, founded.Bytes()),
      OneMessageSeed("extras_faction_founded_short", 191, founded.Cut(1)),
      OneMessageSeed("extras_faction_founded_subcode", 191, founded.Empty()),
      OneMessageSeed("extras_faction_features", 191, features.Bytes()),
      OneMessageSeed("extras_faction_features_short", 191, features.Cut(1)),
      OneMessageSeed("extras_faction_features_subcode", 191, features.Empty()),
      OneMessageSeed("extras_faction_notes", 191, notes.Bytes()),
      OneMessageSeed("extras_faction_notes_short", 191, notes.Cut(1)),
      OneMessageSeed("extras_faction_notes_subcode", 191, notes.Empty()),
      OneMessageSeed("extras_contest_sign_up", 169, signUp.Bytes()),
      OneMessageSeed("extras_contest_sign_up_short", 169, signUp.Cut(1)),
      OneMessageSeed("extras_contest_sign_up_subcode", 169, signUp.Empty()),
      OneMessageSeed("extras_contest_sign_up_refused", 169, TFamilyBody(2).Bytes()),
  };
}
