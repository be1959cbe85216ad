// The fixed texts of the specification window: page legends, the page
// explanations, the coefficient help and the storage help.
#include <string>

#include "spec/shiyo_page_view.h"

namespace vorn {

// The help tells users that A, B, C, D, G, H, L and W cannot be symbols on their own, while A1 or
// L1 can. N0 to N9 count places instead of length, and N0+35d does both. Only the first two lines
// end in a line break; the remaining pieces join into one paragraph.
const char* const kShiyoCoefficientHelp =
    "横軸に記号(L1,L2など）縦軸に鉄筋種類(SD295,SD345など)\r\n"
    "A,B,C,D,G,H,L,Wを単独で記号として入力できません(A1,L1,L2,W1..はＯＫ）\r\n"
    "N0～N9; 定着や余長をとる代わりに、箇所数（本数）で計上することができます。定着と余長の入力欄で使用できます。"
    "N0～N9に名称を登録しておくと、その名称で集計表を作成することができます。"
    "入力はN0～N9の記号を単独でも使用できますし,N0+35d も可能、この場合35dの定着(余長)をとり、"
    "なおかつ箇所数の計上もできます。";

// Explains the shared and the project copy. The closing advice to save first matters because
// LoadShiyoCopy replaces the tables in memory.
const char* const kShiyoStorageHelp =
    "共有仕様・・・Vornプログラムと同じフォルダーに保存される仕様\r\n"
    "　　　　　　　次回の新規物件で、初期設定されるデータです\r\n\r\n"
    "当物件仕様・・・当物件と同じフォルダーに保存される仕様\r\n\r\n\r\n\r\n"
    "他の仕様を呼込む前には保存してください（必要な場合）。";

// Returns string literals, so the caller neither frees nor copies them. The default serves the
// slab pages R, S and D and any other number, so the result is never null.
const char* ShiyoPageLegend(int page) {
  switch (page) {
    case kShiyoPageF: return "H(ベース高)";
    case kShiyoPageFC:
    case kShiyoPageC: return "G(接続する梁成";
    case kShiyoPageFG:
    case kShiyoPageG:
      return " C(定着する柱の巾） G(定着する梁の巾） A(梁巾）,H(梁成）L(スパン長)  W(壁厚...片持先端壁への時のみ）";
    case kShiyoPageW: return " G(接続する上下の梁の梁成) ";
    default: return "H(スラブ厚)  G (梁巾）";
  }
}

namespace {

// The title is made a std::string first, because two literals cannot be joined with +. Only title
// and thickness line differ between the three slab pages; the shared part says that girders named
// GS... or BS... can have their own anchorage.
std::string SlabExplanation(const char* title, const char* thickness) {
  return std::string(title) + "\r\n\r\n" + thickness + "\r\n\r\n" + "G (梁巾）" + "\r\n\r\n" +
         "梁への定着は、伏図で外端を指定できます。" + "\r\n\r\n" +
         "GS梁,BS梁への定着とは、GSやBSで始まる名称の梁を設定すると、この梁への定着を特殊化できます。" + "\r\n\r\n";
}

// Pages FG and G share this text except for the two notes, which say where the end anchorage of
// top and bottom bars applies. A symbol explained here applies to both pages.
std::string GirderExplanation(const char* title, const char* topNote, const char* bottomNote) {
  return std::string(title) + "\r\n\r\n" +
         "【定着】\r\n\r\nC (定着する柱の巾）\r\nG (定着する梁の巾）\r\nA (梁巾）\r\nH (梁成）\r\n"
         "L (スパン長)「トップ筋範囲」の時のみ\r\nW (壁厚)「片持先端壁へ」の時のみ\r\n\r\n"
         " * 以上の記号を使用した式での入力ができます。\r\n\r\n<例>　35d  0.15m  C/2+35d\r\n\r\n" +
         topNote + "\r\n\r\n" + bottomNote + "\r\n\r\n" +
         "【上下筋(柱巾大)】柱の巾が大きくて直線部分だけで定着が取れてしまう場合の定着長<例>C/2+0.15m" + "\r\n" +
         "*　柱巾大の条件により、適用する柱が決まります" + "\r\n\r\n" + "【トップ筋の範囲】" + "\r\n\r\n" +
         "<例> L/4 L/6 1.2m " + "\r\n\r\n" +
         "中央トップ筋の範囲を*マークで入力すると各梁の計算時に端部の範囲の残りの範囲を割り当てます。";
}

}  // namespace

std::string ShiyoPageExplanation(int page) {
  // These rules describe how entry behaves: 35 becomes 35d on Enter, but numbers inside a formula
  // get no unit, so C/2+35d needs its d typed. Keep them in step with the input handling.
  std::string s = "35d の時 35 と入力して[Enter]すると自動的に d が表示されます。\r\n"
                  "0.15m と入力したい時は m まで入力してください。\r\n"
                  "式で使用される数値には自動では d は入力されませんので、d か m を必ず付けてください。\r\n\r\n";
  s += std::string("加減乗除記号　+ - * /") + "\r\n\r\n" + "入力はすべて半角(10バイト)" + "\r\n\r\n";
  // Every case appends to the shared introduction, so a missing break would add the next page's
  // text as well.
  switch (page) {
    case kShiyoPageF:
      s += std::string("《基礎》") + "\r\n\r\n" + "【余長】" + "\r\n\r\n" + "片方の余長を入力します。" + "\r\n\r\n" +
           "<例>　15d,H,H+12d,0.3m" + "\r\n\r\n" + "*　Hはベース高です。";
      break;
    // Describes main bars that stop at the top of the footing, used around steel column bases: the
    // first-floor bars become extra length plus column height plus hook, and no laps are counted.
    case kShiyoPageFC:
      s += std::string("《基礎柱》") + "\r\n\r\n\r\n\r\n" + "「主筋を基礎天端で止める」" + "\r\n\r\n" +
           "鉄骨の基礎の根巻き用に使用" + "\r\n" + "基礎柱主筋は基礎天端で止めて、フックをプラス" + "\r\n" +
           "1階で設定された主筋は、余長＋柱高＋フック" + "\r\n" + "（フックの有無は調整可能）" + "\r\n" +
           "継手は計上されない" + "\r\n";
      break;
    case kShiyoPageR: s += SlabExplanation("《耐圧版》", "H (耐圧版厚）"); break;
    case kShiyoPageS: s += SlabExplanation("《床》", "H (スラブ厚）"); break;
    case kShiyoPageD: s += SlabExplanation("《土間》", "H (土間厚）"); break;
    case kShiyoPageFG:
      s += GirderExplanation("《地中梁》",
                             "【上筋（終端部）】基礎柱に定着し、連続する梁がない端部の上筋定着<例>C+35d ",
                             "【下筋（終端部）】基礎柱に定着し、連続する梁がない端部の下筋定着<例>C+35d ");
      break;
    // The notes differ from those of page FG in being limited to the top floor, where no column
    // stands above.
    case kShiyoPageG:
      s += GirderExplanation(
          "《梁》", "【上筋（終端部）】最上階（上階に柱がない）の柱に定着し、連続する梁がない端部での上筋定着<例>C+35d ",
          "【下筋（終端部）】最上階（上階に柱がない）の柱に定着し、連続する梁がない端部での下筋定着<例>C+35d ");
      break;
    // G changes its meaning here: for a stud column it is the depth of the upper girder at the top
    // and of the lower girder at the bottom. C is the larger of the two column sizes.
    case kShiyoPageC:
      s += std::string("《柱》") + "\r\n\r\n" + "【柱高を梁間とする（間柱）】" +
           "をチェックすると、柱高は下梁天端から上梁底までの高さとなります。" +
           "主筋は上下の梁に定着させます。定着を設定してください（間柱定着）。" +
           "定着でGを使用すると、それぞれ上梁と下梁の梁成となります。" + "\r\n\r\n" + "【柱脚、柱頭補強伸び】" +
           "\r\n\r\n" + " H（下の梁の天端から上の梁の底までの高さ）" + "\r\n" +
           " C（柱のXｻｲｽかYｻｲｽﾞの大きい方の長さ" + "\r\n" + " G（柱上部に接続する梁の梁成" + "\r\n\r\n" +
           "  <例>　H/2 H/2+C H/2+G" + "\r\n\r\n";
      break;
    // Length coefficients for opening reinforcement are added twice. Entries with N0 to N9 count
    // places instead: two diagonal D13 bars at position 5 give 2 per corner, or 8 for four
    // corners.
    case kShiyoPageW:
      s += std::string("《壁》") + "\r\n\r\n" + "G(縦筋梁定着上部･･･上梁の梁成)" + "\r\n\r\n" +
           "G(縦筋梁定着下部･･･下梁の梁成)" + "\r\n\r\n" + "W(壁厚)" + "\r\n\r\n" + "C(横筋柱定着･･･柱巾)　" +
           "\r\n\r\n" + "開口補強筋の係数は、入力値の２倍が加算されます。" + "\r\n\r\n" +
           "開口補強筋をN0～N9で入力する場合は" + "\r\n" + "リスト部に補強筋の径と本数を入力しておきます。" +
           "\r\n" + "リスト部の本数分を箇所数として計上します。" + "\r\n\r\n" +
           "例えば、開口補強斜筋がD13が２本と入力してあれば" +
           "開口位置が５の場合、１コーナーに付き２箇所で、４コーナーで８箇所を計上します。" + "\r\n\r\n" +
           "【開口周りコ型補強】" + "\r\n" + "例　径D10　ピッチ200" + "\r\n" + "　　長さW+L2*2" + "\r\n\r\n" +
           "ピッチは＠は省いて数値のみ" + "\r\n\r\n" +
           "径、ピッチを*で登録すると、縦筋横筋それぞれと同じ径、ピッチになります。" + "\r\n";
      break;
    // An unknown page gets the introduction alone, whereas PageGradeName throws for it.
    default:
      break;
  }
  return s;
}

}  // namespace vorn
