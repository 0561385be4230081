#include "getdata/required_messages.h"

#include <string_view>
#include <utility>

#include "getdata/getdata.h"
#include "world/world.h"

namespace qv {

namespace {

void Add(std::vector<MessageRef>& list, int section, std::string_view key) {
  list.push_back({section, std::string(key)});
}

// KEYfirst to KEYlast: "NODIR", 1, 3 gives NODIR1, NODIR2, NODIR3.
void AddNumbered(std::vector<MessageRef>& list, int section, std::string_view key, int first, int last) {
  for (int n = first; n <= last; ++n) Add(list, section, std::string(key) + std::to_string(n));
}

}  // namespace

std::vector<MessageRef> RequiredMessages() {
  std::vector<MessageRef> list;

  // Shared texts: the introduction, the text-mode title, the tunes, hints, direction refusals
  // and the responses every room shares.
  Add(list, section::kShared, "DESCRIPTION");
  AddNumbered(list, section::kShared, "ANSITITLE", 1, 8);
  AddNumbered(list, section::kShared, "MUSIC", 1, 3);
  AddNumbered(list, section::kShared, "HINT", 1, 3);
  Add(list, section::kShared, "NOSCORE");
  AddNumbered(list, section::kShared, "NODIR", 1, 3);
  AddNumbered(list, section::kShared, "DRINKWATER", 0, 4);
  for (std::string_view key : {"EATSOUP", "EATSALT", "EATPOTATO", "NOEATPILL"})
    Add(list, section::kShared, key);
  AddNumbered(list, section::kShared, "POURCUP", 1, 4);
  for (std::string_view key : {"WASTESALT", "FIXGOG", "NOFIXGOG"}) Add(list, section::kShared, key);
  AddNumbered(list, section::kShared, "NOMIX", 1, 3);
  AddNumbered(list, section::kShared, "CLOSEUM", 1, 2);
  AddNumbered(list, section::kShared, "WEARGOG", 1, 3);
  AddNumbered(list, section::kShared, "WEARTRAY", 1, 2);
  Add(list, section::kShared, "NOINJECT");
  Add(list, section::kShared, "UNPLUG0");

  // Every room's description.
  for (int room = 1; room <= kRoomCount; ++room) Add(list, room, "DESCRIPTION");

  // Room texts that are fetched from elsewhere too.
  AddNumbered(list, section::kDoorRefusals, "NOUNLOCK", 1, 4);
  AddNumbered(list, section::kDoorRefusals, "NOOPEN", 1, 4);
  Add(list, room::kBathroom, "GETWATER2");

  // Taking things: the laboratory's glob of butter, the bathroom tap and the hot tub.
  AddNumbered(list, room::kLaboratory, "GETGLOB", 1, 4);
  AddNumbered(list, room::kBathroom, "GETWATER", 1, 4);
  AddNumbered(list, room::kHotTub, "GETWATER", 1, 2);

  // The synthesizer tables: registers per channel, values per octave and note.
  AddNumbered(list, section::kMusic, "C", 0, 8);
  for (int octave = 1; octave <= 3; ++octave)
    AddNumbered(list, section::kMusic, "O" + std::to_string(octave) + "S", 1, 12);

  // Stock refusals.
  for (std::string_view key :
       {"NOGET1",  "NOGET2",  "NODROP",   "NODROPX1", "NODROPX2", "NOLOOK",    "NOENTER",
        "NOEAT1",  "NOEAT2",  "NOWEAR1",  "NOWEAR2",  "NOPOUR",   "NOUNLOCK1", "NOUNLOCK2",
        "NOOPEN1", "NOOPEN2", "NOTHROW1", "NOTHROW2", "AUTHOR",   "NOAUTHOR",  "NOTHELD"})
    Add(list, section::kRefusals, key);

  // Notes and miscellany.
  AddNumbered(list, section::kNotes, "NT", 1, 9);
  AddNumbered(list, section::kNotes, "ITEM", 1, 25);
  for (std::string_view key : {"NOTALK", "NOHYPNO1", "SITDOWN", "SMOKECIGS", "STUDYBOOK"})
    Add(list, section::kNotes, key);

  // The ending text.
  AddNumbered(list, section::kEnding, "LINE", 1, 16);

  // The reply to AGAIN when there is nothing to repeat.
  Add(list, section::kGlobalRules, "NOAGAIN");

  return list;
}

}  // namespace qv
