#pragma once
// A list of CP932 strings, as list boxes, combo boxes, memos and radio groups hold them.

#include <functional>
#include <string>
#include <vector>

namespace vorn::platform::ui {

class TStrings {
 public:
  TStrings() = default;
  TStrings(std::initializer_list<std::string> items) : items_(items) {}
  virtual ~TStrings() = default;
  TStrings(const TStrings& other) : items_(other.items_) {}
  TStrings& operator=(const TStrings& other) {
    Assign(other.items_);
    return *this;
  }

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }
  const std::string& Strings(int i) const { return (*this)[i]; }
  void Set(int i, const std::string& s);
  int Add(const std::string& s);
  void Insert(int i, const std::string& s);
  void Delete(int i);
  void Clear();
  int IndexOf(const std::string& s) const;
  // Lines joined by CR LF; SetText breaks at CR LF, CR or LF.
  std::string Text() const;
  void SetText(const std::string& text);
  void Assign(const std::vector<std::string>& items);
  const std::vector<std::string>& Items() const { return items_; }

  // The owning control keeps its display in step through this.
  std::function<void()> OnChange;
  // Replaces the list without raising OnChange (the control reading back user input).
  void Load(std::vector<std::string> items) { items_ = std::move(items); }

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  std::vector<std::string> items_;
};

using TStringList = TStrings;

}  // namespace vorn::platform::ui
