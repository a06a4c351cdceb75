// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/nearestname.h"

#include "colour/channeltext.h"
#include "colour/colourspaces.h"
#include "colour/referencetables.h"

#include <algorithm>
#include <array>
#include <cmath>

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#include <immintrin.h>
#define HUEBIX_CLEAR_UPPER_VECTOR_STATE 1
#endif

namespace huebix {

namespace {

#ifdef HUEBIX_CLEAR_UPPER_VECTOR_STATE
__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}
#endif

// Code run earlier in the process (found after the reference tables were built) can leave
// the upper halves of the AVX registers in use. From then on every switch between the
// plain SSE code of Little CMS and the AVX code of the maths library pays for them: a
// difference took 2 us instead of 0.2 us. Clearing them before a search removes that.
void clearUpperVectorState()
{
#ifdef HUEBIX_CLEAR_UPPER_VECTOR_STATE
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        zeroUpperHalves();
#endif
}

struct Entry {
    Lab lab;
    int position;
};

// The Lab values of the 140 entries, worked out once, sorted by lightness.
struct NameSpace {
    std::array<Entry, 140> byLightness{};
    std::array<Lab, 140> byPosition{};
};

const NameSpace& nameSpace()
{
    static const NameSpace space = [] {
        NameSpace s;
        const auto& colours = colourTables().javaScriptColours;
        for (size_t i = 0; i < colours.size(); ++i) {
            s.byPosition[i] = srgbToLabD65(splitColourLong(colours[i]));
            s.byLightness[i] = {s.byPosition[i], int(i)};
        }
        std::stable_sort(s.byLightness.begin(), s.byLightness.end(),
                         [](const Entry& a, const Entry& b) { return a.lab.L < b.lab.L; });
        return s;
    }();
    return space;
}

// CIEDE2000 is never below the lightness term |dL| / SL: the chroma and hue terms, even
// with the rotation term at its extreme of -2, add a square. SL grows away from L = 50
// and is largest at L = 0 or 100, where it is 1 + 0.015 * 2500 / sqrt(2520).
const double LargestSL = 1.0 + 0.015 * 2500.0 / std::sqrt(2520.0);

bool nearer(double deltaE, int position, const NearestName& best)
{
    return best.position < 0 || deltaE < best.deltaE || (deltaE == best.deltaE && position < best.position);
}

NearestName exactMatch(const Rgb& colour)
{
    const int position = findJavaScriptColour(colourLong(colour));
    if (position < 0)
        return {};
    return {position, 0.0, true};
}

} // namespace

NearestName findNearestJavaScriptName(const Rgb& colour)
{
    if (NearestName exact = exactMatch(colour); exact.exact)
        return exact;
    const NameSpace& space = nameSpace();
    clearUpperVectorState();
    const Lab lab = srgbToLabD65(colour);
    const auto& entries = space.byLightness;
    // Walk outwards from the colour's lightness and stop on each side once the lightness
    // bound alone is further than the best found: no entry beyond can be nearer.
    const auto start = std::lower_bound(entries.begin(), entries.end(), lab.L,
                                        [](const Entry& e, double l) { return e.lab.L < l; });
    auto up = start - entries.begin();
    auto down = up - 1;
    const auto count = static_cast<std::ptrdiff_t>(entries.size());
    NearestName best;
    auto consider = [&](const Entry& e) {
        const double bound = std::abs(e.lab.L - lab.L) / LargestSL;
        if (best.position >= 0 && bound > best.deltaE)
            return false;
        const double d = deltaE2000(lab, e.lab);
        if (nearer(d, e.position, best))
            best = {e.position, d, false};
        return true;
    };
    bool upOpen = true;
    bool downOpen = true;
    while (upOpen || downOpen) {
        upOpen = upOpen && up < count && consider(entries[static_cast<size_t>(up++)]);
        downOpen = downOpen && down >= 0 && consider(entries[static_cast<size_t>(down--)]);
    }
    return best;
}

NearestName findNearestJavaScriptNameByScan(const Rgb& colour)
{
    if (NearestName exact = exactMatch(colour); exact.exact)
        return exact;
    const NameSpace& space = nameSpace();
    clearUpperVectorState();
    const Lab lab = srgbToLabD65(colour);
    NearestName best;
    for (int i = 0; i < int(space.byPosition.size()); ++i) {
        const double d = deltaE2000(lab, space.byPosition[static_cast<size_t>(i)]);
        if (nearer(d, i, best))
            best = {i, d, false};
    }
    return best;
}

} // namespace huebix
