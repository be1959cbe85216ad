/*
 * Turns a formula text into a tree of nodes by operator precedence and computes its value by
 * walking that tree. SetText passes the text to SetExpression, whose parenthesis count comes
 * before Parse; Parse draws tokens from NextToken and gives their nodes to HandleToken. That holds
 * operators on one stack until a weaker or equal one arrives, and PushNode then ties them to
 * operands from the other stack. The links between nodes are bare pointers into the pool in tree_,
 * so a root lasts until the next Parse. Syntax errors set Error and evaluate as 0, while a
 * division by zero throws.
 */
#include "formula_reference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>


namespace vorn::formula_reference {

// The fixed format takes no exponent and no locale. A lone "." matches no number, so v keeps its
// 0.0; "1." reads as 1.
double ReferenceNumberTokenValue(std::string_view token) {
  double v = 0.0;
  const char* first = token.data();
  const char* last = first + token.size();
  auto res = std::from_chars(first, last, v, std::chars_format::fixed);
  if (res.ec == std::errc::result_out_of_range) {
    // Only a run of digits too long for a float64 gets here.
    const char* point = std::find(first, last, '.');
    // Out of range can mean too large or too small: a nonzero digit before the point means too
    // large and gives infinity, otherwise the value is a tiny fraction and becomes 0. Without a
    // point, find returns last and the whole token is searched.
    bool whole = std::any_of(first, point, [](char ch) { return ch != '0'; });
    v = whole ? HUGE_VAL : 0.0;
  }
  return v;
}

// ---- symbol table ---------------------------------------------------------

const TSymbolTable::Entry* TSymbolTable::Find(std::string_view name) const {
  // The returned pointer goes into entries_, so an append by SetValue may leave it dangling.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

// Searches in the same order as Find, so a match overwrites the very entry GetValue would read.
void TSymbolTable::SetValue(std::string_view name, double value) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->name == name) {
      it->value = value;
      return;
    }
  }
  entries_.push_back(Entry{std::string(name.substr(0, kMaxNameLength)), value});
}

double TSymbolTable::GetValue(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->value : 0.0;
}

// ---- nodes ----------------------------------------------------------------

