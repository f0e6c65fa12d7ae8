#include "core/BarLayout.h"

#include <algorithm>
#include <cstdint>

#include "ui/MulDiv.h"

namespace {

constexpr BarPreset kPreset36{36, 5, 14};
constexpr BarPreset kPreset30{30, 5, 12};
constexpr BarPreset kPreset18{18, 3, 6};
constexpr BarPreset kPreset24{24, 4, 8};

// A line between two groups is this thick and lengthens the bar by as much.
constexpr int kGroupLineThickness = 2;

// The place along the bar (0 for the first) that cell k takes.
int PlaceOf(int k) {
  return (k - 1) / 2;
}

// The places that count cells take, the last one perhaps half full.
int PlacesFor(int count) {
  return count / 2 + count % 2;
}

// A rectangle in the bar's own terms: along its length and across it.
struct Span {
  int along;
  int across;
  int length;
  int breadth;
};

// The helper that turns the bar: standing, along is down; lying, along is
// to the right. Each edge is then rounded at the scale on its own.
ui::TRect Place(const Span& span, const BarShape& shape) {
  return shape.vertical ? shape.scale.Rect(span.across, span.along, span.breadth, span.length)
                        : shape.scale.Rect(span.along, span.across, span.length, span.breadth);
}

// The places after which a line is drawn: after the last place of every
// group but the last, when that group and the next hold cells.
std::vector<int> LinePlaces(const BarShape& shape) {
  std::vector<int> places;
  if (!shape.groupLines || shape.cellCount <= 0) return places;
  const int lastPlace = PlaceOf(shape.cellCount);
  int previousEnd = 0;
  for (int g = 0; g + 1 < kCellGroupCount; ++g) {
    const int end = std::clamp(shape.groupEnds[g], 0, shape.cellCount);
    if (end > previousEnd && PlaceOf(end) < lastPlace &&
        (places.empty() || places.back() < PlaceOf(end))) {
      places.push_back(PlaceOf(end));
    }
    previousEnd = std::max(previousEnd, end);
  }
  return places;
}

}  // namespace

CellGroupEnds GroupEndsFor(int cellCount) {
  CellGroupEnds ends{};
  if (cellCount <= 0) return ends;
  const int places = PlacesFor(cellCount);
  const int share = places / kCellGroupCount;
  const int larger = places % kCellGroupCount;
  int placesSoFar = 0;
  for (int g = 0; g < kCellGroupCount; ++g) {
    placesSoFar += share + (g < larger ? 1 : 0);
    ends[g] = static_cast<int>(std::min<std::int64_t>(2LL * placesSoFar, cellCount));
  }
  return ends;
}

int CellGroupOf(const CellGroupEnds& ends, int k) {
  for (int g = 0; g + 1 < kCellGroupCount; ++g) {
    if (k <= ends[g]) return g;
  }
  return kCellGroupCount - 1;
}

BarPreset PresetFor(int requested) {
  return requested == 36   ? kPreset36
         : requested == 30 ? kPreset30
         : requested == 18 ? kPreset18
                           : kPreset24;
}

// In the design's pixels, with S the cell edge and R a third of it: the head
// strip is 2R long from 1; the first place begins 3 after it; each line
// between groups takes its thickness after its place; the minimize button
// begins 2 after the last place and is 2R long; the other three buttons are
// S long, 1 apart; the window ends 7 after the last button. Across, the head
// strip, the buttons and the two lines of cells begin at 1 and span 2S; the
// window is 2S + 8 broad.
BarLayout LayOutBar(const BarShape& shape) {
  const BarPreset preset = PresetFor(shape.cellEdge);
  const int s = preset.cellEdge;
  const int r = (s + 1) / 3;
  const int breadth = 2 * s;
  const int count = std::max(shape.cellCount, 0);
  const int places = PlacesFor(count);
  const std::vector<int> linePlaces = LinePlaces(shape);

  BarLayout layout;
  layout.head = Place({1, 1, 2 * r, breadth}, shape);

  const int firstPlace = 1 + 2 * r + 3;
  const auto placeBegins = [&](int place) {
    const auto linesBefore = std::count_if(linePlaces.begin(), linePlaces.end(),
                                           [place](int after) { return after < place; });
    return firstPlace + place * s + static_cast<int>(linesBefore) * kGroupLineThickness;
  };
  layout.cells.reserve(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    layout.cells.push_back(Place({placeBegins(PlaceOf(k)), k % 2 == 1 ? 1 : s + 1, s, s}, shape));
  }
  for (const int after : linePlaces) {
    const int along = placeBegins(after + 1) - kGroupLineThickness;
    layout.groupLines.push_back(Place({along, 1, kGroupLineThickness, breadth}, shape));
  }

  const int minimizeAlong = placeBegins(places) + 2;
  const int changeCaseAlong = minimizeAlong + 2 * r + 1;
  const int aboutAlong = changeCaseAlong + s + 1;
  const int endAlong = aboutAlong + s + 1;
  layout.minimize = Place({minimizeAlong, 1, 2 * r, breadth}, shape);
  layout.changeCase = Place({changeCaseAlong, 1, s, breadth}, shape);
  layout.about = Place({aboutAlong, 1, s, breadth}, shape);
  layout.end = Place({endAlong, 1, s, breadth}, shape);

  const int outerLength = shape.scale.Px(endAlong + s + 7);
  const int outerBreadth = shape.scale.Px(breadth + 8);
  layout.outer =
      shape.vertical ? ui::TSize{outerBreadth, outerLength} : ui::TSize{outerLength, outerBreadth};
  layout.hiddenButtonAcross = shape.scale.Px(breadth + 8 + 10);

  // At 96 dots per inch the character's font is h points, h = S less the
  // preset's shrink, which is the cell height MulDiv(h, 96, 72) in pixels;
  // at any other density the character keeps that share of its cell.
  layout.cellFontHeight =
      shape.scale.Px(ui::MulDiv(s - preset.fontShrink, ui::TScale::kDesignPixelsPerInch, 72));
  layout.textTopBias = shape.scale.Px(preset.textTopBias);
  return layout;
}
