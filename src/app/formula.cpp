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
  if (name.size() == 1) return byByte_[static_cast<unsigned char>(name[0])];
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
  if (name.size() == 1) byByte_[static_cast<unsigned char>(name[0])] = static_cast<std::int32_t>(entry);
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

inline double Bits32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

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
  for (std::size_t i = 0; i < variableCount_; ++i) {
    VariableRef& v = variables_[i];
    v.entry = table.IndexOf(std::string_view(text_).substr(v.start, v.length));
  }
  resolvedFor_ = &table;
  resolvedSize_ = table.Size();
}

// The nodes run over a stack of values; `variable` gives the value of the
// n-th name of the text. The parse left exactly the operands each operator
// takes, and one value at the end.
template <class VariableValue>
inline double TCLikeExpression::Run(VariableValue&& variable) {
  if (Error != 0 || nodeCount_ == 0) return 0.0;
  // No more values are ever stacked than there are nodes.
  if (values_.size() < nodeCount_) values_.resize(nodeCount_);
  double* sp = values_.data();  // one past the top
  const TExpNode* const end = nodes_.data() + nodeCount_;
  for (const TExpNode* n = nodes_.data(); n != end; ++n) {
    switch (n->Op) {
      case TokenKind::Number: *sp++ = n->Number; break;
      case TokenKind::Identifier: *sp++ = variable(n->Variable); break;
      case TokenKind::UnaryMinus: sp[-1] = -sp[-1]; break;
      case TokenKind::Not: sp[-1] = static_cast<double>(~TruncTo64(sp[-1])); break;
      // Binary operators take the two values on top, the left one below.
      case TokenKind::Mul: --sp; sp[-1] = Rounded(static_cast<long double>(sp[-1]) * sp[0]); break;
      case TokenKind::Div:
        --sp;
        if (sp[0] == 0.0) throw TEEvaluateError(kDivisionByZeroMessage);
        sp[-1] = Rounded(static_cast<long double>(sp[-1]) / sp[0]);
        break;
      case TokenKind::Plus: --sp; sp[-1] = Rounded(static_cast<long double>(sp[-1]) + sp[0]); break;
      case TokenKind::Minus: --sp; sp[-1] = Rounded(static_cast<long double>(sp[-1]) - sp[0]); break;
      case TokenKind::Less: --sp; sp[-1] = Truth(sp[-1] < sp[0]); break;
      case TokenKind::LessEqual: --sp; sp[-1] = Truth(sp[-1] <= sp[0]); break;
      case TokenKind::Greater: --sp; sp[-1] = Truth(sp[-1] > sp[0]); break;
      case TokenKind::GreaterEqual: --sp; sp[-1] = Truth(sp[-1] >= sp[0]); break;
      case TokenKind::Equal: --sp; sp[-1] = Truth(sp[-1] == sp[0]); break;
      case TokenKind::NotEqual: --sp; sp[-1] = Truth(sp[-1] != sp[0]); break;
      case TokenKind::And: --sp; sp[-1] = Bits32(TruncTo64(sp[-1]) & TruncTo64(sp[0])); break;
      case TokenKind::Or: --sp; sp[-1] = Bits32(TruncTo64(sp[-1]) | TruncTo64(sp[0])); break;
      default: *sp++ = 0.0; break;  // a marker taken as an operand counts 0
    }
  }
  return sp[-1];
}

double TCLikeExpression::Evaluate(TSymbolTable& table) {
  if (Error != 0 || nodeCount_ == 0) return 0.0;
  ResolveVariables(table);
  const VariableRef* const vars = variables_.data();
  return Run([&](std::uint32_t v) {
    const std::ptrdiff_t e = vars[v].entry;
    return e < 0 ? 0.0 : table.ValueAt(static_cast<std::size_t>(e));
  });
}

double TCLikeExpression::EvaluateByPlace(const double* values) {
  return Run([values](std::uint32_t v) { return values[v]; });
}

// ---- parser ---------------------------------------------------------------

namespace {

constexpr std::uint32_t Bit(TokenKind k) { return 1u << static_cast<unsigned>(k); }
// The tokens after which "+" and "-" are signs; End stands for the start of
// the text.
constexpr std::uint32_t kSignAfter = Bit(TokenKind::End) | Bit(TokenKind::Plus) | Bit(TokenKind::Minus) |
                                     Bit(TokenKind::UnaryMinus) | Bit(TokenKind::UnaryPlus) | Bit(TokenKind::Mul) |
                                     Bit(TokenKind::Div);

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number token of at most 15 significant digits and at most 22 after the
// point, read as the whole number `digits` and its digits after the point:
// both that number and the power of ten are exact in a float64, so one
// division rounds correctly, to the value from_chars gives. False for any
// other token.
bool ShortDigitsValue(std::uint64_t digits, int significant, int afterPoint, double& value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (significant > 15 || afterPoint > 22) return false;
  const double whole = static_cast<double>(digits);
  value = afterPoint > 0 ? whole / kPowersOfTen[afterPoint] : whole;
  return true;
}
inline bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

inline std::uint8_t EffectivePrecedence(const TExpNode& top) {
  // On the stack an opening parenthesis yields to everything.
  if (top.Kind == kKindOpenParen) return 1;
  if (top.Kind == kKindCloseParen) return 0;
  return top.Precedence;
}

}  // namespace

