#pragma once
// The parsed form of TFormula: an operator-precedence parse with an operand
// count and an operator stack lays the nodes out in the order an evaluation
// takes them (every operand before its operator, the left one first), and
// the evaluation runs that list over a stack of values. A parse reuses the
// storage of the one before, so parsing and evaluating a text allocates
// nothing once the lists have grown to its size. Only formula.cpp and the
// tests use these classes directly.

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

// Token kinds reported by NextToken.
enum class TokenKind : std::uint8_t {
  End, Number, Identifier,
  Plus, Minus, Mul, Div, UnaryMinus, UnaryPlus,
  OpenParen, CloseParen,
  And, Or, Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual, Not,
};

// A token: its kind and where its text lies in the parsed text.
struct Token {
  TokenKind kind = TokenKind::End;
  std::size_t start = 0, length = 0;  // numbers and identifiers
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
  std::uint32_t Variable = 0;  // a variable: its place in the variable list
  double Number = 0.0;         // a number
};

class TCLikeExpression {
 public:
  explicit TCLikeExpression(const char* text) { SetExpression(text); }
  // Parenthesis check, then the parse. A null text changes nothing; an
  // unbalanced one sets Error 3 and keeps the previous nodes unused.
  void SetExpression(const char* text);
  // The value of the nodes with the table's variables (0.0 after an error).
  // Throws TEEvaluateError on a division by zero.
  double Evaluate(TSymbolTable& table);

  std::uint8_t Error = 0;
  // The last text that passed the parenthesis check.
  const std::string& GetText() const { return source_; }
  // True when the nodes are those of the text (up to its first NUL): the
  // last SetExpression parsed it.
  bool Holds(const char* text) const { return parsed_ && std::strcmp(text_.c_str(), text) == 0; }

 private:
  struct VariableRef {
    std::size_t start, length;  // the name in text_
    std::ptrdiff_t entry;       // its place in the table, -1 for none
  };

  // Reads the next token from text_[pos_]; returns an error code (0 none).
  std::uint8_t NextToken(Token& token);
  void Parse();
  void PushNode(const TExpNode& node);
  void HandleToken(const TExpNode& node);
  static std::uint8_t EffectivePrecedence(const TExpNode& top);
  // Finds every variable's table entry, when the table is another one or
  // has gained entries since the last time.
  void ResolveVariables(const TSymbolTable& table);

  std::string source_;
  bool parsed_ = false;  // the nodes are those of text_
  std::string text_;  // the text being parsed, then the names of its variables
  std::size_t pos_ = 0;
  TokenKind previous_ = TokenKind::End;
  bool atStart_ = true;

  std::vector<TExpNode> nodes_;      // evaluation order; valid while Error is 0
  std::vector<TExpNode> operators_;  // the operator stack of the running parse
  std::uint32_t operands_ = 0;       // the operand count of the running parse
  std::vector<VariableRef> variables_;
  const TSymbolTable* resolvedFor_ = nullptr;
  std::size_t resolvedSize_ = 0;
  std::vector<double> values_;  // the evaluation's stack
};

}  // namespace vorn
