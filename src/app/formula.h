#pragma once
// TFormula: the evaluator of every quantity formula. A caller sets variables,
// assigns the text (which parses and evaluates at once) and reads Value:
//
//   formula.SetVariable("L", 6.0);
//   formula.SetText("L*2+0.5");   // may throw TEEvaluateError (division by 0)
//   if (!formula.HasError()) use(formula.Value);
//
// The language: decimal numbers, identifiers, + - * / ( ), == != > < >= <=,
// && || ! and a leading sign. Comparisons give -1.0 (true) or 0.0 (false);
// && || ! work bitwise on truncated integers. A variable never set reads 0.

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The evaluator's exception; what() is CP932 text for the user.
class TEEvaluateError : public std::runtime_error {
 public:
  explicit TEEvaluateError(const std::string& message) : std::runtime_error(message) {}
};

// The message of a division by zero.
inline constexpr const char* kDivisionByZeroMessage = "エラー！ ０で除算しました";

// Variables of one formula: names compared byte for byte (case-sensitive),
// kept with at most 32 characters; values keep their last setting. Found
// through a hash of the names; where two entries share a name (two long
// names cut to the same 32 characters) the newer one is found.
class TSymbolTable {
 public:
  struct Entry {
    std::string name;
    double value = 0.0;
  };
  static constexpr std::size_t kMaxNameLength = 32;

  // The entry whose stored name equals the name, or nullptr.
  const Entry* Find(std::string_view name) const;
  void SetValue(std::string_view name, double value);
  // 0.0 for a name that was never set.
  double GetValue(std::string_view name) const;

  // The place of Find's entry, -1 for none; places stay while entries are added.
  std::ptrdiff_t IndexOf(std::string_view name) const;
  double ValueAt(std::size_t index) const { return entries_[index].value; }
  std::size_t Size() const { return entries_.size(); }

 private:
  void Index(std::size_t entry);

  std::vector<Entry> entries_;
  std::vector<std::int32_t> slots_;  // open addressing; -1 free
  // The entries of one-byte names, the commonest in formulas, by their byte; -1 none.
  std::array<std::int32_t, 256> byByte_ = MakeNoEntries();
  static constexpr std::array<std::int32_t, 256> MakeNoEntries() {
    std::array<std::int32_t, 256> a{};
    for (std::int32_t& e : a) e = -1;
    return a;
  }
};

class TCLikeExpression;

class TFormula {
 public:
  TFormula();
  ~TFormula();
  TFormula(const TFormula&) = delete;
  TFormula& operator=(const TFormula&) = delete;

  // The text last assigned.
  const std::string& Text() const { return text_; }
  // Stores the text, parses it and evaluates it into Value. A division by
  // zero throws TEEvaluateError and leaves Value as it was.
  void SetText(const std::string& text);

  void SetVariable(std::string_view name, double value);
  // True when the last assigned text did not parse.
  bool HasError() const;
  // The error code of the last parse: 0 none, 1 a character that starts no
  // token, 2 a syntax error, 3 unbalanced parentheses, 4 a number with two points.
  std::uint8_t Error() const;
  // Evaluates the current tree with the current variables (0.0 when the last
  // parse failed).
  double Evaluate();

  // The result of the last evaluation; callers read it directly.
  double Value = 0.0;

 private:
  // A calculation assigns the same few texts over and over: the parses of
  // the last kKeptParses texts are kept, the one in use first.
  static constexpr std::size_t kKeptParses = 8;
  std::string text_;
  std::vector<std::unique_ptr<TCLikeExpression>> kept_;
  TCLikeExpression* expression_ = nullptr;
  TSymbolTable symbols_;
};

// A text parsed once and evaluated again and again with the values of its
// names given by place: the n-th name of the text, every occurrence counted,
// stands for values[n]. The language, the values and the errors are those of
// TFormula.
class TPlacedFormula {
 public:
  TPlacedFormula();
  ~TPlacedFormula();
  TPlacedFormula(TPlacedFormula&&) noexcept;
  TPlacedFormula& operator=(TPlacedFormula&&) noexcept;

  // Parses the text (up to its first NUL); the error code as TFormula::Error gives it.
  std::uint8_t Parse(const std::string& text);
  // The names of the parsed text, every occurrence counted.
  std::size_t NameCount() const;
  // The value with values[0 .. NameCount()-1] (0.0 when the text did not
  // parse). A division by zero throws TEEvaluateError.
  double Evaluate(const double* values);

 private:
  std::unique_ptr<TCLikeExpression> expression_;
};

}  // namespace vorn
