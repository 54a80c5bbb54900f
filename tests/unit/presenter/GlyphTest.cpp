// Named icons reach the page as glyphs of the icon set: the screen names the glyph and its
// colour, and GET /api/glyphs hands over each drawing once. Pictures of bytes go by an address.
#include "presenter/Presenter.h"

#include "platform/json/Dict.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"
#include "tests/unit/presenter/FixtureScene.h"
#include "tests/unit/presenter/ScreenViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

using test::findIn;

namespace {

// Member order matters: the manual clock is in place before the window is built, and the
// presenter, which is given a reference to the window, is destroyed before it.
class GlyphTest : public ::testing::Test {
protected:
    test::ManualClockScope clock;
    std::shared_ptr<ui::Window> window = presenter::testing::makeFixtureWindow();
    presenter::Presenter presenter { *window };

    // The assets are static state shared by the whole process, so they are cleared before and
    // after each test. The window already exists here, and running the clock until idle finishes
    // the work it queued.
    void SetUp() override
    {
        ui::Image::clearAssets();
        ui::Image::registerGlyph("ic_tab_home", "outlined/home", ui::Color::rgb255(36, 133, 189));
        ui::Image::registerGlyph("ic_broken", "outlined/no_such_glyph_here", ui::Color::black());
        ui::Image::registerShape("ic_cardTopShadow", "cardTop", ui::Color::white(), { 359, 56 });
        clock.runUntilIdle();
    }
    void TearDown() override { ui::Image::clearAssets(); }

    ui::ImageView& addImageView(std::string name)
    {
        auto view = std::make_shared<ui::ImageView>(ui::Rect { 10, 10, 30, 30 });
        view->name = std::move(name);
        // Taken before the pointer is moved into the view tree, which then keeps the view alive
        // for the returned reference.
        auto* raw = view.get();
        window->rootViewController()->view()->addSubview(std::move(view));
        clock.runUntilIdle();
        return *raw;
    }

    // Reads the view back from the JSON of the screen route, so a test sees what a page would
    // receive. If the reply does not parse or no view has that name, the result is an empty Dict,
    // and expectations on its members fail without a crash.
    Dict viewNamed(std::string const& name)
    {
        auto reply = presenter.handle("GET", "/api/screen", {}, "");
        auto screen = dict::parse(reply.body).value_or(Dict());
        for (auto const& layer : dict::array(screen, "layers")) {
            Dict root = dict::object(layer, "view");
            if (auto const* found = findIn(root, [&](Dict const& view) { return dict::string(view, "name") == name; }))
                return *found;
        }
        return Dict();
    }
};

TEST_F(GlyphTest, anIconIsSentAsItsGlyphAndColourAndAShapeAsItsName)
{
    addImageView("icon").setImage(ui::Image::named("ic_tab_home"));
    auto icon = dict::object(viewNamed("icon"), "image");
    EXPECT_EQ(dict::string(icon, "glyph"), "outlined/home");
    EXPECT_EQ(dict::string(icon, "color"), "rgba(36, 133, 189, 1)");
    EXPECT_EQ(dict::member(icon, "src"), nullptr) << "no file to fetch: the page draws it";

    auto& tinted = addImageView("tinted");
    // The tint is put on the image before the view gets it, and is reported under a key of its
    // own, "tint".
    tinted.setImage(ui::Image::named("ic_tab_home")->withTintColor(ui::Color::white()));
    EXPECT_EQ(dict::string(dict::object(viewNamed("tinted"), "image"), "tint"), "rgba(255, 255, 255, 1)") << "a tint replaces the colour";

    addImageView("card").setImage(ui::Image::named("ic_cardTopShadow"));
    auto card = dict::object(viewNamed("card"), "image");
    EXPECT_EQ(dict::string(card, "shape"), "cardTop");
    EXPECT_EQ(dict::member(card, "glyph"), nullptr);
}

TEST_F(GlyphTest, theGlyphsComeOnceEachAndAMissingOneIsLeftOut)
{
    auto reply = presenter.handle("GET", "/api/glyphs", {}, "");
    ASSERT_EQ(reply.status, 200);
    auto glyphs = dict::parse(reply.body).value_or(Dict());
    auto home = dict::string(glyphs, "outlined/home").value_or("");
    // With a start of 0, rfind matches only at the beginning, so this tests for a prefix. A
    // missing glyph becomes "" and fails here too.
    EXPECT_EQ(home.rfind("<svg", 0), 0u) << home;
    EXPECT_EQ(dict::member(glyphs, "outlined/no_such_glyph_here"), nullptr);
    // SetUp registers two glyphs and one shape; the glyph without a drawing and the shape are both
    // left out, which leaves one entry.
    EXPECT_EQ(glyphs.size(), 1u) << "shapes have no drawing to send";
}

TEST_F(GlyphTest, anAnimationSendsItsFrames)
{
    auto& loader = addImageView("loader");
    // The second frame has no drawing, yet it must still count as a frame: dropping it would
    // change the animation's timing.
    loader.animationImages = { ui::Image::named("ic_tab_home"), ui::Image::named("ic_broken") };
    loader.animationDuration = 0.5;
    loader.startAnimating();
    clock.runUntilIdle();
    auto view = viewNamed("loader");
    auto frames = dict::array(view, "animationImages");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(dict::string(frames[0], "glyph"), "outlined/home");
    EXPECT_EQ(dict::number(view, "animationDuration"), 0.5);
}

TEST_F(GlyphTest, aPicturesAddressChangesWithThePictureAndOnlyThen)
{
    auto& shown = addImageView("picture");
    // Encoding to PNG and loading it again gives an image backed by bytes, and each call makes a
    // new object. Equal addresses for two calls therefore come from equal content, not from a
    // shared object.
    auto pictureOf = [](ui::Color color) {
        auto png = ui::Image::filled({ 4, 3 }, color)->pngData();
        return ui::Image::fromData(png);
    };
    auto show = [&](std::shared_ptr<ui::Image> image) {
        shown.setImage(std::move(image));
        clock.runUntilIdle();
        return dict::string(dict::object(viewNamed("picture"), "image"), "src").value_or("");
    };
    auto first = show(pictureOf(ui::Color::white()));
    // Without this check, two missing addresses would both be "" and compare as equal below.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(show(pictureOf(ui::Color::white())), first) << "the same picture loaded again keeps its address";

    // A reused cell lets its picture go before the next one comes, which may take its place in memory.
    show(nullptr);
    auto second = show(pictureOf(ui::Color::black()));
    EXPECT_NE(second, first);
    // Splits the query by hand, because handle takes its parameters as a map. "a=1&b=2" gives a=1
    // with start moving to 4, then b=2 up to the end at 7; start becomes 8 and the loop stops.
    // Values are passed on as they stand, with no percent-decoding.
    auto query = second.substr(second.find('?') + 1);
    std::map<std::string, std::string> items;
    for (size_t start = 0; start < query.size();) {
        auto end = std::min(query.find('&', start), query.size());
        auto item = query.substr(start, end - start);
        items[item.substr(0, item.find('='))] = item.substr(item.find('=') + 1);
        start = end + 1;
    }
    auto bytes = presenter.handle("GET", "/api/image", items, "");
    // A newly made black picture encodes to the same bytes, so it can stand for the one on show:
    // the address has to deliver exactly those.
    auto black = pictureOf(ui::Color::black())->data();
    EXPECT_EQ(bytes.body, std::string(black.begin(), black.end()));
}

}
