#include <gtest/gtest.h>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

TEST(VerbOpen, OfficeAndLaboratoryDoors) {
  RunCases(VerbOpen, {
                         {"open door", 22, "", "NOOPEN1@22"},
                         {"open north door", 22, "", "NOUNLOCK2@22"},
                         {"open west door", 22, "", "NOOPEN3@22"},
                         {"open east door", 22, "", "NOOPEN4@22"},
                         {"open east door", 22, "s4=1", "OPEN1@22", "s4=2"},
                         {"open east door", 22, "s4=2", "NOOPEN3@22"},
                         {"open door", 18, "", "NOOPEN1@22"},
                         {"open south door", 18, "", "NOUNLOCK2@22"},
                         {"open east door", 18, "", "NOOPEN3@22"},
                         {"open lab door", 18, "", "NOPT1@18"},  // the squid is still in the way
                         {"open lab door", 18, "s8=1", "NOOPEN4@22"},
                         {"open lab door", 18, "s8=1 s19=1", "OPEN1@18", "s19=2"},
                         {"open west door", 18, "s8=1 s19=2", "NOOPEN3@22"},
                         {"open the window", 22, "", ""},
                     });
}

TEST(VerbOpen, EntranceDoorsFollowTheirWords) {
  RunCases(VerbOpen, {
                         {"open door", 21, "", "NOOPEN1@22"},
                         {"open office door", 21, "", "NOOPEN3@21"},
                         // Opening, the exit words win over "office".
                         {"open office exit door", 21, "s42=1", "OPENDOOR@21", "s42=2"},
                         {"open exit", 21, "", "NOOPEN2@21"},
                         {"open entrance", 21, "s42=2", "NOOPEN1@21"},
                         {"open south door", 21, "", "NOOPEN4@21"},
                         {"open chair", 21, "", ""},
                     });
}

TEST(VerbOpen, CellDoorsAndContainers) {
  RunCases(VerbOpen, {
                         {"open cabinet", 1, "", "OPEN1@1", "s36=1"},
                         {"open cabinet", 1, "s36=1", "NOOPEN1@1"},
                         {"open trunk", 8, "", "LOOKCAR4@8"},
                         {"open trunk", 8, "s34=1", "LOOKTRUNK1@8", "o23=8"},
                         {"open trunk", 8, "s34=1 o23=0", "LOOKTRUNK2@8"},
                         {"open cell door", 8, "", "NOOPEN1@22"},
                         {"open south cell", 8, "", "NOUNLOCK2@22"},
                         {"open north cell", 8, "s31=1", "OPEN2@8"},  // already open, bugs or not
                         {"open north cell", 8, "", "OPEN3@8", "s31=0"},
                         {"open northwest cell", 8, "s34=1", "OPEN1@8", "s30=1 s31=0 s32=0"},
                         {"open northeast cell", 8, "s34=1", "OPEN1@8", "s32=1 s30=0"},
                         {"open car door", 8, "s34=1", ""},
                         {"open cell door", 28, "", "NOOPEN1@22"},
                         {"open north door", 28, "", "NOUNLOCK2@22"},
                         {"open south door", 28, "s6=2", "NOOPEN3@22"},
                         {"open east door", 28, "s9=1", "NOOPEN3@22"},
                         {"open southwest door", 28, "", "NOOPEN1@28"},
                         {"open southwest door", 28, "s5=1", "OPEN1@28", "s5=2"},
                         {"open south door", 28, "s6=1", "OPEN1@28", "s6=2"},
                         {"open southeast door", 28, "s7=1", "OPEN1@28", "s7=2"},
                         {"open east door", 28, "", "OPEN1@28", "s9=1"},
                         {"open door", 13, "", "NOOPEN2@13"},
                         {"open conference room", 13, "s23=1", "OPENDOOR@13", "s23=2"},
                         {"open door", 13, "s23=2", "NOOPEN1@13"},
                         {"open car", 16, "", "ENTERCAR1@16"},
                         {"open door", 24, "", "NOOPEN1@24"},
                         {"open door", 24, "s27=1", "NOOPEN2@24"},
                     });
}

