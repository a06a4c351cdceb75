// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/shortestnumbers.h"

#include <algorithm>
#include <cmath>

namespace huebix {

namespace {

// Enough for every colour of the cube in every notation (the benchmark checks them all);
// the search never needs more than four.
constexpr int MostDecimals = 8;

constexpr double PowersOfTen[MostDecimals + 1] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// A value to search for: an exact value and whether it is a hue (a full turn is written 0).
// A fixed number is written as it is and never searched.
struct Candidate {
    double exact = 0;
    bool hue = false;
    bool fixed = false;
    WrittenNumber written{};
};

// The value at a count of decimals: the nearest (half away from zero), or with other the
// neighbour on the other side of the exact value, which can round-trip where the nearest
// does not because the other two numbers are rounded too.
WrittenNumber rounded(const Candidate& value, int decimals, bool other = false)
{
    const double scaled = value.exact * PowersOfTen[decimals];
    long long units = std::llround(scaled);
    if (other)
        units += static_cast<double>(units) > scaled ? -1 : 1;
    const auto turn = 360 * static_cast<long long>(PowersOfTen[decimals]);
    if (value.hue && units >= turn)
        units -= turn;
    if (value.hue && units < 0)
        units += turn;
    return {units, decimals, false};
}

// Finds the fewest decimals, first one count for all three numbers, then each number's own.
template <typename Back>
WrittenNumbers shortest(const Rgb& colour, std::array<Candidate, 3> parts, Back back)
{
    WrittenNumbers numbers{};
    for (size_t i = 0; i < 3; ++i)
        numbers[i] = parts[i].written;
    auto fits = [&](const WrittenNumbers& n) { return roundsTo(back(n[0], n[1], n[2]), colour); };
    auto withDecimals = [&](WrittenNumbers n, size_t only, int decimals, bool other = false) {
        for (size_t i = 0; i < 3; ++i) {
            if (!parts[i].fixed && (only > 2 || i == only))
                n[i] = rounded(parts[i], decimals, other);
        }
        return n;
    };
    int common = 0;
    for (; common < MostDecimals; ++common) {
        if (fits(withDecimals(numbers, 3, common)))
            break;
    }
    numbers = withDecimals(numbers, 3, common);
    // Then each number as short as the others allow, again until none can be shortened: a
    // number shortened late can let an earlier one lose a decimal too.
    for (bool shortened = true; shortened;) {
        shortened = false;
        for (size_t i = 0; i < 3; ++i) {
            if (parts[i].fixed)
                continue;
            for (int fewer = 0; fewer < numbers[i].decimals && !shortened; ++fewer) {
                for (const bool other : {false, true}) {
                    const WrittenNumbers shorter = withDecimals(numbers, i, fewer, other);
                    if (fits(shorter)) {
                        numbers = shorter;
                        shortened = true;
                        break;
                    }
                }
            }
        }
    }
    return numbers;
}

Candidate searched(double exact, bool hue = false)
{
    return {exact, hue, false, {}};
}

Candidate fixedAs(long long units, bool none = false)
{
    return {0, false, true, {units, 0, none}};
}

bool isGrey(const Rgb& c)
{
    return c.red == c.green && c.green == c.blue;
}

} // namespace

double WrittenNumber::value() const
{
    return none ? 0.0 : static_cast<double>(units) / PowersOfTen[std::clamp(decimals, 0, MostDecimals)];
}

bool roundsTo(const Channels& channels, const Rgb& colour)
{
    const int target[3] = {colour.red, colour.green, colour.blue};
    for (size_t i = 0; i < 3; ++i) {
        // Unclamped: a text that gives the colour only once clamped (oklch(63% 1 29) for
        // red) lies outside sRGB, where browsers map it to the gamut by other rules.
        const double level = channels[i] * 255.0;
        if (!(std::abs(level - target[i]) < 0.5 - 1e-4))
            return false;
    }
    return true;
}

WrittenNumbers hslNumbers(const Rgb& colour)
{
    const Hsl hsl = srgbToHsl(colour);
    const bool grey = isGrey(colour);
    return shortest(colour,
                    {grey ? fixedAs(0, true) : searched(hsl.hue, true),
                     grey ? fixedAs(0) : searched(hsl.saturation), searched(hsl.lightness)},
                    [](const WrittenNumber& h, const WrittenNumber& s, const WrittenNumber& l) {
                        return hslToSrgb(h.value(), s.value(), l.value());
                    });
}

WrittenNumbers hwbNumbers(const Rgb& colour)
{
    const Hwb hwb = srgbToHwb(colour);
    return shortest(colour,
                    {isGrey(colour) ? fixedAs(0, true) : searched(hwb.hue, true), searched(hwb.whiteness),
                     searched(hwb.blackness)},
                    [](const WrittenNumber& h, const WrittenNumber& w, const WrittenNumber& b) {
                        return hwbToSrgb(h.value(), w.value(), b.value());
                    });
}

WrittenNumbers hsvNumbers(const Rgb& colour)
{
    const Hsv hsv = srgbToHsv(colour);
    const bool grey = isGrey(colour);
    return shortest(colour,
                    {grey ? fixedAs(0) : searched(hsv.hue, true), grey ? fixedAs(0) : searched(hsv.saturation),
                     searched(hsv.value)},
                    [](const WrittenNumber& h, const WrittenNumber& s, const WrittenNumber& v) {
                        return hsvToSrgb(h.value(), s.value(), v.value());
                    });
}

WrittenNumbers labNumbers(const Rgb& colour)
{
    const Lab lab = srgbToLabD50(colour);
    const bool grey = isGrey(colour);
    // A grey has no a or b; the arithmetic leaves a few millionths.
    return shortest(colour, {searched(lab.L), grey ? fixedAs(0) : searched(lab.a), grey ? fixedAs(0) : searched(lab.b)},
                    [](const WrittenNumber& l, const WrittenNumber& a, const WrittenNumber& b) {
                        return labD50ToSrgb({l.value(), a.value(), b.value()});
                    });
}

WrittenNumbers okLchNumbers(const Rgb& colour)
{
    const OkLch lch = srgbToOkLch(colour);
    const bool grey = isGrey(colour);
    return shortest(colour,
                    {searched(lch.L * 100.0), grey ? fixedAs(0) : searched(lch.chroma),
                     grey ? fixedAs(0, true) : searched(lch.hue, true)},
                    [](const WrittenNumber& l, const WrittenNumber& c, const WrittenNumber& h) {
                        return okLchToSrgb({l.value() / 100.0, c.value(), h.value()});
                    });
}

WrittenNumbers displayP3Numbers(const Rgb& colour)
{
    const Channels p3 = srgbToDisplayP3(colour);
    return shortest(colour, {searched(p3[0]), searched(p3[1]), searched(p3[2])},
                    [](const WrittenNumber& r, const WrittenNumber& g, const WrittenNumber& b) {
                        return displayP3ToSrgb({r.value(), g.value(), b.value()});
                    });
}

Lab writtenLab(const Rgb& colour)
{
    const WrittenNumbers n = labNumbers(colour);
    return {n[0].value(), n[1].value(), n[2].value()};
}

} // namespace huebix
