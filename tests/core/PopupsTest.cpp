/*
 * Checks how a server reply is parsed, then how popups, a hidden king and a paged scroller react
 * to simulated touches. The fixtures build on each other: Popups starts a journey and opens an
 * empty layer, and Paging adds a scroller to that layer and makes itself the delegate. Tests press
 * buttons by picture name or drag between window points, wait where something moves, and compare
 * pictures, texts, counters or a log of events.
 */
#include <gmock/gmock.h>

#include "core/DB.h"
#include "core/PagingScroll.h"
#include "core/Reply.h"
#include "core/ui/HiddenKing.h"
#include "core/ui/Share.h"
#include "core/ui/Ui.h"
#include "engine/system/HttpClient.h"
#include "support/FakeHost.h"
#include "support/Journey.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;

TEST(Replies, AreAcceptedOnlyWithAStatusThatIsANumberAndNotNegative) {
    const auto reply = [](const char* body) { return Reply({.succeeded = true, .body = body}); };
    // The status need only begin with digits, and a blank or a UTF-8 byte order mark before it is
    // skipped. The mark is a literal of its own because the 1 would otherwise be read as part of
    // the last hex escape.
    for (const char* body : {"0", "1", "12abc,x", " 3",
                             "\xEF\xBB\xBF"
                             "1,abc"})
        EXPECT_TRUE(reply(body).accepted()) << body;
    // A sign without digits is no number, and a negative too long for an integer must not wrap
    // round to an accepted value.
    for (const char* body : {"", ",1", "-1", "-9999", "-99999999999999999999", "<html>1", "ok", "+"}) {
        EXPECT_FALSE(reply(body).accepted()) << body;
    }
    EXPECT_FALSE(Reply({.succeeded = false, .status = 500, .body = "1"}).accepted());
    EXPECT_EQ(reply("1,abc").text(1), "abc");
    // A field that the body lacks reads as empty text or as 0, without an error.
    EXPECT_EQ(reply("1,abc").text(2), "");
    EXPECT_EQ(reply("1,abc").integer(7), 0);
}

class Popups : public test::Journey {
protected:
    void SetUp() override {
        begin();
        layer = &open<Layer>();
    }

    Layer* layer = nullptr;
};

// The button lies under two covers in turn, first the popup and then the clear backdrop. The last
// press gets through only if both are gone, so it also proves that the cross and the callback took
// them away.
TEST_F(Popups, TakeEveryTouchButThoseOnTheirOwnButtons) {
    int beneath = 0;
    int inside = 0;
    ui::addButton(*layer, ui::kBack, [&] { ++beneath; }, {.at = {40, 40}});

    ui::Popup::closable(Frame::C, *layer).ok({0, -80}, [&] { ++inside; });
    press(kBack);
    press(kOk);
    press(kCross);
    auto& backdrop = ui::backdrop(*layer, {}, ui::Shade::Clear);
    press(kBack);
    EXPECT_EQ(beneath, 0);
    EXPECT_EQ(inside, 1);

    backdrop.menuCloseCallback();
    press(kBack);
    EXPECT_EQ(beneath, 1);
}

TEST_F(Popups, ANewFrameBringsOneCloseButtonBack) {
    auto& modal = layer->add(ModalLayer::create(), {.at = windowCentre()});
    modal.chgPop(Frame::C);
    modal.controlDelBtn(false);
    modal.controlDelBtn(false);
    EXPECT_THAT(pictures(), ElementsAre("popupC.png"));
    // Frame 9 is drawn as popupA.png, and changing the frame undoes the hiding of the cross.
    modal.chgPop(Frame{9});
    EXPECT_THAT(pictures(), ElementsAre("popupA.png", kCross));
    modal.controlDelBtn(true);
    EXPECT_THAT(pictures(), ElementsAre("popupA.png", kCross));
}