namespace {

// Arithmetic in the 80-bit type, rounded to float64 as every node value is.
inline double Rounded(long double v) { return static_cast<double>(v); }

// Truncation toward zero to a 64-bit integer; values beyond its range give the
// integer "indefinite" value, as the x87 store does.
std::int64_t TruncTo64(double v) {
  // The negated test also catches NaN, for which the comparison is false. The limit is 2^63;
  // casting a value beyond the range would be undefined behaviour.
  if (!(std::fabs(v) < 9223372036854775808.0)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

// True is -1 because that has all bits set: the bitwise operators then work as logic too, with
// ~(-1) = 0.
inline double Truth(bool b) { return b ? -1.0 : 0.0; }

}  // namespace

double TExpObj::Evaluate(TSymbolTable&) { return 0.0; }

// A child is null when PushNode found no operand for it. Error is set then, so
// TBaseExpression::Evaluate does not walk such a tree.
double TBinaryObj::LeftValue(TSymbolTable& table) const { return left_ ? left_->Evaluate(table) : 0.0; }
double TBinaryObj::RightValue(TSymbolTable& table) const { return right_ ? right_->Evaluate(table) : 0.0; }
double TUnaryObj::OperandValue(TSymbolTable& table) const {
  return operand_ ? operand_->Evaluate(table) : 0.0;
}

double TUnaryMinusObj::Evaluate(TSymbolTable& t) { return -OperandValue(t); }
// A bitwise complement, not a logical one: "!0" is -1, "!1" is -2, and "!2.7" truncates to 2 and
// gives -3.
double TNotObj::Evaluate(TSymbolTable& t) { return static_cast<double>(~TruncTo64(OperandValue(t))); }

double TMulObj::Evaluate(TSymbolTable& t) {
  // The long double local makes the product in the wider type, to be rounded once, and fixes the
  // order: left operand first.
  long double l = LeftValue(t);
  return Rounded(l * RightValue(t));
}
double TDivObj::Evaluate(TSymbolTable& t) {
  long double l = LeftValue(t);
  double r = RightValue(t);
  // Also true for -0.0. Throwing here keeps infinity and NaN from a zero divisor out of the
  // result.
  if (r == 0.0) throw TEEvaluateError(kDivisionByZeroMessage);
  return Rounded(l / r);
}
double TBinaryAddObj::Evaluate(TSymbolTable& t) {
  long double l = LeftValue(t);
  return Rounded(l + RightValue(t));
}
double TBinarySubObj::Evaluate(TSymbolTable& t) {
  long double l = LeftValue(t);
  return Rounded(l - RightValue(t));
}
// Comparisons yield ordinary numbers and chain from the left: "1<2<3" becomes -1<3, which is -1.
double TLessObj::Evaluate(TSymbolTable& t) {
  double l = LeftValue(t);
  return Truth(l < RightValue(t));
}
double TLessEqualObj::Evaluate(TSymbolTable& t) {
  double l = LeftValue(t);
  return Truth(l <= RightValue(t));
}
double TGreaterObj::Evaluate(TSymbolTable& t) {
  double l = LeftValue(t);
  return Truth(l > RightValue(t));
}
double TGreaterEqualObj::Evaluate(TSymbolTable& t) {
  double l = LeftValue(t);
  return Truth(l >= RightValue(t));
}
double TEqualObj::Evaluate(TSymbolTable& t) {
  // Exact equality without tolerance: "0.1+0.2==0.3" is 0.
  double l = LeftValue(t);
  return Truth(l == RightValue(t));
}
double TNotEqualObj::Evaluate(TSymbolTable& t) {
  double l = LeftValue(t);
  return Truth(l != RightValue(t));
}
// Works on the low 32 bits of the truncated operands, so "1&&2" is 0 and 2^32 counts as 0. Both
// sides are evaluated, with no short circuit: "0&&1/0" throws.
double TAndObj::Evaluate(TSymbolTable& t) {
  auto l = static_cast<std::uint32_t>(TruncTo64(LeftValue(t)));
  auto r = static_cast<std::uint32_t>(TruncTo64(RightValue(t)));
  return static_cast<std::int32_t>(l & r);
}
double TOrObj::Evaluate(TSymbolTable& t) {
  auto l = static_cast<std::uint32_t>(TruncTo64(LeftValue(t)));
  auto r = static_cast<std::uint32_t>(TruncTo64(RightValue(t)));
  // The signed cast turns a set top bit into a negative number, so -1 comes back as -1; "1||2"
  // gives 3.
  return static_cast<std::int32_t>(l | r);
}

TExpObj* TExpStack::Pop() {
  if (cells_.empty()) throw TEEvaluateError("Stack Underflow...");
  TExpObj* node = cells_.back();
  cells_.pop_back();
  return node;
}

// ---- parser ---------------------------------------------------------------

double TBaseExpression::Evaluate(TSymbolTable& table) {
  // After a failed parenthesis check root_ still points to the previous tree; the test of Error
  // keeps that tree from being evaluated.
  if (Error != 0 || root_ == nullptr) return 0.0;
  return root_->Evaluate(table);
}

// The pool owns the node before its pointer is handed out, so a parse that breaks off leaks
// nothing. Growth of the vector moves the owners, not the nodes, and the raw pointers stay valid.
template <class Node, class... Args>
Node* TBaseExpression::Make(Args&&... args) {
  auto node = std::make_unique<Node>(std::forward<Args>(args)...);
  Node* raw = node.get();
  parsing_.push_back(std::move(node));
  return raw;
}

void TBaseExpression::PushNode(TExpObj* node) {
  // An operator reduced before its right-hand operand arrived ("--2",
  // "2---3", "1+!!1") must not take an operand from its left instead.
  const bool isOperator = node->Kind() == kKindBinary || node->Kind() == kKindUnary;
  // In "2---3" the second minus is stacked at depth 1 and reduced by the third while the depth is
  // still 1, hence the error.
  if (isOperator && operands_.Size() <= node->OperandsBefore) Error = 2;
  if (node->Kind() == kKindBinary) {
    auto* binary = static_cast<TBinaryObj*>(node);
    TExpObj* right = nullptr;
    TExpObj* left = nullptr;
    // The right operand was pushed last and comes off first. "*3" passes the depth check above but
    // has no left operand, which is caught here.
    if (operands_.IsEmpty()) Error = 2; else right = operands_.Pop();
    if (operands_.IsEmpty()) Error = 2; else left = operands_.Pop();
    binary->SetRight(right);
    binary->SetLeft(left);
  } else if (node->Kind() == kKindUnary) {
    auto* unary = static_cast<TUnaryObj*>(node);
    TExpObj* operand = nullptr;
    if (operands_.IsEmpty()) Error = 2; else operand = operands_.Pop();
    unary->SetOperand(operand);
  }
  // The reduced operator becomes an operand for the next one, as 3*4 does for the plus in "2+3*4".
  operands_.Push(node);
}

// An incoming parenthesis has precedence 10 and so reduces nothing; once stacked it counts as 1,
// below the operators' 2 to 9, and stops the reducing loop.
std::uint8_t TBaseExpression::EffectivePrecedence(const TExpObj* top) {
  // On the stack an opening parenthesis yields to everything.
  if (top->Kind() == kKindOpenParen) return 1;
  if (top->Kind() == kKindCloseParen) return 0;
  return top->Precedence();
}

void TBaseExpression::HandleToken(TExpObj* node) {
  switch (node->Kind()) {
    case kKindOperand:
    case kKindExpression:
      PushNode(node);
      break;
    case kKindBinary:
    case kKindUnary:
    case kKindOpenParen: {
      // In ")1+2(" the closing parenthesis has already used up the start marker, so the plus finds
      // an empty stack.
      if (operators_.IsEmpty()) {
        Error = 2;
        return;
      }
      TExpObj* top = operators_.Pop();
      std::uint8_t b = EffectivePrecedence(top);
      const std::uint8_t c = node->Precedence();
      bool consumed = false;
      // Equal precedence reduces too, which makes operators group from the left: "10-4-3" is
      // (10-4)-3 = 3. In "2+3*4" the plus (6) stays stacked below the incoming 7.
      while (b >= c) {
        PushNode(top);
        if (operators_.IsEmpty()) {
          // Cannot happen while the start marker lies at the bottom.
          Error = 2;
          consumed = true;
          break;
        }
        top = operators_.Pop();
        b = EffectivePrecedence(top);
      }
      if (!consumed) operators_.Push(top);
      // Taken after the reductions above, so that their results count as operands to the left: in
      // "2*3+4" the plus records 1.
      node->OperandsBefore = operands_.Size();
      operators_.Push(node);
      break;
    }
    case kKindCloseParen:
    case kKindStop: {
      // Both cases reduce operators back to their marker, which is popped and dropped. Parentheses
      // shape the tree but leave no node in it.
      const std::uint8_t marker = node->Kind() == kKindCloseParen ? kKindOpenParen : kKindStart;
      if (operators_.IsEmpty()) {
        Error = 2;
        return;
      }
      for (;;) {
        if (operators_.IsEmpty()) {
          Error = 2;
          return;
        }
        TExpObj* top = operators_.Pop();
        if (top->Kind() == marker) return;
        PushNode(top);
      }
    }
    default:
      break;
  }
}

TExpObj* TBaseExpression::Parse(const std::string& text) {
  Error = 0;
  operands_ = TExpStack();
  operators_ = TExpStack();
  parsing_.clear();
  text_ = text;
  pos_ = 0;
  operators_.Push(Make<TStartObj>());

  for (;;) {
    Token token;
    std::uint8_t err = NextToken(token);
    if (err != 0) {
      // Errors from HandleToken do not end the loop, so a later token error replaces them: "--2#"
      // ends with 1, not 2.
      Error = err;
      break;
    }
    TExpObj* node = nullptr;
    switch (token.kind) {
      case TokenKind::End: node = Make<TStopObj>(); break;
      case TokenKind::Number: node = Make<TLiteralObj>(ReferenceNumberTokenValue(token.text)); break;
      case TokenKind::Identifier: node = Make<TVariableObj>(token.text); break;
      case TokenKind::Plus: node = Make<TBinaryAddObj>(); break;
      case TokenKind::Minus: node = Make<TBinarySubObj>(); break;
      case TokenKind::Mul: node = Make<TMulObj>(); break;
      case TokenKind::Div: node = Make<TDivObj>(); break;
      case TokenKind::UnaryMinus: node = Make<TUnaryMinusObj>(); break;
      case TokenKind::UnaryPlus: break;  // the sign is dropped
      case TokenKind::OpenParen: node = Make<TOpenParenObj>(); break;
      case TokenKind::CloseParen: node = Make<TCloseParenObj>(); break;
      case TokenKind::And: node = Make<TAndObj>(); break;
      case TokenKind::Or: node = Make<TOrObj>(); break;
      case TokenKind::Equal: node = Make<TEqualObj>(); break;
      case TokenKind::NotEqual: node = Make<TNotEqualObj>(); break;
      case TokenKind::Greater: node = Make<TGreaterObj>(); break;
      case TokenKind::Less: node = Make<TLessObj>(); break;
      case TokenKind::GreaterEqual: node = Make<TGreaterEqualObj>(); break;
      case TokenKind::LessEqual: node = Make<TLessEqualObj>(); break;
      case TokenKind::Not: node = Make<TNotObj>(); break;
    }
    if (node) HandleToken(node);
    // Leaves after HandleToken has seen the stop node, since that reduces the operators still
    // stacked.
    if (token.kind == TokenKind::End) break;
  }

  TExpObj* result = nullptr;
  if (Error == 0) {
    // A text of blanks alone gets here without an operand.
    if (operands_.IsEmpty()) {
      Error = 2;
    } else {
      result = operands_.Pop();
      // Operands left below the result had no operator between them ("2 3",
      // "2a", "1e5"): a syntax error, not the last operand alone.
      if (!operands_.IsEmpty()) {
        Error = 2;
        result = nullptr;
      }
    }
  }
  // The new tree (or none) replaces the previous one.
  tree_.swap(parsing_);
  // After the swap parsing_ holds the previous tree, which is freed here. root_ dangles until it
  // is set below, so nothing may evaluate in between.
  parsing_.clear();
  operands_ = TExpStack();
  operators_ = TExpStack();
  root_ = result;
  return result;
}

void TCLikeExpression::SetExpression(const char* text) {
  if (text == nullptr) return;
  int balance = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == '(') ++balance;
    if (*p == ')') --balance;
  }
  // Counts only, without regard to order: ")1+2(" balances and fails later with 2. Error 3 leaves
  // source_ and the old tree as they were.
  if (balance != 0) {
    Error = 3;
    return;
  }
  std::string s(text);
  // The previous parse left atStart_ false; without this reset a leading sign would be read as
  // binary.
  atStart_ = true;
  previous_ = TokenKind::End;
  Parse(s);
  source_ = s;
}

