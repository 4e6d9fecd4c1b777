// Floor 7's maze of warp tiles: each sends the party to its own cell of the
// floor under the white fade, on every visit.
#include "events/floor07/events.h"
#include "events/floor07/warps.h"
#include "events/templates.h"

using namespace script;

namespace floor7 {

// The landing of tile n (709-759) at kWarps[n - kFirstWarp].
const WarpLanding kWarps[kWarpCount] = {
    {40, 26},  // 709
    {6, 0},  // 710
    {8, 25},  // 711
    {4, 2},  // 712
    {23, 45},  // 713
    {29, 19},  // 714
    {14, 8},  // 715
    {8, 7},  // 716
    {49, 0},  // 717
    {2, 15},  // 718
    {13, 15},  // 719
    {29, 42},  // 720
    {40, 10},  // 721
    {18, 10},  // 722
    {34, 23},  // 723
    {16, 13},  // 724
    {40, 24},  // 725
    {12, 21},  // 726
    {17, 45},  // 727
    {19, 33},  // 728
    {44, 29},  // 729
    {14, 25},  // 730
    {36, 21},  // 731
    {13, 38},  // 732
    {24, 16},  // 733
    {24, 16},  // 734
    {34, 8},  // 735
    {40, 0},  // 736
    {13, 15},  // 737
    {20, 48},  // 738
    {35, 15},  // 739
    {35, 15},  // 740
    {29, 33},  // 741
    {35, 15},  // 742
    {40, 33},  // 743
    {41, 4},  // 744
    {43, 8},  // 745
    {32, 13},  // 746
    {19, 19},  // 747
    {13, 15},  // 748
    {13, 15},  // 749
    {13, 15},  // 750
    {13, 15},  // 751
    {13, 15},  // 752
    {13, 15},  // 753
    {13, 15},  // 754
    {13, 15},  // 755
    {13, 15},  // 756
    {13, 15},  // 757
    {13, 15},  // 758
    {13, 15},  // 759
};

}  // namespace floor7

namespace floor07_warp_tiles {

// Shared frame function of the warp events below. It finds the landing from the event number and
// passes the template's result straight back as the result of Run. It sets no event state itself.
int Warp(CEvent& e, int eventNo) {
  // The index is the distance from the first warp event: 709 gives 0 and 759 gives 50. There is no
  // range check, so a number outside 709 to 759 would read beyond the table. Entries must stay in
  // event order without gaps, since removing one from the middle would shift each later tile to
  // its neighbour's landing.
  const floor7::WarpLanding& to = floor7::kWarps[eventNo - floor7::kFirstWarp];
  // The 7 is the floor of the landing. It is fixed here because these tiles never leave the floor,
  // and so the table stores only x and y.
  return RunTeleportTile(e, {7, to.x, to.y});
}

}  // namespace floor07_warp_tiles

// The classes from here down differ only in their number. Each constructor does the shared loading
// for a move script, and each Run passes its own event number as a literal.
CEvent709::CEvent709(CEventList* list) { LoadMoveScript(*this, list); }
// The literal must match the class, since Warp has no other way to know which tile was stepped on.
// Here 709 selects entry 0, the cell (40, 26).
int CEvent709::Run() { return floor07_warp_tiles::Warp(*this, 709); }

CEvent710::CEvent710(CEventList* list) { LoadMoveScript(*this, list); }
// Entry 1 is (6, 0). Zero is an ordinary coordinate here, not a mark for a missing landing; 717
// and 736 also land on y 0.
int CEvent710::Run() { return floor07_warp_tiles::Warp(*this, 710); }

