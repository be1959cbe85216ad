#pragma once
// The estimating-rules window's explanations in its own words: the three
// texts of the explanation strip, the strip's captions and which text it
// shows, and the messages of the two joint-rule 説明 buttons.

#include <string>
#include <vector>

namespace vorn {

// The three explanation buttons of the strip.
enum class TExplanation { Conditions = 0, Range = 1, Print = 2 };  // BitBtn1, BitBtn2, BitBtn3

// The lines of each explanation ("" is an empty line).
const std::vector<std::string>& ExplanationLines(TExplanation which);

// The explanation strip and the captions of its three buttons. A button
// whose caption is its "終了" text hides the strip; any other press shows
// its text (replacing another's, whose button keeps its "終了" caption).
class TExplanationStrip {
 public:
  // Press of BitBtn1, BitBtn2 or BitBtn3.
  void Press(TExplanation which);
  bool Shown() const { return shown_; }
  int Height() const { return shown_ ? 400 : 0; }
  // The text shown (valid while Shown()).
  TExplanation Text() const { return text_; }
  const std::string& Caption(TExplanation which) const { return captions_[static_cast<int>(which)]; }

 private:
  bool shown_ = false;
  TExplanation text_ = TExplanation::Conditions;
  std::string captions_[3] = {"計算条件の説明を見る", "計算の指定方法の説明をみる", "印刷のパタン説明をみる"};
};

// Button7 (continuous-girder joint rule).
extern const char* const kContinuousJointMessage;
// Button10 (single-girder joint rule), naming the general rule of Edit8,
// Edit9 and Edit11.
std::string SingleJointMessage(const std::string& edit8, const std::string& edit9, const std::string& edit11);

}  // namespace vorn