TEST_F(Popups, TheShareRowTellsItsAppsApartAndSavesAPicture) {
    test::FakeHost host;
    ui::addShareRow(
        ui::Popup::framed(Frame::B, *layer), {0, -110}, [](ui::ShareApp app) { ui::shareScreen(app, "\n"); },
        ui::button(ui::kSaveIcon, [this] { ui::savePicture(*layer, 55); }));
    // The fourth icon is the extra button handed to the row. Pressed twice, it must save twice,
    // hence the two equal calls at the end.
    for (const char* icon :
         {"sns_icon1.png", "sns_icon2.png", "sns_icon3.png", "sns_icon4.png", "sns_icon4.png"})
        press(icon);
    const auto untagged = Not(HasSubstr("#vexhold"));
    const auto saved = HasSubstr("vexhold_screenshot.png");
    EXPECT_THAT(host.calls,
                ElementsAre(AllOf(HasSubstr("facebook"), untagged), HasSubstr("【Vexhold】\n#vexhold\n"),
                            AllOf(HasSubstr("line"), untagged), saved, saved));
    press(kClose);
    EXPECT_FALSE(showsText("圖像的保存完畢"));
}

TEST_F(Popups, APeekingKingIsWonOnceAndLeaves) {
    constexpr int kTag = 10;
    // The handler looks the king up by tag when it runs, since the variable has no value yet while
    // its own initializer is evaluated.
    const auto king = make<ui::HiddenKing>(ui::HiddenKing::Role{21, 2, pref::king21, "找到了"},
                                           [this] { layer->child<ui::HiddenKing>(kTag)->surrender(); });
    layer->add(king, {.at = Point{160, 100}, .tag = kTag}).peek();
    wait(11);
    press("king21_1.png");
    press("king21_1.png");
    EXPECT_EQ(king->position(), Point(160, 180));
    EXPECT_THAT(texts(), ElementsAre("找到了"));
    EXPECT_TRUE(pref::king21.get() && DB::getmyKingData(21));
    wait(10);
    // The test still holds a reference to the king, so leaving shows as absence from the layer and
    // not as destruction.
    EXPECT_EQ(layer->child(kTag), nullptr);
}

/// Three pages of 200 x 100, side by side.
class Paging : public Popups, protected PagingScroll::Delegate {
protected:
    void SetUp() override {
        Popups::SetUp();
        scroll = &layer->add(make<PagingScroll>(Size{200, 100}), {.at = Point{60, 100}});
        scroll->setScrollSize({600, 100});
        scroll->setDelegate(this);
        for (int page = 0; page < 3; ++page) {
            scroll->scrollLayer().add(ColorLayer::create(kWhite, 255, Size{200, 100}),
                                      {.at = Point(200 * page, 0), .tag = page});
        }
    }

    float offsetAfterDrag(double from, double to, double seconds) {
        // The finger also climbs 20 points, which must not move the content vertically.
        drag({from, 150}, {to, 170}, seconds);
        wait(1);
        EXPECT_EQ(scroll->scrollLayer().position().y, 0);
        return std::round(scroll->scrollLayer().position().x);
    }

    bool isSelectable(Node&) override { return true; }
    bool isPage(Node&) override { return true; }
    void selectionChanged(Node& child, bool selected) override { note(selected ? "+" : "-", child); }
    void tapped(Node& child) override { note("tap", child); }
    void willShowPage(Node& page) override { note("will", page); }
    void didShowPage(Node& page) override { note("did", page); }
    void note(const char* event, const Node& node) { events += event + std::to_string(node.tag()) + " "; }

    PagingScroll* scroll = nullptr;
    std::string events;
};

// A slow drag goes to the nearer page: -80 falls back to 0, while -120 is past half of 200 and
// goes on to -200. A quick one of 45 points in 0.05 seconds still reaches -400. The last drag
// starts at x 30, left of the view's edge at 60.
TEST_F(Paging, SettlesOnTheNearestPageOrSpringsBackFromAnEdge) {
    EXPECT_EQ(offsetAfterDrag(100, 250, 1), 0);
    EXPECT_EQ(offsetAfterDrag(250, 170, 1), 0);
    events.clear();
    EXPECT_EQ(offsetAfterDrag(250, 130, 1), -200);
    EXPECT_EQ(events, "+0 -0 will1 did1 ");
    EXPECT_EQ(offsetAfterDrag(250, 205, 0.05), -400) << "a fling carries on";
    EXPECT_EQ(offsetAfterDrag(30, 250, 1), -400) << "a touch outside is not its own";
}

TEST_F(Paging, ARestingFingerTapsTheChildUnderIt) {
    scroll->scrollTo({-200, 0}, true);
    wait(1.1);
    // Window x 160 is 100 inside the view, and at offset -200 that is content x 300, within page 1
    // (200 to 400).
    tap({160, 150});
    EXPECT_THAT(events, StartsWith("+1 -1 tap1 "));
}

}  // namespace
}  // namespace vexhold
