#pragma once
// What the plan outline code leaves behind, to compare two ways of computing
// it: the program-wide values it reads and writes, and the model's bytes.

#include <cstddef>
#include <cstring>
#include <string>

#include "app/program_tables.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_drawing.h"

namespace vorn::test {

template <class T>
inline void Append(std::string& s, const T& v) {
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The program-wide values the outline code reads and leaves.
struct Globals {
  TMemberRunState Run;
  TNodeShape Shape;
  float Lookup = 0;
  float NodeX[12] = {}, NodeY[12] = {}, MemberX[9] = {}, MemberY[9] = {}, FrameX[9] = {}, FrameY[9] = {};
  float LabelX = 0, LabelY = 0;
  std::int32_t LabelAngle = 0, Geom = 0;
  float Ext[4] = {};

  static Globals Take() {
    Globals g;
    g.Run = MemberRun;
    g.Shape = NodeShape;
    g.Lookup = LookupLevel;
    std::memcpy(g.NodeX, NodeOutlineX, sizeof g.NodeX);
    std::memcpy(g.NodeY, NodeOutlineY, sizeof g.NodeY);
    std::memcpy(g.MemberX, MemberOutlineX, sizeof g.MemberX);
    std::memcpy(g.MemberY, MemberOutlineY, sizeof g.MemberY);
    std::memcpy(g.FrameX, MemberFrameX, sizeof g.FrameX);
    std::memcpy(g.FrameY, MemberFrameY, sizeof g.FrameY);
    g.LabelX = NameLabelX;
    g.LabelY = NameLabelY;
    g.LabelAngle = NameLabelAngle;
    g.Geom = GeomMode;
    std::memcpy(g.Ext, ExtSegPoints, sizeof g.Ext);
    return g;
  }
  void Give() const {
    MemberRun = Run;
    NodeShape = Shape;
    LookupLevel = Lookup;
    std::memcpy(NodeOutlineX, NodeX, sizeof NodeX);
    std::memcpy(NodeOutlineY, NodeY, sizeof NodeY);
    std::memcpy(MemberOutlineX, MemberX, sizeof MemberX);
    std::memcpy(MemberOutlineY, MemberY, sizeof MemberY);
    std::memcpy(MemberFrameX, FrameX, sizeof FrameX);
    std::memcpy(MemberFrameY, FrameY, sizeof FrameY);
    NameLabelX = LabelX;
    NameLabelY = LabelY;
    NameLabelAngle = LabelAngle;
    GeomMode = Geom;
    std::memcpy(ExtSegPoints, Ext, sizeof Ext);
  }
  std::string Bytes() const {
    std::string s;
    for (float v : {Run.WidthA, Run.WidthB, Run.WidthC, Run.RunStartWidth, Run.GirderLevel, Run.Offset, Run.Level1,
                    Run.Level2, Run.ArcCentreX, Run.ArcCentreY, Run.ArcRadius, Run.ArcMidX, Run.ArcMidY,
                    Run.ArcMidDistance}) {
      Append(s, v);
    }
    for (const TJunctionEntry& e : Run.Junctions) {
      for (std::int32_t v : {e.Code, e.Row, e.First, e.Last, e.Mark, e.Kind, e.OrderRow}) Append(s, v);
      s += e.Name + "|";
      Append(s, e.Depth);
    }
    Append(s, Run.JunctionArcs);
    s += Shape.Name + "|";
    Append(s, Shape.IsColumn);
    Append(s, Shape.Size);
    for (float v : {Shape.OffsetX, Shape.OffsetY, Shape.CentreX, Shape.CentreY, Shape.ExportLevel, Lookup, LabelX,
                    LabelY}) {
      Append(s, v);
    }
    Append(s, Shape.FootShape);
    Append(s, Shape.ColShape);
    for (const float* a : {NodeX, NodeY}) s.append(reinterpret_cast<const char*>(a), 12 * sizeof(float));
    for (const float* a : {MemberX, MemberY, FrameX, FrameY}) {
      s.append(reinterpret_cast<const char*>(a), 9 * sizeof(float));
    }
    Append(s, LabelAngle);
    Append(s, Geom);
    Append(s, Ext);
    return s;
  }
};

// The model values an outline computation writes.
inline std::string RunFields(const TFszModel& m) {
  std::string s;
  Append(s, m.UpperColumnPass);
  Append(s, m.UpperColumnMode);
  Append(s, m.UpperNodeIndex);
  return s;
}

// Calls f(offset, size) for each of the model's plain stretches (between the
// members that own memory).
template <class F>
void ForEachModelStretch(const TFszModel& m, F f) {
  auto at = [&m](const auto& member) {
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&m));
  };
  f(at(m.GridXCount), at(m.FixAllList) - at(m.GridXCount));
  f(at(m.ListCounts), at(m.FootingCache) - at(m.ListCounts));
  f(at(m.CurPart), at(m.TipText) - at(m.CurPart));
  f(at(m.SectionShown), at(m.LabelFont.FaceName) - at(m.SectionShown));
  f(at(m.ViewOriginX), sizeof m - at(m.ViewOriginX));
}

inline bool SameModelBytes(const TFszModel& a, const TFszModel& b) {
  bool same = true;
  ForEachModelStretch(a, [&](std::size_t at, std::size_t size) {
    same = same && std::memcmp(reinterpret_cast<const char*>(&a) + at, reinterpret_cast<const char*>(&b) + at, size) == 0;
  });
  return same;
}

}  // namespace vorn::test