void TCLikeExpression::Parse() {
  const char* const text = text_.c_str();  // holds no NUL; its end reads as one
  const std::size_t length = text_.size();
  // A token takes at least one character: at most length + 1 tokens, and
  // one node more for the start marker.
  if (nodes_.size() < length + 2) {
    nodes_.resize(length + 2);
    operators_.resize(length + 2);
    variables_.resize(length);
  }
  VariableRef* const variables = variables_.data();
  std::size_t variableCount = 0;
  TExpNode* const nodes = nodes_.data();
  TExpNode* const stack = operators_.data();
  std::size_t nodeCount = 0, depth = 0;
  std::uint32_t operands = 0;
  std::uint8_t error = 0;
  resolvedFor_ = nullptr;

  const auto pushNode = [&](const TExpNode& node) {
    if (node.Kind == kKindBinary || node.Kind == kKindUnary) {
      // An operator reduced before its right-hand operand arrived ("--2",
      // "2---3", "1+!!1") must not take an operand from its left instead.
      if (operands <= node.OperandsBefore) error = 2;
      const std::uint32_t takes = node.Kind == kKindBinary ? 2 : 1;
      if (operands < takes) {
        error = 2;
        operands = 0;
      } else {
        operands -= takes;
      }
    }
    ++operands;
    nodes[nodeCount++] = node;
  };

  stack[depth].Kind = kKindStart;
  stack[depth].Op = TokenKind::End;
  stack[depth].Precedence = 1;
  stack[depth].OperandsBefore = 0;
  ++depth;

  std::size_t pos = 0;
  TokenKind previous = TokenKind::End;
  for (;;) {
    while (text[pos] == ' ') ++pos;
    const char c = text[pos];
    TExpNode node;
    TokenKind kind = TokenKind::End;
    std::uint8_t lexError = 0;
    if (c == '\0') {
      kind = TokenKind::End;
    } else if (IsDigit(c) || c == '.') {
      const std::size_t start = pos;
      std::uint64_t digits = 0;
      int points = 0, significant = 0, afterPoint = -1;
      for (;; ++pos) {
        const char d = text[pos];
        if (d == '.') {
          ++points;
          afterPoint = 0;
          continue;
        }
        if (!IsDigit(d)) break;
        if (digits != 0 || d != '0') ++significant;
        digits = digits * 10 + static_cast<std::uint64_t>(d - '0');
        if (afterPoint >= 0) ++afterPoint;
      }
      if (points > 1) {
        lexError = 4;
      } else {
        kind = TokenKind::Number;
        if (!ShortDigitsValue(digits, significant, afterPoint, node.Number))
          node.Number = NumberTokenValue(std::string_view(text + start, pos - start));
      }
    } else if (IsNameStart(c)) {
      const std::size_t start = pos;
      while (IsNameStart(text[pos]) || IsDigit(text[pos])) ++pos;
      kind = TokenKind::Identifier;
      node.Variable = static_cast<std::uint32_t>(variableCount);
      // Field by field: a name is read again at once, and a copied
      // temporary would make that wait.
      VariableRef& v = variables[variableCount++];
      v.start = static_cast<std::uint32_t>(start);
      v.length = static_cast<std::uint32_t>(pos - start);
      v.entry = -1;
    } else {
      const char next = text[pos + 1];
      ++pos;
      switch (c) {
        case '(': kind = TokenKind::OpenParen; break;
        case ')': kind = TokenKind::CloseParen; break;
        case '*': kind = TokenKind::Mul; break;
        case '/': kind = TokenKind::Div; break;
        case '+': kind = (kSignAfter & Bit(previous)) != 0 ? TokenKind::UnaryPlus : TokenKind::Plus; break;
        case '-': kind = (kSignAfter & Bit(previous)) != 0 ? TokenKind::UnaryMinus : TokenKind::Minus; break;
        case '!': kind = next == '=' ? (++pos, TokenKind::NotEqual) : TokenKind::Not; break;
        case '>': kind = next == '=' ? (++pos, TokenKind::GreaterEqual) : TokenKind::Greater; break;
        case '<': kind = next == '=' ? (++pos, TokenKind::LessEqual) : TokenKind::Less; break;
        case '=':
        case '&':
        case '|':
          // A single "=", "&" or "|" is no operator of the language.
          if (next != c) {
            lexError = 1;
            break;
          }
          ++pos;
          kind = c == '=' ? TokenKind::Equal : c == '&' ? TokenKind::And : TokenKind::Or;
          break;
        default: lexError = 1; break;
      }
    }
    if (lexError != 0) {
      error = lexError;
      break;
    }
    previous = kind;
    if (kind == TokenKind::UnaryPlus) continue;  // a sign "+" makes no node

    const NodeShape shape = kNodeShapes[static_cast<std::size_t>(kind)];
    node.Kind = shape.kind;
    node.Op = kind;
    node.Precedence = shape.precedence;
    switch (node.Kind) {
      case kKindOperand:
        pushNode(node);
        break;
      case kKindBinary:
      case kKindUnary:
      case kKindOpenParen: {
        if (depth == 0) {
          error = 2;
          break;
        }
        // The operators on the stack that bind at least as strongly go first.
        while (EffectivePrecedence(stack[depth - 1]) >= node.Precedence) {
          pushNode(stack[--depth]);
          if (depth == 0) {
            // Cannot happen while the start marker lies at the bottom.
            error = 2;
            break;
          }
        }
        node.OperandsBefore = operands;
        stack[depth++] = node;
        break;
      }
      default: {  // a closing parenthesis or the end
        const std::uint8_t marker = node.Kind == kKindCloseParen ? kKindOpenParen : kKindStart;
        for (;;) {
          if (depth == 0) {
            error = 2;
            break;
          }
          const TExpNode top = stack[--depth];
          if (top.Kind == marker) break;
          pushNode(top);
        }
        break;
      }
    }
    if (kind == TokenKind::End) break;
  }

  // One operand must be left: none, or operands with no operator between
  // them ("2 3", "2a", "1e5"), are a syntax error.
  if (error == 0 && operands != 1) error = 2;
  Error = error;
  nodeCount_ = error == 0 ? nodeCount : 0;
  variableCount_ = variableCount;
}