TEST(VerbOpen, UmbrellaIsSafeOnlyOutsideOrBeforeTheGoats) {
  RunCases(VerbOpen, {
                         {"open umbrella", 14, "o23=0", "UMBRELLA1@0 UMBRELLA2@0", "s38=0", true},
                         {"open umbrella", 16, "o23=0", "UMBRELLA3@0", "s38=1"},
                         {"open umbrella", 26, "o23=0", "UMBRELLA3@0", "s38=1"},
                         {"open umbrella", 26, "o23=0 s37=1", "UMBRELLA1@0 UMBRELLA2@0", "s38=0", true},
                         {"open umbrella", 16, "o23=0 s38=1", "UMBRELLA4@0"},
                         {"open umbrella", 16, "o23=16", ""},
                         // A door of the room answers before the umbrella is looked at.
                         {"open door with umbrella", 22, "o23=0", "NOOPEN1@22"},
                     });
}

TEST(VerbClose, OnlyTheUmbrellaCloses) {
  RunCases(VerbClose, {
                          {"close umbrella", 16, "o23=0 s38=1", "CLOSEUM2@0", "s38=0"},
                          {"close umbrella", 16, "o23=0", "CLOSEUM1@0"},
                          {"close umbrella", 16, "o23=16 s38=1", ""},
                          {"close door", 22, "s4=2", ""},
                      });
}

TEST(VerbUnlock, KeysOpenTheirOwnDoors) {
  RunCases(VerbUnlock, {
                           {"unlock door", 22, "o4=0", "NOUNLOCK1@22"},
                           {"unlock north door", 22, "o4=0", "NOUNLOCK2@22"},
                           {"unlock west door", 22, "o4=0", "NOUNLOCK3@22"},
                           {"unlock east door", 22, "", "NOUNLOCK4@22"},
                           {"unlock east door", 22, "o4=0", "UNLOCK1@22", "s4=1"},
                           {"unlock east door", 22, "o4=0 s4=1", "NOUNLOCK5@22"},
                           {"unlock lab door", 18, "o4=0", "NOPT1@18"},
                           {"unlock lab door", 18, "o4=0 s8=1", "UNLOCK1@18", "s19=1"},
                           {"unlock lab door", 18, "s8=1", "NOUNLOCK4@22"},
                           {"unlock lab door", 18, "o4=0 s8=1 s19=1", "NOUNLOCK1@18"},
                           {"unlock east door", 18, "o4=0 s8=1", "NOUNLOCK3@22"},
                           {"unlock door", 18, "o4=0", "NOUNLOCK1@22"},
                           {"unlock door", 13, "o18=0", "UNLOCK@13", "s23=1"},
                           {"unlock conference room", 13, "", "NOUNLOCK2@13"},
                           {"unlock door", 13, "o18=0 s23=1", "NOUNLOCK1@13"},
                           {"unlock exit", 21, "o25=0", "UNLOCK@21", "s42=1"},
                           {"unlock exit", 21, "", "NOUNLOCK2@21"},
                           {"unlock exit", 21, "o25=0 s42=1", "NOUNLOCK1@21"},
                           // Unlocking, "office" wins over the exit words.
                           {"unlock office exit door", 21, "o25=0", "NOUNLOCK3@21", "s42=0"},
                           {"unlock door", 21, "o25=0", "NOUNLOCK1@22"},
                           {"unlock west door", 21, "o25=0", "NOUNLOCK2@22"},
                           {"unlock chair", 21, "o25=0", ""},
                       });
}

TEST(VerbMove, StatueGivesWayAfterTheShockChair) {
  RunCases(VerbMove, {
                         {"move statue", 13, "", "OPENWALL2@13", "s24=0"},
                         {"push statue", 13, "s29=1", "OPENWALL1@13", "s24=1"},
                         {"move statue", 13, "s29=1 s24=1", ""},
                         {"move statue", 12, "s29=1", ""},
                     });
}

}  // namespace
}  // namespace qv::test
