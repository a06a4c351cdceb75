// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/nearestname.h"

#include "colour/channeltext.h"
#include "colour/colourspaces.h"
#include "colour/referencetables.h"
#include "colour/shortestnumbers.h"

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

// The CSS named colours beyond the 140 of the JavaScript palette, after them in order. The
// grey spellings share their colours with JavaScript entries, whose names come first.
struct ExtraName {
    const char* name;
    qint32 colour;
};
const std::array<ExtraName, CssNameCount - 140> ExtraNames = {{
    {"rebeccapurple", 0x663399},
    {"darkgrey", 0xA9A9A9},
    {"darkslategrey", 0x2F4F4F},
    {"dimgrey", 0x696969},
    {"grey", 0x808080},
    {"lightgray", 0xD3D3D3},
    {"lightslategrey", 0x778899},
    {"slategrey", 0x708090},
}};

struct Entry {
    Lab lab;
    int position;
};

// The Lab values of the entries as their lab() texts write them, worked out once, sorted by lightness.
struct NameSpace {
    std::array<Entry, CssNameCount> byLightness{};
    std::array<Lab, CssNameCount> byPosition{};
};

const NameSpace& nameSpace()
{
    static const NameSpace space = [] {
        NameSpace s;
        for (int i = 0; i < CssNameCount; ++i) {
            const auto k = static_cast<size_t>(i);
            s.byPosition[k] = writtenLab(cssNameColour(i));
            s.byLightness[k] = {s.byPosition[k], i};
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
    int position = findJavaScriptColour(colourLong(colour));
    const qint32 value = (colour.red << 16) | (colour.green << 8) | colour.blue;
    for (size_t k = 0; position < 0 && k < ExtraNames.size(); ++k) {
        if (ExtraNames[k].colour == value)
            position = 140 + int(k);
    }
    if (position < 0)
        return {};
    return {position, 0.0, true};
}

} // namespace

QString cssColourName(int position)
{
    if (position >= 140 && position < CssNameCount)
        return QString::fromLatin1(ExtraNames[static_cast<size_t>(position - 140)].name);
    return preferredJavaScriptName(position);
}

Rgb cssNameColour(int position)
{
    if (position >= 140 && position < CssNameCount) {
        const qint32 c = ExtraNames[static_cast<size_t>(position - 140)].colour;
        return Rgb{(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF};
    }
    return splitColourLong(colourTables().javaScriptColours[static_cast<size_t>(position)]);
}

QString cssNameSpelling(int position)
{
    if (position >= 140 && position < CssNameCount)
        return cssColourName(position);
    return colourTables().javaScriptNames[static_cast<size_t>(position)];
}

NearestName findNearestCssName(const Rgb& colour)
{
    if (NearestName exact = exactMatch(colour); exact.exact)
        return exact;
    const NameSpace& space = nameSpace();
    clearUpperVectorState();
    const Lab lab = writtenLab(colour);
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

NearestName findNearestCssNameByScan(const Rgb& colour)
{
    if (NearestName exact = exactMatch(colour); exact.exact)
        return exact;
    const NameSpace& space = nameSpace();
    clearUpperVectorState();
    const Lab lab = writtenLab(colour);
    NearestName best;
    for (int i = 0; i < int(space.byPosition.size()); ++i) {
        const double d = deltaE2000(lab, space.byPosition[static_cast<size_t>(i)]);
        if (nearer(d, i, best))
            best = {i, d, false};
    }
    return best;
}

} // namespace huebix
