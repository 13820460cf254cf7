// Touchstone files as other programs read them: the option line, and the
// four parameters in the format's order, shown with a matrix whose every
// entry differs (a filter is reciprocal and could not tell S21 from S12).
#include "Touchstone.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

TEST(Touchstone, OptionLineThenS11S21S12S22PerFrequency)
{
    const rf::SParameters s{{0.1, -0.2}, {0.3, 0.4}, {-0.5, 0.6}, {0.7, -0.8}};
    const rf::SParameters t{{1e-9, 0}, {0.125, -1e-7}, {0, 0}, {-0.25, 0.5}};
    const std::string text = rf::touchstone2Port({{1e6, s}, {30e6, t}}, 50, "Butterworth\n7 MHz");
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "! Butterworth");
    EXPECT_EQ(lines[1], "! 7 MHz");
    EXPECT_EQ(lines[2], "# Hz S RI R 50");

    const auto numbers = [](const std::string& line) {
        std::istringstream words(line);
        std::vector<double> v;
        for (double x; words >> x;)
            v.push_back(x);
        return v;
    };
    EXPECT_EQ(numbers(lines[3]), (std::vector<double>{1e6, 0.1, -0.2, 0.3, 0.4, -0.5, 0.6, 0.7, -0.8}));
    EXPECT_EQ(numbers(lines[4]), (std::vector<double>{30e6, 1e-9, 0, 0.125, -1e-7, 0, 0, -0.25, 0.5}));
}
