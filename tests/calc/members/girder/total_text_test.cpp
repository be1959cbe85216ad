// Totals kept as texts: AddToTotal gives the text of the evaluator's sum.
#include <gtest/gtest.h>

#include <string>

#include "app/formula.h"
#include "app/number_format.h"
#include "calc/members/girder/girder_text.h"

namespace vorn {
namespace {

// Zero added to zero is taken without the evaluator; the texts next to the
// two zero forms ("" and "0.00") still go through the sum and must give the
// text of the evaluated "a+b" (an empty side counts as "0.00").
TEST(AddToTotal, GivesTheTextOfTheEvaluatedSum) {
  const char* texts[] = {"", "0.00", "0.0", "0", "-0.00", "+0.00", " 0.00", "0.00 ", "0.001", "0.005", "-0.004",
                         "0.01", "1.005", "2.0049", "-5", "1234.56",
                         // about 2^22 cents, where a float stops telling every cent apart:
                         // 41943.04 = 4194304 / 100, 20971.52 + 20971.52 = 41943.04
                         "41943.03", "41943.04", "41943.05", "-41943.04", "20971.51", "20971.52", "20971.53"};
  for (const char* a : texts) {
    for (const char* b : texts) {
      platform::text::ShortString<20> total;
      total = a;
      AddToTotal(total, b);
      const std::string s = *a ? a : "0.00", t = *b ? b : "0.00";
      TFormula f;
      f.SetText(s + "+" + t);
      ASSERT_FALSE(f.HasError()) << s << " + " << t;
      EXPECT_EQ(total.str(), Num_Str2(static_cast<float>(f.Value))) << a << " + " << b;
    }
  }
}

}  // namespace
}  // namespace vorn
