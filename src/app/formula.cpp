#include "app/formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/formula_expression.h"
#include "app/number_text_sum.h"

namespace vorn {

// ---- symbol table ---------------------------------------------------------

namespace {

std::size_t NameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

std::ptrdiff_t TSymbolTable::IndexOf(std::string_view name) const {
  // Stored names are never longer, so a longer one matches none.
  if (slots_.empty() || name.size() > kMaxNameLength) return -1;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = NameHash(name) & mask;; at = (at + 1) & mask) {
    const std::int32_t e = slots_[at];
    if (e < 0) return -1;
    const std::string& stored = entries_[static_cast<std::size_t>(e)].name;
    if (stored.size() == name.size() && std::equal(name.begin(), name.end(), stored.begin())) return e;
  }
}

const TSymbolTable::Entry* TSymbolTable::Find(std::string_view name) const {
  const std::ptrdiff_t e = IndexOf(name);
  return e < 0 ? nullptr : &entries_[static_cast<std::size_t>(e)];
}

void TSymbolTable::Index(std::size_t entry) {
  const std::size_t mask = slots_.size() - 1;
  const std::string& name = entries_[entry].name;
  for (std::size_t at = NameHash(name) & mask;; at = (at + 1) & mask) {
    std::int32_t& e = slots_[at];
    // A newer entry of the same name takes the older one's slot.
    if (e < 0 || entries_[static_cast<std::size_t>(e)].name == name) {
      e = static_cast<std::int32_t>(entry);
      return;
    }
  }
}

void TSymbolTable::SetValue(std::string_view name, double value) {
  const std::ptrdiff_t e = IndexOf(name);
  if (e >= 0) {
    entries_[static_cast<std::size_t>(e)].value = value;
    return;
  }
  entries_.push_back(Entry{std::string(name.substr(0, kMaxNameLength)), value});
  // At most half the slots in use.
  if (entries_.size() * 2 > slots_.size()) {
    slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), -1);
    for (std::size_t i = 0; i < entries_.size(); ++i) Index(i);
  } else {
    Index(entries_.size() - 1);
  }
}

double TSymbolTable::GetValue(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->value : 0.0;
}

// ---- evaluation -----------------------------------------------------------

namespace {

// Arithmetic in the 80-bit type, rounded to float64 as every node value is.
inline double Rounded(long double v) { return static_cast<double>(v); }

// Truncation toward zero to a 64-bit integer; values beyond its range give the
// integer "indefinite" value, as the x87 store does.
std::int64_t TruncTo64(double v) {
  if (!(std::fabs(v) < 9223372036854775808.0)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

inline double Truth(bool b) { return b ? -1.0 : 0.0; }

// The value of a binary operator; the left operand was computed first.
double BinaryValue(TokenKind op, double left, double right) {
  switch (op) {
    case TokenKind::Mul: return Rounded(static_cast<long double>(left) * right);
    case TokenKind::Div:
      if (right == 0.0) throw TEEvaluateError(kDivisionByZeroMessage);
      return Rounded(static_cast<long double>(left) / right);
    case TokenKind::Plus: return Rounded(static_cast<long double>(left) + right);
    case TokenKind::Minus: return Rounded(static_cast<long double>(left) - right);
    case TokenKind::Less: return Truth(left < right);
    case TokenKind::LessEqual: return Truth(left <= right);
    case TokenKind::Greater: return Truth(left > right);
    case TokenKind::GreaterEqual: return Truth(left >= right);
    case TokenKind::Equal: return Truth(left == right);
    case TokenKind::NotEqual: return Truth(left != right);
    case TokenKind::And:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncTo64(left)) &
                                       static_cast<std::uint32_t>(TruncTo64(right)));
    case TokenKind::Or:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncTo64(left)) |
                                       static_cast<std::uint32_t>(TruncTo64(right)));
    default: return 0.0;
  }
}

