/*
 * Checks which node gets a touch and what layers, menus, a scroll view and an input box make of
 * it. Touches are fed straight to the director, and handlers append to a log that the tests
 * compare. Lower priority numbers are served first, and a layer that claims the start of a touch
 * also receives its moves and its end.
 */
#include "engine/Stage.h"
#include "engine/widgets/InputBox.h"
#include "engine/widgets/ScrollView.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Catcher : public Layer {
public:
    Catcher(std::vector<std::string>& events, std::string name, int priority, bool swallows = true)
        : events(events), name(std::move(name)) {
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const Touch&) override {
        events.push_back(name);
        return true;
    }
    void onTouchMoved(const Touch&) override { events.push_back(name + " moved"); }
    void onTouchEnded(const Touch&) override { events.push_back(name + " ended"); }

private:
    std::vector<std::string>& events;
    std::string name;
};

// The tests find the item around the window's centre, so it reaches 20 points sideways and 10 up
// or down from there.
Ref<Menu> button(MenuItem::Handler handler) {
    return Menu::create({make<MenuItem>(ColorLayer::create({}, 255, {40, 20}), nullptr, std::move(handler))});
}

using Touches = Stage;

// Among equals the one added last comes first. The early one swallows the touch, so the one behind
// hears nothing, and the end follows the same order.
TEST_F(Touches, GoByPriorityThenToTheLatestUntilOneSwallows) {
    screen->add(make<Catcher>(events, "behind", 1));
    screen->add(make<Catcher>(events, "early", 0));
    screen->add(make<Catcher>(events, "late", 0, false));
    screen->add(make<Catcher>(events, "urgent", -1, false));
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre("urgent", "late", "early", "urgent ended", "late ended", "early ended"));
}

TEST_F(Touches, JitterIsNoMoveAndAClaimSurvivesAChangeOfPriority) {
    auto& layer = screen->add(make<Catcher>(events, "layer", 0));
    director().touchBegan({10, 10});
    director().touchMoved({12, 12});
    EXPECT_THAT(events, ElementsAre("layer"));
    layer.setTouchPriority(-200);
    // The shift to (12, 12) was too small to count. This end lies 10 points from the start, so it
    // brings a move of its own first.
    director().touchEnded({20, 10});
    EXPECT_THAT(events, ElementsAre("layer", "layer moved", "layer ended"));
}

TEST_F(Touches, AButtonInAPopupOfTheSamePriorityMayRemoveThatPopup) {
    {
        // The block ends this reference, leaving the popup to the screen, so the handler removes
        // it from under the button being pressed. The sender's tag is read after that, so the item
        // must live until the handler returns.
        const auto popup = make<Catcher>(events, "popup", -129);
        auto& menu = popup->add(button([this](MenuItem& sender) {
            screen->removeChildByTag(7);
            events.push_back(std::to_string(sender.tag()));
        }));
        menu.setTouchPriority(-129);
        menu.children().front()->setTag(42);
        screen->add(popup, {.tag = 7});
    }
    tap(windowCentre());
    tap(windowCentre());
    EXPECT_THAT(events, ElementsAre("42"));
}

TEST_F(Touches, AMenuFiresOnlyOnReleaseInsideAShownItem) {
    auto& holder = screen->add(make<Node>());
    holder.add(button(note("fired")));
    director().touchBegan(windowCentre());
    director().touchEnded(windowCentre() + Point{30, 0});
    holder.setVisible(false);
    tap(windowCentre());
    holder.setVisible(true);
    // The holder was given no size, so clipping to it leaves nothing of the button to touch.
    holder.setClipsChildren(true);
    tap(windowCentre());
    EXPECT_THAT(events, IsEmpty());

    holder.setClipsChildren(false);
    tap(windowCentre() + Point{19, 9});
    EXPECT_THAT(events, ElementsAre("fired"));
}

TEST_F(Touches, AHeldButtonDoesNotFireOnceItIsHiddenOrItsScreenIsLeaving) {
    auto& menu = screen->add(button(note("fired")));
    // The fixture's own reference to the screen keeps this item alive after the scene is replaced.
    const Node& item = *menu.children().front();
    director().touchBegan(windowCentre());
    menu.setVisible(false);
    director().touchEnded(windowCentre());
    menu.setVisible(true);

    director().touchBegan(windowCentre());
    // The change waits for the next frame, so the release still reaches the old screen and must
    // not fire there.
    director().replaceScene(Scene::of<Layer>());
    director().touchEnded(windowCentre());
    frame();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FLOAT_EQ(item.scaleX(), 1) << "it still looks pressed";
}

TEST_F(Touches, AScrollViewFollowsTheFingerPastItsEndAndSpringsBack) {
    screen->add(make<Catcher>(events, "screen", 0));
    auto& view = screen->add(ScrollView::create({320, 420}, ScrollView::Direction::Vertical,
                                                ColorLayer::create({}, 0, {320, 1000})));
    director().touchBegan({100, 20});
    director().touchEnded({140, 320});
    // The offset normally runs from 420 - 1000 = -580 at the top to 0 at the bottom. The content
    // follows the finger 300 past that end, and the 40 points sideways are ignored in a vertical
    // view.
    EXPECT_EQ(view.contentOffset(), Point(0, 300));
    EXPECT_THAT(events, ElementsAre("screen", "screen moved", "screen ended"));
    play(1);
    EXPECT_EQ(view.contentOffset(), Point(0, 0));

    view.scrollToTop();
    // The view ends at y 420, so this touch starts above it.
    director().touchBegan({100, 450});
    director().touchEnded({100, 300});
    EXPECT_EQ(view.contentOffset(), Point(0, -580)) << "the touch began outside";
}

TEST_F(Touches, AnInputBoxTakesWholeCharactersUpToItsLimit) {
    auto& box = screen->add(InputBox::create({100, 30}, "none.png"), {.at = {100, 100}});
    box.setMaxLength(4);
    tap({60, 100});
    ASSERT_EQ(director().focusedInput(), &box);
    // The newline and the malformed byte are dropped, and the composition set next is not part of
    // the text.
    box.insert("魔\n\xff王");
    box.setComposition("ㄉㄚ");
    EXPECT_EQ(box.text(), "魔王");
    // Two places are left, so the third character is cut. The second takes four bytes in UTF-8 but
    // counts, and is deleted, as one.
    box.insert("大𠮷人");
    EXPECT_EQ(box.text(), "魔王大𠮷");
    box.deleteBackward();
    EXPECT_EQ(box.text(), "魔王大");

    box.setMasked(true);
    box.visitVisible([this](Node& node) {
        if (auto* label = dynamic_cast<Label*>(&node)) events.push_back(label->text());
    });
    EXPECT_THAT(events, ElementsAre("•••"));
    // Removal must clear the focus, or the director would keep pointing at a box that has left the
    // stage.
    box.removeFromParent();
    EXPECT_EQ(director().focusedInput(), nullptr);
}

}  // namespace
}  // namespace engine::test
