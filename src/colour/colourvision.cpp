// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colourvision.h"

#include "colour/colourspaces.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace huebix {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", IEEE TVCG 15(6), 2009: the matrices for severity 1.0.
const Matrix Protanopia = {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
const Matrix Deuteranopia = {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
const Matrix Tritanopia = {{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

int eightBits(double linearLight)
{
    return static_cast<int>(std::lround(encodeChannel(std::clamp(linearLight, 0.0, 1.0)) * 255.0));
}

} // namespace

Rgb simulateColourVision(const Rgb& colour, ColourVision vision)
{
    const std::array<double, 3> light = {linearChannel(colour.red), linearChannel(colour.green),
                                         linearChannel(colour.blue)};
    if (vision == ColourVision::Achromatopsia) {
        const int grey = eightBits(relativeLuminance(colour));
        return Rgb{grey, grey, grey};
    }
    const Matrix& m = vision == ColourVision::Protanopia     ? Protanopia
                      : vision == ColourVision::Deuteranopia ? Deuteranopia
                                                             : Tritanopia;
    int seen[3];
    for (size_t row = 0; row < 3; ++row)
        seen[row] = eightBits(m[row][0] * light[0] + m[row][1] * light[1] + m[row][2] * light[2]);
    return Rgb{seen[0], seen[1], seen[2]};
}

std::vector<std::pair<int, int>> lookAlikePairs(std::span<const Rgb> colours, ColourVision vision)
{
    std::vector<Lab> full;
    std::vector<Lab> seen;
    for (const Rgb& c : colours) {
        full.push_back(srgbToLabD50(c));
        seen.push_back(srgbToLabD50(simulateColourVision(c, vision)));
    }
    std::vector<std::pair<int, int>> pairs;
    const int count = static_cast<int>(colours.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const auto a = static_cast<size_t>(i);
            const auto b = static_cast<size_t>(j);
            if (deltaE2000(full[a], full[b]) >= LookAlikeDeltaE && deltaE2000(seen[a], seen[b]) < LookAlikeDeltaE)
                pairs.emplace_back(i, j);
        }
    }
    return pairs;
}

QString lookAlikeText(const std::vector<std::pair<int, int>>& pairs)
{
    if (pairs.empty())
        return QStringLiteral("No marks look alike");
    // Marks joined by pairs form groups: one that looks like a second and a third puts
    // all three in a group, which reads shorter than the pairs.
    int highest = 0;
    for (const auto& [first, second] : pairs)
        highest = std::max({highest, first, second});
    std::vector<int> group(static_cast<size_t>(highest) + 1);
    for (size_t i = 0; i < group.size(); ++i)
        group[i] = static_cast<int>(i);
    auto root = [&](int i) {
        while (group[static_cast<size_t>(i)] != i)
            i = group[static_cast<size_t>(i)];
        return i;
    };
    for (const auto& [first, second] : pairs) {
        const int a = root(first);
        const int b = root(second);
        group[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    }
    QStringList sentences;
    for (int leader = 0; leader <= highest; ++leader) {
        QStringList members;
        for (int mark = leader; mark <= highest; ++mark) {
            if (root(mark) == leader)
                members << QString::number(mark + 1);
        }
        if (members.size() < 2)
            continue;
        const QString last = members.takeLast();
        sentences << QStringLiteral("%1 %2 and %3 look alike")
                         .arg(sentences.isEmpty() ? QStringLiteral("Marks") : QStringLiteral("marks"),
                              members.join(QStringLiteral(", ")), last);
    }
    return sentences.join(QStringLiteral("; "));
}

} // namespace huebix
