#pragma once
// A two-floor project on a 2 x 2 grid of 5 m for the composite export and
// import tests, and a writer of expected record bytes field by field.
//
// Nodes: 0 (0,0), 1 (5,0), 2 (0,5), 3 (5,5). Rows: 0 "Y1" (0-1), 1 "Y2"
// (2-3), 2 "X1" (0-2), 3 "X2" (1-3).
// Floor 1: footing "F1" on node 3 (bottom -1.5), girder "FG1" on row 0.
// Floor 2: column "C1" on node 3 (bottom 3.0), girder "G1" on row 0 (levels
// -0.05 / -0.1), slab "S1" over all four nodes.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "plan/model/fsz_model.h"
#include "plan_fixture.h"

namespace vorn::test {

// Little-endian bytes written field by field.
class ExpectedBytes {
 public:
  ExpectedBytes& I(std::int32_t v) { return Raw(&v, 4); }
  ExpectedBytes& F(float v) { return Raw(&v, 4); }
  ExpectedBytes& B(std::uint8_t v) { return Raw(&v, 1); }
  ExpectedBytes& Zero(int n) {
    bytes_.append(static_cast<std::size_t>(n), '\0');
    return *this;
  }
  // A short string: length byte, text, zero bytes up to the capacity.
  ExpectedBytes& Name(const std::string& text, int capacity) {
    B(static_cast<std::uint8_t>(text.size()));
    bytes_ += text;
    return Zero(capacity - static_cast<int>(text.size()));
  }
  const std::string& str() const { return bytes_; }

 private:
  ExpectedBytes& Raw(const void* p, std::size_t n) {
    bytes_.append(static_cast<const char*>(p), n);
    return *this;
  }
  std::string bytes_;
};

class CompositeProject {
 public:
  // Writes the grid and both floors' plans; `edit` may change a floor's model
  // before it is saved.
  // Floors above 2 get the grid's empty plan; `basements` sets the floor
  // whose export writes the grid lines (basements + 2).
  explicit CompositeProject(const std::function<void(std::int32_t floor, TFszModel&)>& edit = nullptr,
                            int floors = 2, int basements = 0);
  std::string dir() const { return fixture.dir(); }
  std::string file(const std::string& name) const { return fixture.file(name); }
  // Runs the export pass as the main window does; messages are collected.
  void Export();
  // Runs the import pass.
  void Import();
  // Loads floor k into the fixture's model.
  TFszModel& Load(std::int32_t floor);
  // Loads floor k, lets `edit` change it and saves it.
  void Edit(std::int32_t floor, const std::function<void(TFszModel&)>& edit);

  PlanFixture fixture;
  std::vector<std::string> messages;
};

}  // namespace vorn::test
