#pragma once
// The parsed form of TFormula: an operator-precedence parse with an operand
// count and an operator stack lays the nodes out in the order an evaluation
// takes them (every operand before its operator, the left one first), and
// the evaluation runs that list over a stack of values. The lists are flat
// arrays sized once for the text (a token takes at least one character), so
// parsing and evaluating a text allocates nothing once they have grown to
// its size. Only formula.cpp and the tests use these classes directly.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/formula.h"

namespace vorn {

// Node kind codes.
enum : std::uint8_t {
  kKindPlain = 0,
  kKindOperand = 1,
  kKindExpression = 2,
  kKindBinary = 3,
  kKindUnary = 4,
  kKindOpenParen = 5,
  kKindCloseParen = 6,
  kKindStart = 7,
  kKindStop = 8,
};

// Token kinds.
enum class TokenKind : std::uint8_t {
  End, Number, Identifier,
  Plus, Minus, Mul, Div, UnaryMinus, UnaryPlus,
  OpenParen, CloseParen,
  And, Or, Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual, Not,
};

// One node: an operand (a number or a variable), an operator or a marker.
struct TExpNode {
  std::uint8_t Kind = kKindPlain;
  TokenKind Op = TokenKind::End;  // which operand or operator
  std::uint8_t Precedence = 1;
  // The operand count when this node was stacked as an operator: the
  // operands it may take are the ones counted after it (and, for a binary
  // operator, the one just below them).
  std::uint32_t OperandsBefore = 0;
  union {
    double Number = 0.0;     // a number
    std::uint32_t Variable;  // a variable: its place among the names of the text
  };
};
static_assert(sizeof(TExpNode) == 16, "a node is copied in one move");

class TCLikeExpression {
 public:
  explicit TCLikeExpression(const char* text) { SetExpression(text); }
  // Parenthesis check, then the parse. A null text changes nothing; an
  // unbalanced one sets Error 3 and keeps the previous nodes unused.
  void SetExpression(const char* text);
  // The same for the text's `length` bytes, which hold no NUL.
  void SetExpression(const char* text, std::size_t length);
  // The value of the nodes with the table's variables (0.0 after an error).
  // Throws TEEvaluateError on a division by zero.
  double Evaluate(TSymbolTable& table);
  // The same with the n-th name of the text (every occurrence counted)
  // standing for values[n].
  double EvaluateByPlace(const double* values);
  // The names of the text, every occurrence counted.
  std::size_t NameCount() const { return variableCount_; }

  std::uint8_t Error = 0;
  // The last text that passed the parenthesis check.
  const std::string& GetText() const { return text_; }
  // True when the nodes are those of the text of `length` bytes (with no
  // NUL): the last SetExpression parsed it.
  bool Holds(const char* text, std::size_t length) const {
    if (!parsed_ || text_.size() != length) return false;
    // Texts of one formula mostly differ in their last numbers: their last
    // eight bytes are compared first.
    if (length >= 8 && std::memcmp(text_.data() + length - 8, text + length - 8, 8) != 0) return false;
    return std::memcmp(text_.data(), text, length) == 0;
  }

 private:
  struct VariableRef {
    std::uint32_t start, length;  // the name in text_
    std::ptrdiff_t entry;         // its place in the table, -1 for none
  };

  void Parse();
  // Finds every variable's table entry, when the table is another one or
  // has gained entries since the last time.
  void ResolveVariables(const TSymbolTable& table);
  template <class VariableValue>
  double Run(VariableValue&& variable);

  bool parsed_ = false;  // the nodes are those of text_
  std::string text_;     // the text parsed, which the variables' names point into

  std::vector<TExpNode> nodes_;      // evaluation order; the first nodeCount_ are valid while Error is 0
  std::size_t nodeCount_ = 0;
  std::vector<TExpNode> operators_;  // the operator stack of the running parse
  std::vector<VariableRef> variables_;  // the first variableCount_ are the text's names
  std::size_t variableCount_ = 0;
  const TSymbolTable* resolvedFor_ = nullptr;
  std::size_t resolvedSize_ = 0;
  std::vector<double> values_;  // the evaluation's stack
};

}  // namespace vorn
