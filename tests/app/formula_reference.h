#pragma once
// The formula evaluator as it was before its parse worked on a flat node
// list: one heap node per token and a tree evaluated node by node. Kept here
// unchanged as the reference the randomised comparison holds TFormula to.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/formula.h"

namespace vorn::formula_reference {

// Variables of one formula: names compared byte for byte (case-sensitive),
// kept with at most 32 characters; values keep their last setting.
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

 private:
  std::vector<Entry> entries_;  // newest last; searched newest first
};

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

class TExpObj {
 public:
  virtual ~TExpObj() = default;
  virtual double Evaluate(TSymbolTable& table);
  virtual std::uint8_t Kind() const { return kKindPlain; }
  virtual std::uint8_t Precedence() const { return 1; }

  // The depth of the operand stack when this node was stacked as an operator:
  // the operands it may take are the ones pushed after it (and, for a binary
  // operator, the one just below them).
  std::size_t OperandsBefore = 0;
};

// Children are owned by the expression's node pool, not by their parent.
class TBinaryObj : public TExpObj {
 public:
  std::uint8_t Kind() const override { return kKindBinary; }
  void SetLeft(TExpObj* node) { left_ = node; }
  void SetRight(TExpObj* node) { right_ = node; }

 protected:
  double LeftValue(TSymbolTable& table) const;
  double RightValue(TSymbolTable& table) const;

 private:
  TExpObj* left_ = nullptr;
  TExpObj* right_ = nullptr;
};

class TUnaryObj : public TExpObj {
 public:
  std::uint8_t Kind() const override { return kKindUnary; }
  void SetOperand(TExpObj* node) { operand_ = node; }

 protected:
  double OperandValue(TSymbolTable& table) const;

 private:
  TExpObj* operand_ = nullptr;
};

class TLiteralObj : public TExpObj {
 public:
  explicit TLiteralObj(double number) : number_(number) {}
  double Evaluate(TSymbolTable&) override { return number_; }
  std::uint8_t Kind() const override { return kKindOperand; }

 private:
  double number_;
};

class TVariableObj : public TExpObj {
 public:
  explicit TVariableObj(std::string name) : name_(std::move(name)) {}
  double Evaluate(TSymbolTable& table) override { return table.GetValue(name_); }
  std::uint8_t Kind() const override { return kKindOperand; }

 private:
  std::string name_;
};

class TStartObj : public TExpObj {
 public:
  std::uint8_t Kind() const override { return kKindStart; }
};
class TStopObj : public TExpObj {
 public:
  std::uint8_t Kind() const override { return kKindStop; }
};
class TOpenParenObj : public TExpObj {
 public:
  std::uint8_t Kind() const override { return kKindOpenParen; }
  std::uint8_t Precedence() const override { return 10; }
};
class TCloseParenObj : public TExpObj {
 public:
  std::uint8_t Kind() const override { return kKindCloseParen; }
};

class TUnaryMinusObj : public TUnaryObj {
 public:
  double Evaluate(TSymbolTable& table) override;
  std::uint8_t Precedence() const override { return 8; }
};
class TNotObj : public TUnaryObj {
 public:
  double Evaluate(TSymbolTable& table) override;
  std::uint8_t Precedence() const override { return 9; }
};

#define VORN_BINARY_NODE(Name, Prec)                          \
  class Name : public TBinaryObj {                            \
   public:                                                    \
    double Evaluate(TSymbolTable& table) override;            \
    std::uint8_t Precedence() const override { return Prec; } \
  };
VORN_BINARY_NODE(TMulObj, 7)
VORN_BINARY_NODE(TDivObj, 7)
VORN_BINARY_NODE(TBinaryAddObj, 6)
VORN_BINARY_NODE(TBinarySubObj, 6)
VORN_BINARY_NODE(TLessObj, 5)
VORN_BINARY_NODE(TLessEqualObj, 5)
VORN_BINARY_NODE(TGreaterObj, 5)
VORN_BINARY_NODE(TGreaterEqualObj, 5)
VORN_BINARY_NODE(TEqualObj, 4)
VORN_BINARY_NODE(TNotEqualObj, 4)
VORN_BINARY_NODE(TAndObj, 3)
VORN_BINARY_NODE(TOrObj, 2)
#undef VORN_BINARY_NODE

// A stack of node references; it does not own the nodes.
class TExpStack {
 public:
  void Push(TExpObj* node) { cells_.push_back(node); }
  // Throws TEEvaluateError("Stack Underflow...") when empty.
  TExpObj* Pop();
  bool IsEmpty() const { return cells_.empty(); }
  std::size_t Size() const { return cells_.size(); }

 private:
  std::vector<TExpObj*> cells_;
};

// Token kinds reported by NextToken.
enum class TokenKind {
  End, Number, Identifier,
  Plus, Minus, Mul, Div, UnaryMinus, UnaryPlus,
  OpenParen, CloseParen,
  And, Or, Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual, Not,
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // numbers and identifiers
};

class TBaseExpression : public TExpObj {
 public:
  double Evaluate(TSymbolTable& table) override;
  std::uint8_t Kind() const override { return kKindExpression; }

  std::uint8_t Error = 0;
  // The last text that passed the parenthesis check.
  const std::string& GetText() const { return source_; }

 protected:
  // Reads the next token from text_[pos_]; returns an error code (0 none).
  virtual std::uint8_t NextToken(Token& token) = 0;
  void PushNode(TExpObj* node);
  void HandleToken(TExpObj* node);
  // Parses the text into a tree; the root, or nullptr with Error set.
  TExpObj* Parse(const std::string& text);

  std::string source_;
  std::string text_;   // the text being parsed
  std::size_t pos_ = 0;

 private:
  template <class Node, class... Args>
  Node* Make(Args&&... args);
  static std::uint8_t EffectivePrecedence(const TExpObj* top);

  TExpObj* root_ = nullptr;
  std::vector<std::unique_ptr<TExpObj>> tree_;     // nodes of the current tree
  std::vector<std::unique_ptr<TExpObj>> parsing_;  // nodes made by the running parse
  TExpStack operands_;
  TExpStack operators_;

  friend class TCLikeExpression;
};

class TCLikeExpression : public TBaseExpression {
 public:
  explicit TCLikeExpression(const char* text) { SetExpression(text); }
  // Parenthesis check, then Parse. A null text changes nothing.
  void SetExpression(const char* text);

 protected:
  std::uint8_t NextToken(Token& token) override;

 private:
  TokenKind previous_ = TokenKind::End;
  bool atStart_ = true;
};

// The value of a number token as the former evaluator read it.
double ReferenceNumberTokenValue(std::string_view token);

// The reference's TFormula: variables, SetText, Value and the error code.
class TReferenceFormula {
 public:
  TReferenceFormula();
  void SetText(const std::string& text);
  void SetVariable(std::string_view name, double value) { symbols_.SetValue(name, value); }
  std::uint8_t Error() const { return expression_->Error; }
  double Evaluate() { return expression_->Evaluate(symbols_); }
  double Value = 0.0;

 private:
  std::string text_;
  std::unique_ptr<TCLikeExpression> expression_;
  TSymbolTable symbols_;
};

}  // namespace vorn::formula_reference