// The node kind and precedence (as it arrives) of each token kind.
struct NodeShape {
  std::uint8_t kind, precedence;
};
constexpr NodeShape kNodeShapes[] = {
    {kKindStop, 1},                                    // End
    {kKindOperand, 1},     {kKindOperand, 1},          // Number, Identifier
    {kKindBinary, 6},      {kKindBinary, 6},           // Plus, Minus
    {kKindBinary, 7},      {kKindBinary, 7},           // Mul, Div
    {kKindUnary, 8},       {kKindPlain, 1},            // UnaryMinus, UnaryPlus (no node)
    {kKindOpenParen, 10},  {kKindCloseParen, 1},       // OpenParen, CloseParen
    {kKindBinary, 3},      {kKindBinary, 2},           // And, Or
    {kKindBinary, 4},      {kKindBinary, 4},           // Equal, NotEqual
    {kKindBinary, 5},      {kKindBinary, 5},           // Greater, Less
    {kKindBinary, 5},      {kKindBinary, 5},           // GreaterEqual, LessEqual
    {kKindUnary, 9},                                   // Not
};
static_assert(sizeof kNodeShapes / sizeof kNodeShapes[0] == static_cast<std::size_t>(TokenKind::Not) + 1);

}  // namespace

void TCLikeExpression::ResolveVariables(const TSymbolTable& table) {
  if (resolvedFor_ == &table && resolvedSize_ == table.Size()) return;
  for (VariableRef& v : variables_) v.entry = table.IndexOf(std::string_view(text_).substr(v.start, v.length));
  resolvedFor_ = &table;
  resolvedSize_ = table.Size();
}

double TCLikeExpression::Evaluate(TSymbolTable& table) {
  if (Error != 0 || nodes_.empty()) return 0.0;
  ResolveVariables(table);
  // No more values are ever stacked than there are nodes.
  if (values_.size() < nodes_.size()) values_.resize(nodes_.size());
  double* top = values_.data() - 1;
  for (const TExpNode& n : nodes_) {
    switch (n.Kind) {
      case kKindOperand:
        if (n.Op == TokenKind::Number) {
          *++top = n.Number;
        } else {
          const std::ptrdiff_t e = variables_[n.Variable].entry;
          *++top = e < 0 ? 0.0 : table.ValueAt(static_cast<std::size_t>(e));
        }
        break;
      case kKindBinary:
        top[-1] = BinaryValue(n.Op, top[-1], top[0]);
        --top;
        break;
      case kKindUnary:
        *top = n.Op == TokenKind::UnaryMinus ? -*top : static_cast<double>(~TruncTo64(*top));
        break;
      default:
        *++top = 0.0;  // a marker taken as an operand counts 0
        break;
    }
  }
  return *top;
}

// ---- parser ---------------------------------------------------------------

inline void TCLikeExpression::PushNode(const TExpNode& node) {
  // An operator reduced before its right-hand operand arrived ("--2",
  // "2---3", "1+!!1") must not take an operand from its left instead.
  const bool isOperator = node.Kind == kKindBinary || node.Kind == kKindUnary;
  if (isOperator && operands_ <= node.OperandsBefore) Error = 2;
  if (node.Kind == kKindBinary) {
    for (int k = 0; k < 2; ++k) {
      if (operands_ == 0) Error = 2; else --operands_;
    }
  } else if (node.Kind == kKindUnary) {
    if (operands_ == 0) Error = 2; else --operands_;
  }
  ++operands_;
  nodes_.push_back(node);
}

inline std::uint8_t TCLikeExpression::EffectivePrecedence(const TExpNode& top) {
  // On the stack an opening parenthesis yields to everything.
  if (top.Kind == kKindOpenParen) return 1;
  if (top.Kind == kKindCloseParen) return 0;
  return top.Precedence;
}