CEvent711::CEvent711(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent711::Run() { return floor07_warp_tiles::Warp(*this, 711); }

CEvent712::CEvent712(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent712::Run() { return floor07_warp_tiles::Warp(*this, 712); }

CEvent713::CEvent713(CEventList* list) { LoadMoveScript(*this, list); }
// 713 - 709 = 4, which selects (23, 45). The pair is x first, then y.
int CEvent713::Run() { return floor07_warp_tiles::Warp(*this, 713); }

CEvent714::CEvent714(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent714::Run() { return floor07_warp_tiles::Warp(*this, 714); }

CEvent715::CEvent715(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent715::Run() { return floor07_warp_tiles::Warp(*this, 715); }

CEvent716::CEvent716(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent716::Run() { return floor07_warp_tiles::Warp(*this, 716); }

CEvent717::CEvent717(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent717::Run() { return floor07_warp_tiles::Warp(*this, 717); }

CEvent718::CEvent718(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent718::Run() { return floor07_warp_tiles::Warp(*this, 718); }

CEvent719::CEvent719(CEventList* list) { LoadMoveScript(*this, list); }
// Entry 10 is (13, 15), the most common landing: 737 and 748 to 759 lead there too, fourteen tiles
// in all.
int CEvent719::Run() { return floor07_warp_tiles::Warp(*this, 719); }

CEvent720::CEvent720(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent720::Run() { return floor07_warp_tiles::Warp(*this, 720); }

CEvent721::CEvent721(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent721::Run() { return floor07_warp_tiles::Warp(*this, 721); }

CEvent722::CEvent722(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent722::Run() { return floor07_warp_tiles::Warp(*this, 722); }

CEvent723::CEvent723(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent723::Run() { return floor07_warp_tiles::Warp(*this, 723); }

CEvent724::CEvent724(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent724::Run() { return floor07_warp_tiles::Warp(*this, 724); }

CEvent725::CEvent725(CEventList* list) { LoadMoveScript(*this, list); }
// 725 - 709 = 16, which selects (40, 24). This is close to the landing of 709 but not the same
// cell.
int CEvent725::Run() { return floor07_warp_tiles::Warp(*this, 725); }

CEvent726::CEvent726(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent726::Run() { return floor07_warp_tiles::Warp(*this, 726); }

CEvent727::CEvent727(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent727::Run() { return floor07_warp_tiles::Warp(*this, 727); }

CEvent728::CEvent728(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent728::Run() { return floor07_warp_tiles::Warp(*this, 728); }

CEvent729::CEvent729(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent729::Run() { return floor07_warp_tiles::Warp(*this, 729); }

CEvent730::CEvent730(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent730::Run() { return floor07_warp_tiles::Warp(*this, 730); }

CEvent731::CEvent731(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent731::Run() { return floor07_warp_tiles::Warp(*this, 731); }

CEvent732::CEvent732(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent732::Run() { return floor07_warp_tiles::Warp(*this, 732); }

CEvent733::CEvent733(CEventList* list) { LoadMoveScript(*this, list); }
// 733 and 734 both land on (24, 16) but read separate entries, 24 and 25, so one can be moved
// without the other.
int CEvent733::Run() { return floor07_warp_tiles::Warp(*this, 733); }

CEvent734::CEvent734(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent734::Run() { return floor07_warp_tiles::Warp(*this, 734); }

CEvent735::CEvent735(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent735::Run() { return floor07_warp_tiles::Warp(*this, 735); }

CEvent736::CEvent736(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent736::Run() { return floor07_warp_tiles::Warp(*this, 736); }

CEvent737::CEvent737(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent737::Run() { return floor07_warp_tiles::Warp(*this, 737); }

CEvent738::CEvent738(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent738::Run() { return floor07_warp_tiles::Warp(*this, 738); }

CEvent739::CEvent739(CEventList* list) { LoadMoveScript(*this, list); }
// Entry 30 is (35, 15), shared with 740 and 742. Tile 741 lies between them in number but goes to
// (29, 33), so the group is not a continuous run.
int CEvent739::Run() { return floor07_warp_tiles::Warp(*this, 739); }

CEvent740::CEvent740(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent740::Run() { return floor07_warp_tiles::Warp(*this, 740); }

CEvent741::CEvent741(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent741::Run() { return floor07_warp_tiles::Warp(*this, 741); }

CEvent742::CEvent742(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent742::Run() { return floor07_warp_tiles::Warp(*this, 742); }

CEvent743::CEvent743(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent743::Run() { return floor07_warp_tiles::Warp(*this, 743); }

CEvent744::CEvent744(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent744::Run() { return floor07_warp_tiles::Warp(*this, 744); }

CEvent745::CEvent745(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent745::Run() { return floor07_warp_tiles::Warp(*this, 745); }

CEvent746::CEvent746(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent746::Run() { return floor07_warp_tiles::Warp(*this, 746); }

CEvent747::CEvent747(CEventList* list) { LoadMoveScript(*this, list); }
// 747 - 709 = 38, which selects (19, 19), the last landing before the run of equal entries that
// starts at 748.
int CEvent747::Run() { return floor07_warp_tiles::Warp(*this, 747); }

CEvent748::CEvent748(CEventList* list) { LoadMoveScript(*this, list); }
// From here to 759 the twelve entries 39 to 50 all hold (13, 15). They remain separate entries
// because the lookup needs one for each event number.
int CEvent748::Run() { return floor07_warp_tiles::Warp(*this, 748); }

CEvent749::CEvent749(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent749::Run() { return floor07_warp_tiles::Warp(*this, 749); }

CEvent750::CEvent750(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent750::Run() { return floor07_warp_tiles::Warp(*this, 750); }

CEvent751::CEvent751(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent751::Run() { return floor07_warp_tiles::Warp(*this, 751); }

CEvent752::CEvent752(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent752::Run() { return floor07_warp_tiles::Warp(*this, 752); }

CEvent753::CEvent753(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent753::Run() { return floor07_warp_tiles::Warp(*this, 753); }

CEvent754::CEvent754(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent754::Run() { return floor07_warp_tiles::Warp(*this, 754); }

CEvent755::CEvent755(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent755::Run() { return floor07_warp_tiles::Warp(*this, 755); }

CEvent756::CEvent756(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent756::Run() { return floor07_warp_tiles::Warp(*this, 756); }

CEvent757::CEvent757(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent757::Run() { return floor07_warp_tiles::Warp(*this, 757); }

CEvent758::CEvent758(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent758::Run() { return floor07_warp_tiles::Warp(*this, 758); }

CEvent759::CEvent759(CEventList* list) { LoadMoveScript(*this, list); }
// 759 - 709 = 50, the last entry of the table. The next number, 760, already belongs to a dialogue
// event, so the range cannot simply be extended upwards.
int CEvent759::Run() { return floor07_warp_tiles::Warp(*this, 759); }
