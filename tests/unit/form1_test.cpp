// The main window's declaration and its event log, headless.
#include "log/event_log.h"
#include "tools/scenario/session.h"
#include "windows/form1.h"
#include "windows/form1/panels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace velmora {
namespace {

struct Form1Test : ::testing::Test {
    Session s{StartOptions{}};
    Form1& f = s.app.form1();
};

// The top-left corner of an element in twips of the window's client area.
std::pair<double, double> absolute(const Element& e) {
    double x = e.Left(), y = e.Top();
    for (const Element* c = e.container(); c; c = c->container()) {
        x = x * c->scaleX() + c->Left() + (c->hasBorder() ? 30 : 0);
        y = y * c->scaleY() + c->Top() + (c->hasBorder() ? 30 : 0);
    }
    return {x, y};
}

TEST_F(Form1Test, NothingPlacedOnTheWindowItselfShowsInsideTheStandardClientArea) {
    // Slots, number labels and the two size hints stand directly on the window;
    // the area above the status bar is 9840 x 8400 at the standard size.
    for (auto& e : f.elements()) {
        if (e->container() || (e->kind() != Kind::Image && e->kind() != Kind::Label)) continue;
        auto [x, y] = absolute(*e);
        EXPECT_TRUE(x >= 9840 || y >= 8400) << e->fullName() << " at " << x << ", " << y;
    }
}

TEST_F(Form1Test, EveryPictureOfTheWindowHasArtworkOfItsSize) {
    const std::filesystem::path dir = VELMORA_PICTURES_DIR;
    const std::regex size(R"re(<svg[^>]*\bwidth="([0-9.]+)"[^>]*\bheight="([0-9.]+)")re");
    for (auto& e : f.elements()) {
        const PictureRef& p = e->Picture();
        if (!p || p->slot() != e->fullName()) continue;
        std::ifstream in(dir / (p->artwork() + ".svg"));
        ASSERT_TRUE(in) << p->slot() << " has no artwork " << p->artwork() << ".svg";
        std::string svg((std::istreambuf_iterator<char>(in)), {});
        std::smatch m;
        ASSERT_TRUE(std::regex_search(svg, m, size)) << p->artwork();
        EXPECT_NEAR(std::stod(m[1]) * 15, p->width(), 1) << p->slot();
        EXPECT_NEAR(std::stod(m[2]) * 15, p->height(), 1) << p->slot();
    }
}

TEST_F(Form1Test, TheLogKeepsItsNewestLinesOnly) {
    for (int i = 1; i <= kLogLinesKept + 700; ++i) LogLine(s.app, ">line " + std::to_string(i));
    const std::string& text = eventLog(f).Text();
    std::size_t lines = 1;
    for (std::size_t pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos + 2)) ++lines;
    EXPECT_EQ(lines, std::size_t(kLogLinesKept));
    EXPECT_EQ(text.rfind(">line " + std::to_string(kLogLinesKept + 700) + " At", 0), 0u) << "newest on top";
    EXPECT_EQ(text.find("+----"), std::string::npos) << "the banner went first";
}

}  // namespace
}  // namespace velmora
