#pragma once
// The long formula texts of a member (CurSubRec: text 1 concrete, text 2
// formwork) as the level-1 detail pages write them out: the calculation puts
// one-letter markers between their parts (footing A B, girder A..D or A..G,
// wall A #B #C #D #E and <基礎壁分>), a wall's openings are "name?formula"
// pieces joined by "%", and a lower-case "c" breaks a part over a row and a
// half row. Render kinds: 1 footing, 4 girder, 7 wall.

#include <string>
#include <vector>

namespace vorn {

struct TLongParts {
  std::string Main;
  std::vector<std::string> Parts;  // p1..p4 (concrete) or p1..p7 (formwork); walls: p1, "", p3, p4
  std::string Openings;            // walls: the "%"-joined opening pieces
  std::string Extra;               // walls: the foundation-wall text (concrete), the reveal text (formwork)
};

struct TOpeningPiece {
  std::string Name;
  std::string Formula;
};

// "*" becomes "x".
std::string FormulaPrintText(const std::string& text);
// The font size FormulaPrintText sets for the text: 9 under 24 bytes, 8 up to 30, else 7.
int FormulaPrintSize(const std::string& printed);

bool HasLongConcrete(const std::string& text1, int renderKind);
bool HasLongFormwork(const std::string& text2, int renderKind);

// With useLong false `text` is the line's quantity + "?" + formula and only
// Main is set (what follows the first "?", at most 100 bytes).
TLongParts SplitLongConcrete(bool useLong, const std::string& text, int renderKind);
TLongParts SplitLongFormwork(bool useLong, const std::string& text, int renderKind);

// The pieces of a wall's openings; a piece without "?" keeps the name of the
// piece before it and is its own formula.
std::vector<TOpeningPiece> OpeningPieces(const std::string& openings);

// The texts whose quantities the line shows, in order (empty ones make no row).
std::vector<std::string> QuantityEntries(const TLongParts& parts, int renderKind, bool formwork);

// Every "c" removed.
std::string WithoutBreaks(std::string text);

// Formula_EvalNested, 0 for a text the evaluator cannot read.
double EvalOrZero(const std::string& text);

}  // namespace vorn