void TCLikeExpression::SetExpression(const char* text) {
  if (text != nullptr) SetExpression(text, std::strlen(text));
}

void TCLikeExpression::SetExpression(const char* text, std::size_t length) {
  int balance = 0;
  for (std::size_t i = 0; i < length; ++i) balance += (text[i] == '(') - (text[i] == ')');
  if (balance != 0) {
    Error = 3;
    parsed_ = false;
    return;
  }
  text_.assign(text, length);
  parsed_ = true;
  Parse();
}

// ---- number texts ---------------------------------------------------------

namespace {

// The shorter number tokens without from_chars; false for any other token.
bool ShortNumberValue(std::string_view token, double& value) {
  std::uint64_t digits = 0;
  int significant = 0, afterPoint = -1;
  for (char c : token) {
    if (c == '.') {
      if (afterPoint >= 0) return false;
      afterPoint = 0;
      continue;
    }
    if (!IsDigit(c)) return false;
    if (digits != 0 || c != '0') ++significant;
    if (significant > 15) return false;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (afterPoint >= 0) ++afterPoint;
  }
  return ShortDigitsValue(digits, significant, afterPoint, value);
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
  // The text ends at its first NUL.
  const char* const parsed = text_.c_str();
  const std::size_t length = std::strlen(parsed);
  // The last-used parse of the same text serves again; otherwise the least
  // recently used one is parsed anew.
  auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& e) { return e->Holds(parsed, length); });
  if (found == kept_.end()) {
    if (kept_.size() < kKeptParses) {
      kept_.push_back(std::make_unique<TCLikeExpression>(""));
    }
    found = kept_.end() - 1;
    (*found)->SetExpression(parsed, length);
  }
  std::rotate(kept_.begin(), found, found + 1);
  expression_ = kept_.front().get();
  Value = Evaluate();
}

void TFormula::SetVariable(std::string_view name, double value) { symbols_.SetValue(name, value); }

bool TFormula::HasError() const { return expression_->Error != 0; }
std::uint8_t TFormula::Error() const { return expression_->Error; }

double TFormula::Evaluate() { return expression_->Evaluate(symbols_); }

// ---- TPlacedFormula -------------------------------------------------------

TPlacedFormula::TPlacedFormula() : expression_(std::make_unique<TCLikeExpression>("")) {}
TPlacedFormula::~TPlacedFormula() = default;
TPlacedFormula::TPlacedFormula(TPlacedFormula&&) noexcept = default;
TPlacedFormula& TPlacedFormula::operator=(TPlacedFormula&&) noexcept = default;

std::uint8_t TPlacedFormula::Parse(const std::string& text) {
  expression_->SetExpression(text.c_str());
  return expression_->Error;
}

std::size_t TPlacedFormula::NameCount() const { return expression_->NameCount(); }

double TPlacedFormula::Evaluate(const double* values) { return expression_->EvaluateByPlace(values); }

}  // namespace vorn