std::uint8_t TCLikeExpression::NextToken(Token& token) {
  // Yields a zero character past the end, so looking ahead needs no bounds check.
  auto peek = [this](std::size_t at) -> char { return at < text_.size() ? text_[at] : '\0'; };
  while (peek(pos_) == ' ') ++pos_;
  char c = peek(pos_);
  token.text.clear();

  auto finish = [this, &token](TokenKind kind) -> std::uint8_t {
    token.kind = kind;
    previous_ = kind;
    atStart_ = false;
    return 0;
  };

  // Must come before the strchr test, because strchr also finds the terminating zero.
  if (c == '\0') return finish(TokenKind::End);

  if (std::strchr("+-*/&|><=!", c) != nullptr) {
    char next = peek(pos_ + 1);
    ++pos_;
    switch (c) {
      case '!':
        if (next == '=') { ++pos_; return finish(TokenKind::NotEqual); }
        return finish(TokenKind::Not);
      case '&':
        if (next == '&') { ++pos_; return finish(TokenKind::And); }
        return 1;  // a single "&" is no operator of the language
      case '|':
        if (next == '|') { ++pos_; return finish(TokenKind::Or); }
        return 1;
      case '=':
        if (next == '=') { ++pos_; return finish(TokenKind::Equal); }
        return 1;
      case '>':
        if (next == '=') { ++pos_; return finish(TokenKind::GreaterEqual); }
        return finish(TokenKind::Greater);
      case '<':
        if (next == '=') { ++pos_; return finish(TokenKind::LessEqual); }
        return finish(TokenKind::Less);
      case '*': return finish(TokenKind::Mul);
      case '/': return finish(TokenKind::Div);
      default: {
        // A sign at the start or after an arithmetic operator or another sign.
        bool unary = atStart_ || previous_ == TokenKind::Plus || previous_ == TokenKind::Minus ||
                     previous_ == TokenKind::UnaryMinus || previous_ == TokenKind::UnaryPlus ||
                     previous_ == TokenKind::Mul || previous_ == TokenKind::Div;
        // After "(", a comparison, "&&", "||" or "!" a sign is binary, so "(-1)" lacks a left
        // operand and gives error 2. A dropped plus still counts as the previous token: "2-+-3" is
        // 5.
        if (c == '+') return finish(unary ? TokenKind::UnaryPlus : TokenKind::Plus);
        return finish(unary ? TokenKind::UnaryMinus : TokenKind::Minus);
      }
    }
  }

  if ((c >= '0' && c <= '9') || c == '.') {
    std::size_t start = pos_;
    int points = 0;
    while (true) {
      char d = peek(pos_);
      if (d == '.') ++points;
      else if (!(d >= '0' && d <= '9')) break;
      ++pos_;
    }
    // The loop takes in further points, so "1.2.3" is one bad token rather than two numbers.
    // Letters end it: "1e5" splits into 1 and the name e5.
    if (points > 1) return 4;
    token.text.assign(text_, start, pos_ - start);
    return finish(TokenKind::Number);
  }

  auto isLetter = [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_'; };
  if (isLetter(c)) {
    std::size_t start = pos_;
    while (isLetter(peek(pos_)) || (peek(pos_) >= '0' && peek(pos_) <= '9')) ++pos_;
    token.text.assign(text_, start, pos_ - start);
    return finish(TokenKind::Identifier);
  }

  if (c == '(') { ++pos_; return finish(TokenKind::OpenParen); }
  if (c == ')') { ++pos_; return finish(TokenKind::CloseParen); }
  // Other characters, a tab among them, are unknown: blanks are the one kind of space skipped.
  return 1;
}

TReferenceFormula::TReferenceFormula() : expression_(std::make_unique<TCLikeExpression>("")) {}

void TReferenceFormula::SetText(const std::string& text) {
  text_ = text;
  expression_->SetExpression(text_.c_str());
  // If this throws, Value keeps its old figure while text_ and the tree are already the new ones.
  Value = expression_->Evaluate(symbols_);
}

}  // namespace vorn::formula_reference
