#pragma once
// The number edits of the estimating-rules window's options, read as their
// own checks and a run read them: a text that is no number is refused with
// a message naming the field, so that the user finds it among the many.

#include <string>

namespace vorn {

// The field names the messages give.
inline constexpr const char kEdit7FieldName[] = "開口部の周囲長の集計（ｍ２）";
inline constexpr const char kStrJointFieldName[] = "梁スターラップの継手";
inline constexpr const char kUpperAncFieldName[] = "上筋（天端の差）";
inline constexpr const char kLowerAncFieldName[] = "下筋（下端の差）";

// "<field>の値 'x' は数値ではありません。"
std::string NotANumberMessage(const std::string& field, const std::string& text);

// The number of the field's text as float32; a text that is no number (no
// integer) throws TCalcError with NotANumberMessage.
float OptionFieldReal(const char* field, const std::string& text);
float OptionFieldInteger(const char* field, const std::string& text);

// Whether those readers take the text of a number edit as it stands,
// without a word: a real (Edit7 and edSTRJoint, whose empty text is their
// default) or an integer (the anchorage edits).
bool TakesRealOption(const std::string& text);
bool TakesIntegerOption(const std::string& text);

}  // namespace vorn
