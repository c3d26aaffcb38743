#include "vcl/WindowPlacement.h"

#include <algorithm>
#include <optional>

namespace vcl {
namespace {

// `start` moved just far enough that [start, start + length) lies in [low, high); a length that
// does not fit starts at `low`.
int Within(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

// The window beside `around` on one side, lined up with the owner along the other axis; nullopt
// when that side of the work area has no room for it.
enum class Side { Right, Below, Left, Above };

std::optional<TBounds> Beside(const TBounds& around, Side side, const TToolWindowSite& site,
                              int width, int height) {
    const TBounds& work = site.WorkArea;
    const int alignedTop = Within(site.Owner.Top, height, work.Top, work.Bottom());
    const int alignedLeft = Within(site.Owner.Left, width, work.Left, work.Right());
    TBounds place{alignedLeft, alignedTop, width, height};
    switch (side) {
    case Side::Right:
        place.Left = around.Right();
        break;
    case Side::Left:
        place.Left = around.Left - width;
        break;
    case Side::Below:
        place.Top = around.Bottom();
        break;
    case Side::Above:
        place.Top = around.Top - height;
        break;
    }
    const bool fits = place.Left >= work.Left && place.Right() <= work.Right() &&
                      place.Top >= work.Top && place.Bottom() <= work.Bottom();
    return fits ? std::optional<TBounds>(place) : std::nullopt;
}

} // namespace

TBounds PlaceToolWindow(const TToolWindowSite& site, int width, int height) {
    const std::pair<const TBounds*, Side> tries[] = {
        {&site.Owner, Side::Right},       {&site.Owner, Side::Below},
        {&site.Owner, Side::Left},        {&site.KeepVisible, Side::Right},
        {&site.KeepVisible, Side::Left},  {&site.KeepVisible, Side::Below},
        {&site.KeepVisible, Side::Above},
    };
    for (const auto& [around, side] : tries)
        if (auto place = Beside(*around, side, site, width, height))
            return *place;
    const TBounds& work = site.WorkArea;
    return {std::max(work.Left, work.Right() - width), std::max(work.Top, work.Bottom() - height),
            width, height};
}

} // namespace vcl