inline void TCLikeExpression::HandleToken(const TExpNode& node) {
  switch (node.Kind) {
    case kKindOperand:
    case kKindExpression:
      PushNode(node);
      break;
    case kKindBinary:
    case kKindUnary:
    case kKindOpenParen: {
      if (operators_.empty()) {
        Error = 2;
        return;
      }
      // The operators on the stack that bind at least as strongly go first.
      const std::uint8_t c = node.Precedence;
      while (EffectivePrecedence(operators_.back()) >= c) {
        PushNode(operators_.back());
        operators_.pop_back();
        if (operators_.empty()) {
          // Cannot happen while the start marker lies at the bottom.
          Error = 2;
          break;
        }
      }
      operators_.push_back(node);
      operators_.back().OperandsBefore = operands_;
      break;
    }
    case kKindCloseParen:
    case kKindStop: {
      const std::uint8_t marker = node.Kind == kKindCloseParen ? kKindOpenParen : kKindStart;
      for (;;) {
        if (operators_.empty()) {
          Error = 2;
          return;
        }
        const TExpNode top = operators_.back();
        operators_.pop_back();
        if (top.Kind == marker) return;
        PushNode(top);
      }
    }
    default:
      break;
  }
}

void TCLikeExpression::Parse() {
  Error = 0;
  nodes_.clear();
  operators_.clear();
  variables_.clear();
  resolvedFor_ = nullptr;
  operands_ = 0;
  pos_ = 0;
  TExpNode start;
  start.Kind = kKindStart;
  operators_.push_back(start);

  for (;;) {
    Token token;
    const std::uint8_t err = NextToken(token);
    if (err != 0) {
      Error = err;
      break;
    }
    const NodeShape shape = kNodeShapes[static_cast<std::size_t>(token.kind)];
    TExpNode node;
    node.Kind = shape.kind;
    node.Op = token.kind;
    node.Precedence = shape.precedence;
    if (token.kind == TokenKind::Number) {
      node.Number = NumberTokenValue(std::string_view(text_).substr(token.start, token.length));
    } else if (token.kind == TokenKind::Identifier) {
      node.Variable = static_cast<std::uint32_t>(variables_.size());
      variables_.push_back(VariableRef{token.start, token.length, -1});
    }
    // A sign "+" makes no node: it is dropped.
    const bool made = token.kind != TokenKind::UnaryPlus;
    if (made) HandleToken(node);
    if (token.kind == TokenKind::End) break;
  }

  // One operand must be left: none, or operands with no operator between
  // them ("2 3", "2a", "1e5"), are a syntax error.
  if (Error == 0 && operands_ != 1) Error = 2;
  if (Error != 0) nodes_.clear();
  operators_.clear();
}

void TCLikeExpression::SetExpression(const char* text) {
  if (text == nullptr) return;
  int balance = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == '(') ++balance;
    if (*p == ')') --balance;
  }
  if (balance != 0) {
    Error = 3;
    parsed_ = false;
    return;
  }
  text_.assign(text);
  parsed_ = true;
  atStart_ = true;
  previous_ = TokenKind::End;
  Parse();
  source_ = text_;
}

