// The lines of the carry of old saves (carry_lines.h), each worded from
// what the carry met.
#include "savedata/carry_lines.h"

#include <string>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"

namespace savedata {

namespace {

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& paths) {
  // An empty list gives an empty string, so callers that need a subject must pass at least one
  // path.
  std::string said;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (i > 0) said += i + 1 == paths.size() ? " and " : ", ";
    said += kit::Named(paths[i]);
  }
  return said;
}

// "A stays", "A and B stay", "A, B and C stay".
std::string Staying(const std::vector<std::string>& paths) {
  return Listed(paths) + (paths.size() == 1 ? " stays" : " stay");
}

// The line of what the carry met.
std::string CarryLine(const CarrySaid& s) {
  // The player's slot is `save` plus the last component of `gameSlot`, slash included: /g/save2
  // and /p give /p/save2. A `gameSlot` that is not empty must hold a slash, or substr throws on
  // npos.
  const std::string slot = kit::Named(s.gameSlot), save = kit::Named(s.save);
  // The player's slot of the same name; none for what holds no slot's.
  const std::string place = s.gameSlot.empty() ? "" : kit::Named(s.save + s.gameSlot.substr(s.gameSlot.rfind('/')));
  switch (s.met) {
    case CarryMet::Left:
      return Staying(s.staying) + " in the game folder, not copied to " + save + ": " + s.why +
             "; each start tries again while " + place + " is empty";
    case CarryMet::GameUnlisted:
      // With `staying` empty nothing is known to stand in the slot, so only its number is named:
      // what follows the last "/save", 2 for /g/save2. That needs "/save" in `gameSlot`, since
      // npos + 5 wraps to 4.
      return CannotBe(s.other, "listed", s.error) + "; " +
             (s.staying.empty() ? "what may stand beside slot " + s.gameSlot.substr(s.gameSlot.rfind("/save") + 5)
                                : slot) +
             " stays in the game folder, not copied to " + save +
             (s.staying.empty() ? "" : ", as a newer save may stand beside it") + "; each start tries again while " +
             place + " is empty";
    case CarryMet::FirstUnsynced:
      return "the old saves are copied to " + save + ", but not yet synced: " + CannotBe(s.other, "synced", s.error);
    case CarryMet::Unlisted:
      return CannotBe(s.other, "listed", s.error) + "; " + slot + " stays in the game folder, and the next start " +
             "tries again";
    case CarryMet::NotCopied:
      return slot + " cannot be copied to " + save + " now: " + s.why + "; it stays in the game folder, and each " +
             "start tries again while " + place + " is empty";
    // The folder that failed to sync is `save` itself here, while FirstUnsynced takes it from
    // `other`.
    case CarryMet::Unsynced:
      return slot + " is copied to " + save + ", but not yet synced: " + CannotBe(s.save, "synced", s.error);
    // `why` is a kind set into the sentence, such as "a folder", not a whole reason as in
    // NotCopied.
    case CarryMet::NoteNotEmpty:
      return kit::Named(s.other) + " is " + s.why + ", not the empty file a start leaves as its note, " +
             "and the game removes nothing of yours: while it stands, each start copies " + slot + " into an empty " +
             place + "; remove it or give it another name";
    case CarryMet::NoteKept:
      return CannotBe(s.other, "removed", s.error) + ", though " + slot + " is copied to " + save +
             ": each start tries again without a word, and while it stands an empty " + place +
             " is given that copy again; remove it yourself";
    // `why` explains the failed copy and `other` is a finished clause on the failed moves back, so
    // both go in unquoted. `standing` and `staying` each choose their own verb by their count.
    case CarryMet::PartlyMoved:
      return slot + " cannot be copied whole to " + save + " now: " + s.why + "; " + s.other + ", so " +
             Listed(s.standing) + (s.standing.size() == 1 ? " stands" : " stand") + " in " + save + ", and " +
             Staying(s.staying) + " in the game folder, not copied";
    case CarryMet::PartlyHeld:
      return Staying(s.staying) + " in the game folder, not copied to " + save + ", which holds a copy of " +
             Listed(s.held) + " only";
    case CarryMet::Taken:
      return Staying(s.staying) + " in the game folder: " + place + " holds a save now, which no copy replaces";
    case CarryMet::StagedStays:
      return s.why + "; the next start tries again";
    // Leaves the switch for the return below it, which only this kind reaches. With no default
    // label, a compiler can warn when a new kind has no line.
    case CarryMet::Stays: break;
  }
  return CannotBe(s.other, "removed", s.error) + "; the next start tries again";
}

}  // namespace

void ReportCarry(const CarrySaid& said) { ReportLine(CarryLine(said)); }

}  // namespace savedata
