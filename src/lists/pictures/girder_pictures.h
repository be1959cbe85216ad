#pragma once
// The girder page's three sections side by side: the outer end (pbPic1),
// the centre (pbPic2) and the inner end (pbPic3), at one common scale, each
// with the girder outline against S.L., the stirrup outline, the main bars,
// the web bars with their ties, the auxiliary stirrup legs and, under a
// foundation girder on floor 1, its strip footing.

#include <cstdint>
#include <string>

#include "lists/member_lists.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// One position's values (metres; the zero sizes replaced by 0.1).
struct TGirderPicPosition {
  float Width = 0, Depth = 0, StpWidth = 0, StpHeight = 0;
  TLstBarRow TopBar{}, BottomBar{}, SubStpBar{}, StpBar{};
};

// The picture values of the last girder set up.
struct TGirderPic {
  bool Set = false;             // a girder has been set up since the start
  TGirderPicPosition Pos[3];    // A outer end, B centre, C inner end
  float Top = 0;                // 梁天: the girder top above S.L., as stored
  TLstBarRow WebBar{};          // 腹筋
  bool Footing = false;         // a strip footing was found
  float FootWidth = 0, FootH1 = 0, FootH2 = 0;
  bool Refused = false;         // a size the list editor never accepts
};

// The strip footing of that name in the project's saved footing list
// (FootingLstNew2.vrn with its count from SecNumLstNew2.vrn in `workDir`),
// read into a list of its own: the editor's lists and counts stay as they
// are. The last footing of the name wins; a name matches byte for byte and
// in length. False when there is none or the files cannot be read.
bool FindSavedStripFooting(const std::string& workDir, const std::string& name, TFootingLstRec& found);

// From the girder working record; on floor 1 with the strip footing under it.
TGirderPic GirderPic_Setup(const TMemberLists& m);
// Position 0 (A), 1 (B) or 2 (C). Nothing before the first set-up.
void GirderPic_Paint(const TGirderPic& v, int position, platform::gfx::TCanvas& c, int width, int height,
                     platform::gfx::TColor background);

}  // namespace vorn