inline std::uint8_t TCLikeExpression::NextToken(Token& token) {
  // The text holds no NUL, and its end reads as one.
  const char* const text = text_.c_str();
  auto peek = [text](std::size_t at) -> char { return text[at]; };
  while (peek(pos_) == ' ') ++pos_;
  char c = peek(pos_);

  auto finish = [this, &token](TokenKind kind) -> std::uint8_t {
    token.kind = kind;
    previous_ = kind;
    atStart_ = false;
    return 0;
  };

  if (c == '\0') return finish(TokenKind::End);

  if (c == '+' || c == '-' || c == '*' || c == '/' || c == '&' || c == '|' || c == '>' || c == '<' || c == '=' ||
      c == '!') {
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
    if (points > 1) return 4;
    token.start = start;
    token.length = pos_ - start;
    return finish(TokenKind::Number);
  }

  auto isLetter = [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_'; };
  if (isLetter(c)) {
    std::size_t start = pos_;
    while (isLetter(peek(pos_)) || (peek(pos_) >= '0' && peek(pos_) <= '9')) ++pos_;
    token.start = start;
    token.length = pos_ - start;
    return finish(TokenKind::Identifier);
  }

  if (c == '(') { ++pos_; return finish(TokenKind::OpenParen); }
  if (c == ')') { ++pos_; return finish(TokenKind::CloseParen); }
  return 1;
}

// ---- number texts ---------------------------------------------------------

namespace {

// Up to 15 significant digits and at most 22 after the point: the digits as
// a whole number and the power of ten are both exact in a float64, so one
// division rounds correctly, to the value from_chars gives. False for any
// other token.
bool ShortNumberValue(std::string_view token, double& value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t digits = 0;
  int significant = 0, afterPoint = -1;
  for (char c : token) {
    if (c == '.') {
      if (afterPoint >= 0) return false;
      afterPoint = 0;
      continue;
    }
    if (c < '0' || c > '9') return false;
    if (digits != 0 || c != '0') ++significant;
    if (significant > 15) return false;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (afterPoint >= 0 && ++afterPoint > 22) return false;
  }
  const double whole = static_cast<double>(digits);
  value = afterPoint > 0 ? whole / kPowersOfTen[afterPoint] : whole;
  return true;
}

}  // namespace

double NumberTokenValue(std::string_view token) {
  double v = 0.0;
  if (ShortNumberValue(token, v)) return v;
  const char* first = token.data();
  const char* last = first + token.size();
  auto res = std::from_chars(first, last, v, std::chars_format::fixed);
  if (res.ec == std::errc::result_out_of_range) {
    // Only a run of digits too long for a float64 gets here.
    const char* point = std::find(first, last, '.');
    bool whole = std::any_of(first, point, [](char ch) { return ch != '0'; });
    v = whole ? HUGE_VAL : 0.0;
  }
  return v;
}

namespace {

// One operand of a sum as the lexer reads it: blanks, at most one sign, blanks,
// a number token, blanks. A leading "-" is the unary minus node (an exact
// negation), a leading "+" is dropped.
bool SignedNumberValue(std::string_view text, double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto blanks = [&] {
    while (i < n && text[i] == ' ') ++i;
  };
  blanks();
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
    blanks();
  }
  const std::size_t start = i;
  int points = 0;
  while (i < n && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) {
    if (text[i] == '.') ++points;
    ++i;
  }
  if (i == start || points > 1) return false;
  const std::string_view token = text.substr(start, i - start);
  blanks();
  if (i != n) return false;
  const double v = NumberTokenValue(token);
  value = negative ? -v : v;
  return true;
}

}  // namespace

bool SumOfNumberTexts(std::string_view a, std::string_view b, double& sum) {
  double l = 0.0, r = 0.0;
  if (!SignedNumberValue(a, l) || !SignedNumberValue(b, r)) return false;
  // As the addition node: in the 80-bit type, rounded to float64.
  sum = Rounded(static_cast<long double>(l) + r);
  return true;
}

bool ProductOfNumberTexts(std::string_view a, std::string_view b, double& product) {
  double l = 0.0, r = 0.0;
  if (!SignedNumberValue(a, l) || !SignedNumberValue(b, r)) return false;
  // As the multiplication node: a sign before a binds tighter than the "*".
  product = Rounded(static_cast<long double>(l) * r);
  return true;
}

// ---- TFormula -------------------------------------------------------------

TFormula::TFormula() {
  kept_.push_back(std::make_unique<TCLikeExpression>(""));
  expression_ = kept_.front().get();
}
TFormula::~TFormula() = default;

void TFormula::SetText(const std::string& text) {
  text_ = text;
  const char* const parsed = text_.c_str();
  // The last-used parse of the same text serves again; otherwise the least
  // recently used one is parsed anew.
  auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& e) { return e->Holds(parsed); });
  if (found == kept_.end()) {
    if (kept_.size() < kKeptParses) {
      kept_.push_back(std::make_unique<TCLikeExpression>(""));
    }
    found = kept_.end() - 1;
    (*found)->SetExpression(parsed);
  }
  std::rotate(kept_.begin(), found, found + 1);
  expression_ = kept_.front().get();
  Value = Evaluate();
}

void TFormula::SetVariable(std::string_view name, double value) { symbols_.SetValue(name, value); }

bool TFormula::HasError() const { return expression_->Error != 0; }
std::uint8_t TFormula::Error() const { return expression_->Error; }

double TFormula::Evaluate() { return expression_->Evaluate(symbols_); }

}  // namespace vorn
