#include "composite/placed_openings.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "composite/opening_slit_texts.h"
#include "composite/outline_geometry.h"
#include "openings/cell_numbers.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace text = platform::text;

namespace {

constexpr std::size_t kMaxPlacedPerFloor = 10001;
constexpr float kPlaceholderSize = 10000.0f;
constexpr float kWholeWall = 8888.0f;

// Byte position where the last `n` characters begin.
std::size_t TailStart(std::string_view s, std::size_t n) {
  if (n == 0) return s.size();
  std::vector<std::size_t> starts;
  for (std::size_t p = 0; p < s.size(); p += text::CharLength(s, p)) starts.push_back(p);
  return n >= starts.size() ? 0 : starts[starts.size() - n];
}

std::size_t DroppedChars(const TFixAllRec& fix) {
  return fix.PosCode > 99 ? static_cast<std::size_t>(fix.PosCode / 100) : 0;
}

bool HasLetter(std::string_view part, char upper, char lower) {
  return text::FindChar(part, upper) != std::string_view::npos || text::FindChar(part, lower) != std::string_view::npos;
}

std::string SizeText(float v) {
  // Three decimals cut to 6 bytes: the cut drops decimals only for sizes up
  // to 99.999 m, and the placeholder 10000 m becomes "10000.".
  const std::string t = text::CutBytes(Num_Str3(v), 6);
  return t == "0.000" ? std::string("0") : t;
}

float PartValue(std::string_view part) {
  if (HasLetter(part, 'W', 'w') || HasLetter(part, 'H', 'h')) return kWholeWall;
  std::optional<double> v = ParseDecimalNumber(part);
  return v ? static_cast<float>(*v) : 0.0f;
}

TFixSizeRec NewSize(const std::string& name, const std::string& a, const std::string& b) {
  TFixSizeRec r{};
  r.ShapeCode = 1;
  // A size's name keeps 6 bytes: the names made here ("Fx" and a number) and
  // the opening types' fit; a placed name of 7 to 12 bytes the list lacks
  // keeps its first 6 here (the placed opening keeps its whole name), and
  // its opening is asked about again next time.
  r.SizeName.AssignCut(name);
  r.ListName.AssignCut(name);
  r.ShapeText = "1";
  r.SizeA = a;
  r.SizeB = b;
  r.SizeC.clear();
  r.SizeD.clear();
  r.SizeE.clear();
  return r;
}

// The placed opening takes `sizeName`, keeping the characters its position
// code drops so that later look-ups find the size again.
void Rename(TFixAllRec& fix, const std::string& sizeName) {
  const std::string_view old = fix.Name.view();
  const std::string tail(old.substr(TailStart(old, DroppedChars(fix))));
  // A size's name (6 bytes) with the wall girder's name the code drops (a
  // list name, 6 bytes): it fits the 12 the opening keeps.
  fix.Name = sizeName + (DroppedChars(fix) ? tail : std::string());
}

std::int32_t FindBySizes(const TComplexModel& m, const TFreeSizeTexts& t) {
  const auto& sizes = m.Data.FixSizeList;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const TFixSizeRec& r = sizes[i];
    if (r.ShapeText.view() == "1" && r.SizeA.view() == t.Width && r.SizeB.view() == t.Height) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

}  // namespace

std::string PlacedSizeName(const TFixAllRec& fix) {
  const std::string_view name = fix.Name.view();
  const std::size_t drop = DroppedChars(fix);
  return std::string(drop ? name.substr(0, TailStart(name, drop)) : name);
}

TFreeSizeTexts FreeSizeTexts(std::string_view name) {
  const std::size_t star = text::FindChar(name, '*');
  std::string_view left = name.substr(0, star);
  std::string_view right = star == std::string_view::npos ? std::string_view{} : name.substr(star + 1);
  // The width comes first: "H*1.2" and "1.2*W" are turned round.
  if (HasLetter(left, 'H', 'h') || HasLetter(right, 'W', 'w')) std::swap(left, right);
  return TFreeSizeTexts{SizeText(PartValue(left)), SizeText(PartValue(right))};
}

void CheckPlacedOpenings(TComplexModel& m) {
  for (std::int32_t f = 1; f <= m.FloorCount && static_cast<std::size_t>(f) < m.Data.FloorFixes.size(); ++f) {
    auto& fixes = m.Data.FloorFixes[static_cast<std::size_t>(f)];
    std::size_t examined = 0, nameless = 0;
    for (std::size_t i = 0; i < fixes.size() && examined < kMaxPlacedPerFloor; ++examined) {
      const std::string name = PlacedSizeName(fixes[i]);
      if (FindFixSize(m, name) != kNoFixSize) {
        ++i;
        continue;
      }
      if (text::FindChar(name, '*') == std::string::npos) {
        if (name.empty()) {
          fixes.erase(fixes.begin() + static_cast<std::ptrdiff_t>(i));
          ++nameless;
          continue;
        }
        if (m.Ask("建具ﾘｽﾄに登録されていない" + name + "が配置されています。抹消していいですか？\r\n\r\n" +
                  "抹消しない場合、建具開口で登録してから、再度、複合部材の作業をはじめてください。")) {
          fixes.erase(fixes.begin() + static_cast<std::ptrdiff_t>(i));
          continue;
        }
        const std::string size = SizeText(kPlaceholderSize);
        const TFixSizeRec placeholder = NewSize(name, size, size);
        // A name longer than a size's 6 bytes is never found by its
        // placeholder, so it is asked about at every opening: the sizes
        // (which are saved) keep one placeholder of that name, not one more
        // each time.
        if (FindFixSize(m, placeholder.SizeName.view()) == kNoFixSize) m.Data.FixSizeList.push_back(placeholder);
        ++i;
        continue;
      }
      const TFreeSizeTexts sizes = FreeSizeTexts(name);
      std::int32_t k = FindBySizes(m, sizes);
      if (k < 0) {
        const std::string fx = "Fx" + std::to_string(m.Data.FixSizeList.size());
        m.Data.FixSizeList.push_back(NewSize(fx, sizes.Width, sizes.Height));
        k = static_cast<std::int32_t>(m.Data.FixSizeList.size()) - 1;
      }
      const std::string planName = fixes[i].Name.str();
      Rename(fixes[i], m.Data.FixSizeList[static_cast<std::size_t>(k)].SizeName.str());
      m.Data.PlanSizeTexts.push_back({f, fixes[i], planName});
      ++i;
    }
    // An opening without a name has no size to be placed by: it goes, and
    // the user is told how many went.
    if (nameless > 0) {
      const std::string floor = f <= kMaxFloors ? FloorNames[f].str() : std::string();
      m.Tell(floor + "：名称の無い開口 " + std::to_string(nameless) + " 箇所を削除しました。");
    }
  }
  BuildFixSizeOutlines(m);
}

}  // namespace vorn
