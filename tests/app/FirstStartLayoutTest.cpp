// The first start's arrangement: the frame on most of the screen, the object view with as many
// whole pages as fit and nothing over it.

#include <gtest/gtest.h>

#include "app/core/FirstStartLayout.h"
#include "app/core/ObjectViewGeometry.h"

namespace bw {
namespace {

TEST(FirstStartLayout, TheFrameTakesMostOfTheScreenCentred) {
  EXPECT_EQ(FirstStartFrame({0, 0, 1600, 1000}), (ViewRect{80, 50, 1440, 900}));
  EXPECT_EQ(FirstStartFrame({0, 30, 1024, 738}), (ViewRect{51, 67, 921, 664}));
}

TEST(FirstStartLayout, TheViewShowsWholePagesAndNothingCoversIt) {
  struct Case {
    int32_t areaWidth, areaHeight, zoom;
    int32_t pages;
  };
  // Areas of the frames on 1600 x 1000 and 1024 x 768 screens, and a very small one.
  const Case cases[] = {{1430, 760, 1, 4}, {910, 520, 1, 2}, {500, 300, 1, 1}, {1430, 760, 2, 2}};
  for (const Case& c : cases) {
    FirstStartInputs in{c.areaWidth, c.areaHeight, 264, 256, 8, 30, c.zoom, 14, true};
    const FirstStartPlaces places = ArrangeFirstStartWindows(in);
    EXPECT_EQ(places.pages, c.pages) << c.areaWidth << " " << c.zoom;
    EXPECT_EQ(places.view.width, ClientWidthForPages(c.pages, c.zoom) + 8);
    for (const ViewRect& other : {places.overview, places.emulator, places.list}) {
      EXPECT_FALSE(Overlaps(other, places.view)) << c.areaWidth;
    }
    EXPECT_EQ(places.view.top, places.overview.height);
    EXPECT_GE(places.list.height, 120);
  }
}

}  // namespace
}  // namespace bw
