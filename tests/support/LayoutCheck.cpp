#include "support/LayoutCheck.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "castle/SelectionArea.h"
#include "core/FloorPiece.h"
#include "core/King.h"
#include "core/MenuSprite.h"
#include "core/ModalLayer.h"
#include "core/StatusSprite.h"
#include "core/Thumbnail.h"
#include "core/ZukanModalLayer.h"
#include "core/ui/Screen.h"
#include "drive/Stage.h"
#include "engine/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/NineSlice.h"
#include "raids/SoldierStrip.h"

namespace vexhold::test {
namespace {

using engine::Label;
using engine::Layer;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Sprite;

/// How far, in points, an edge may stray before it counts: the text layout's boxes are whole lines, with
/// room for accents above and descenders below.
constexpr float kSlack = 1;

std::string className(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : "a node";
    return name.substr(name.rfind(':') + 1);
}

std::string oneLine(std::string text) {
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\n");
    return text;
}

bool isWithin(const Node& node, const Node& holder) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above == &holder) return true;
    }
    return false;
}

bool lies(const Rect& inner, const Rect& outer) {
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() >= outer.bottom() - kSlack && inner.top() <= outer.top() + kSlack;
}

/// Overlapping by more than the slack.
bool overlaps(const Rect& one, const Rect& other) {
    return std::min(one.right(), other.right()) - std::max(one.left(), other.left()) > kSlack &&
           std::min(one.top(), other.top()) - std::max(one.bottom(), other.bottom()) > kSlack;
}

/// Inside by more than the slack.
bool isWellWithin(Point point, const Rect& box) {
    return point.x > box.left() + kSlack && point.x < box.right() - kSlack &&
           point.y > box.bottom() + kSlack && point.y < box.top() - kSlack;
}

std::optional<Rect> intersection(const Rect& one, const Rect& other) {
    const float left = std::max(one.left(), other.left());
    const float bottom = std::max(one.bottom(), other.bottom());
    const float right = std::min(one.right(), other.right());
    const float top = std::min(one.top(), other.top());
    if (right <= left || top <= bottom) return {};
    return Rect{{left, bottom}, {right - left, top - bottom}};
}

/// Whether the node puts anything on the screen itself, apart from its children.
bool paints(const Node& node) {
    if (node.opacity() == 0) return false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return !sprite->pictureName().empty();
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return std::ranges::any_of(label->layout().lines, [](const auto& line) { return line.width > 0; });
    }
    return dynamic_cast<const engine::ColorLayer*>(&node) || dynamic_cast<const engine::NineSlice*>(&node);
}

/// A band of colour along which a text crawls, such as the ticker. The text passes every part of it, under
/// or over what lies there, so the whole band is ground, wherever the text is now.
bool isTickerBand(const Node& node) {
    return dynamic_cast<const engine::ColorLayer*>(&node) && paints(node) &&
           std::ranges::any_of(node.children(), [](const engine::Ref<Node>& part) {
               return dynamic_cast<const Label*>(part.get()) && part->runningActionCount() > 0;
           });
}

/// What the scroll views about the node leave of it, or of that box of it, or nothing when they hide it all.
std::optional<Rect> unclippedPart(const Node& node, std::optional<Rect> box = {}) {
    if (!box) box = drive::stage::shownBox(node);
    for (const Node* above = node.parent(); box && above; above = above->parent()) {
        if (above->clipsChildren()) box = intersection(*box, above->worldBox());
    }
    return box;
}

/// What the player sees of the node: the part that the scroll views leave, within the window.
std::optional<Rect> seenBox(const Node& node) {
    const std::optional<Rect> box = unclippedPart(node);
    return box ? intersection(*box, {{}, engine::windowSize()}) : box;
}

std::string where(const Rect& box) {
    return fmt::format("[{:.0f} {:.0f} {:.0f}x{:.0f}]", box.left(), box.bottom(), box.size.width,
                       box.size.height);
}

/// The words a player would use for the node: its text, its picture, or what holds them.
std::string nameOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return '"' + oneLine(label->text()) + '"';
    if (isTickerBand(node)) {
        const auto text = std::ranges::find_if(node.children(), [](const engine::Ref<Node>& part) {
            return dynamic_cast<const Label*>(part.get());
        });
        return "the band of " + nameOf(**text);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->pictureName().empty()) {
        return std::string(sprite->pictureName());
    }
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node); item && item->normalLook()) {
        std::string caption;
        const_cast<engine::MenuItem*>(item)->visitVisible([&caption](Node& part) {
            if (const auto* label = dynamic_cast<const Label*>(&part); label && caption.empty()) {
                caption = " \"" + oneLine(label->text()) + '"';
            }
        });
        return nameOf(*item->normalLook()) + caption;
    }
    return className(node);
}

/// Where a node shows: a button that is only a text, by its letters.
Rect boxOf(const Node& node) {
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
        item && dynamic_cast<const Label*>(item->normalLook())) {
        return drive::stage::shownBox(*item->normalLook());
    }
    return drive::stage::shownBox(node);
}

std::string describe(const Node& node) {
    return nameOf(node) + ' ' + where(boxOf(node));
}

/// A layer that takes each touch, wherever it falls, before those behind it: a popup or its backdrop.
bool takesEveryTouch(const Layer& layer) {
    const engine::Size window = engine::windowSize();
    const std::array<Point, 5> spots{Point{1, 1}, Point{window.width - 1, 1}, Point{1, window.height - 1},
                                     Point{window.width - 1, window.height - 1}, window.centre()};
    return layer.swallowsTouches() &&
           std::ranges::all_of(spots, [&layer](Point spot) { return layer.claimsTouchAt(spot); });
}

bool isFramePicture(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && std::ranges::any_of(std::array{Frame::A, Frame::B, Frame::C}, [sprite](Frame frame) {
               return sprite->pictureName() == framePicture(frame);
           });
}

/// A popup: a framed dialog, a frame picture, or a picture put straight on a backdrop.
bool isPopup(const Node& node) {
    return dynamic_cast<const ModalLayer*>(&node) || isFramePicture(node) ||
           (dynamic_cast<const Sprite*>(&node) && dynamic_cast<const ZukanModalLayer*>(node.parent()));
}

/// What a popup's frame belongs with: the dialog or the backdrop that it stands in, or itself.
const Node& popupOf(const Node& frame) {
    const Node* parent = frame.parent();
    return parent && (dynamic_cast<const ModalLayer*>(parent) || dynamic_cast<const ZukanModalLayer*>(parent))
               ? *parent
               : frame;
}

/// Whether the label, or the outlined text that it is part of, is being moved or faded on its way somewhere.
bool isMoving(const Node& label) {
    return label.runningActionCount() > 0 || (label.parent() && label.parent()->runningActionCount() > 0);
}

const Node* frameOf(const Node& popup) {
    return dynamic_cast<const ModalLayer*>(&popup) ? popup.child(ModalLayer::kFrameTag) : &popup;
}

/// The castle's chart of strengths shows only while a finger rests on its icon, when nothing else is pressed.
bool isInHeldChart(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (isFramePicture(*above) &&
            std::ranges::any_of(above->children(), [](const engine::Ref<Node>& part) {
                const auto* sprite = dynamic_cast<const Sprite*>(part.get());
                return sprite && sprite->pictureName() == "sansukumi2.png";
            }))
            return true;
    }
    return false;
}

/// A button of a blank picture, laid over a tab or a bar that is drawn apart from it.
bool isHitArea(const Node& node) {
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    return item && item->normalLook() && nameOf(*item->normalLook()).ends_with("_area.png");
}

class Inspection {
public:
    Inspection() {
        engine::Scene* scene = engine::director().runningScene();
        if (!scene) return;
        scene->visitVisible([this](Node& node) {
            rank[&node] = static_cast<int>(order.size());
            order.push_back(&node);
        });
        layers = engine::director().touches().layers();
        findPressables();
        for (const Node* node : order) {
            for (const engine::Ref<Node>& part : node->children()) {
                if (!part->isVisible() && part->runningActionCount() > 0) findTexts(*part);
            }
        }
    }

    std::vector<std::string> placementFaults() {
        for (const Node* node : order) {
            if (const auto* piece = dynamic_cast<const FloorPiece*>(node); piece && paints(*piece)) {
                checkPlace(*piece);
            }
        }
        return found;
    }

    std::vector<std::string> faults() {
        for (const Pressable& pressable : pressables) {
            if (isBehindAPopup(pressable) || isPutAway(pressable)) continue;
            checkCover(pressable);
            checkFace(pressable);
            checkGround(pressable);
        }
        for (const Node* node : offside) checkOffside(*node);
        for (Node* node : order) {
            if (const auto* label = dynamic_cast<const Label*>(node); label && paints(*label))
                checkRoom(*label);
        }
        for (const Label* label : waiting) {
            if (paints(*label)) checkRoom(*label);
        }
        checkBars();
        return found;
    }

private:
    struct Pressable {
        Node* node;
        const Layer* owner;
        Point centre;
    };

    /// The texts of a part that is hidden for now while an action runs on it, such as a line that blinks or
    /// one that shows after a while: they are judged where they will show.
    void findTexts(const Node& part) {
        if (const auto* label = dynamic_cast<const Label*>(&part)) waiting.push_back(label);
        for (const engine::Ref<Node>& child : part.children()) {
            if (child->isVisible()) findTexts(*child);
        }
    }

    /// Whatever some layer would press when touched on its centre: buttons, cards, bars, thumbnails.
    /// Those whose centre lies off the window are set apart, for the window's rule alone.
    void findPressables() {
        for (Node* node : order) {
            const Point centre = node->worldBox().centre();
            for (const Layer* layer : layers) {
                if (layer->claimsTouchAt(centre) && layer->pressableAt(centre) == node) {
                    if (!Rect{{}, engine::windowSize()}.contains(centre)) {
                        offside.push_back(node);
                        break;
                    }
                    pressableIndex[node] = pressables.size();
                    pressables.push_back({node, layer, centre});
                    break;
                }
            }
        }
    }

    /// The place in the drawing order; -1 for a layer that is hidden but may still take touches.
    int rankOf(const Node* node) const {
        const auto found = rank.find(node);
        return found != rank.end() ? found->second : -1;
    }

    const Pressable* pressableOf(const Node& node) const {
        const auto found = pressableIndex.find(&node);
        return found != pressableIndex.end() ? &pressables[found->second] : nullptr;
    }

    /// Under an open popup, which takes every touch before the pressable's own layer and is drawn above it,
    /// nothing is meant to be pressed, and anything may lie over it.
    bool isBehindAPopup(const Pressable& pressable) const {
        for (const Layer* layer : layers) {
            if (layer == pressable.owner) return false;
            if (takesEveryTouch(*layer) && rankOf(layer) > rankOf(pressable.node)) return true;
        }
        return false;
    }

    /// A layer served before the pressable's own that would take its touch, other than a popup's, which
    /// takes every touch by design; with what it would press.
    std::pair<const Layer*, const Node*> takerOf(const Pressable& pressable) const {
        for (const Layer* layer : layers) {
            if (layer == pressable.owner) break;
            if (!layer->claimsTouchAt(pressable.centre)) continue;
            const Node* pressed = layer->pressableAt(pressable.centre);
            if (pressed || layer->swallowsTouches()) {
                if (!pressed && takesEveryTouch(*layer)) break;
                return {layer, pressed};
            }
        }
        return {};
    }

    /// Whether the pressable is on a strip that has slid away under its screen's menu bar, drawn above it,
    /// and lies wholly under that bar, where it is not meant to be seen. Anything else under a bar is in the
    /// way of the bar's touches.
    bool isPutAway(const Pressable& pressable) const {
        const Node* strip = pressable.node;
        while (strip && !dynamic_cast<const SoldierStrip*>(strip) &&
               !dynamic_cast<const SelectionArea*>(strip)) {
            strip = strip->parent();
        }
        if (!strip) return false;
        const Rect box = pressable.node->worldBox();
        return std::ranges::any_of(order, [&](const Node* bar) {
            return dynamic_cast<const MenuSprite*>(bar) && bar->parent() == strip->parent() &&
                   rankOf(bar) > rankOf(pressable.node) && lies(box, bar->worldBox());
        });
    }

    static bool isPiece(const Node& node) {
        for (const Node* above = &node; above; above = above->parent()) {
            if (dynamic_cast<const FloorPiece*>(above)) return true;
        }
        return false;
    }

    /// Whether both are pieces on a floor, or parts of them, which the player puts where he likes and which
    /// walk about: how they stand among each other is no matter of the layout.
    static bool areOnAFloor(const Node& one, const Node& other) { return isPiece(one) && isPiece(other); }

    /// Whether the node is the hit area of one of the castle's tabs, or its blank face. The tabs hide the
    /// low half of a piece at the foot of the floor, and the player takes it by what shows above them.
    static bool isTabArea(const Node& node) {
        if (!isHitArea(node) && !(node.parent() && isHitArea(*node.parent()))) return false;
        for (const Node* above = &node; above; above = above->parent()) {
            if (dynamic_cast<const SelectionArea*>(above)) return true;
        }
        return false;
    }

    /// Rule one: nothing lies over the centre of what can be pressed, nor takes its touch.
    void checkCover(const Pressable& pressable) {
        const Node& node = *pressable.node;
        const bool piece = isPiece(node);
        std::string fault;
        if (const Node* cover = coverOf(pressable); cover && !(piece && isTabArea(*cover))) {
            fault = fmt::format("{} is covered at its centre by {}", describe(node), describe(*cover));
        }
        if (const auto [taker, pressed] = takerOf(pressable);
            taker && !(piece && pressed && isTabArea(*pressed))) {
            fault +=
                fmt::format("{} cannot be pressed: a touch on its centre goes to {}",
                            fault.empty() ? describe(node) : ", and", describe(pressed ? *pressed : *taker));
        }
        if (!fault.empty()) found.push_back(fault);
    }

    /// Rule one, for the pressable itself: it shows a picture or a text of its own, unless it is a hit area,
    /// which is blank and has its face drawn apart.
    void checkFace(const Pressable& pressable) {
        Node& node = *pressable.node;
        if (isHitArea(node)) return;
        bool shows = false;
        node.visitVisible([&shows](Node& part) { shows = shows || (paints(part) && seenBox(part)); });
        if (!shows) found.push_back(fmt::format("{} can be pressed but shows nothing", describe(node)));
    }

    /// The nearest layer about the node that takes touches: the menu, list, strip or screen it is part of.
    const Layer* touchLayerOf(const Node& node) const {
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (std::ranges::find(layers, above) != layers.end()) return static_cast<const Layer*>(above);
        }
        return nullptr;
    }

    /// Whether the node may be drawn over a hit area as its face. A hit area is blank, and the screen or the
    /// strip that holds its menu draws the tab under it or over it, with its words. What another layer that
    /// takes touches draws there, such as the rows of a list, hides the tab like anything over a button.
    bool isFaceOf(const Node& node, const Node& hitArea) const {
        if (!isHitArea(hitArea)) return false;
        const Layer* drawer = touchLayerOf(node);
        return !drawer || isWithin(hitArea, *drawer);
    }

    /// The topmost node drawn over the centre that is not a part of the pressable: neither one of its
    /// children nor a caption, badge or icon that lies on it.
    const Node* coverOf(const Pressable& pressable) const {
        const Node& node = *pressable.node;
        const Rect box = node.worldBox();
        for (auto above = order.rbegin(); above != order.rend() && *above != &node; ++above) {
            const Node& other = **above;
            if (!paints(other) || isWithin(other, node) || isInHeldChart(other) || areOnAFloor(node, other) ||
                isFaceOf(other, node))
                continue;
            const std::optional<Rect> seen = seenBox(other);
            if (!seen || !seen->contains(pressable.centre) || lies(*seen, box)) continue;
            return &other;
        }
        return nullptr;
    }

    /// Whether a popup that takes every touch is drawn between the two, so that the upper one lies on the
    /// popup rather than on the lower.
    bool isPopupBetween(const Node& lower, const Node& upper) const {
        return std::ranges::any_of(layers, [&](const Layer* layer) {
            return takesEveryTouch(*layer) && rankOf(layer) > rankOf(&lower) &&
                   rankOf(layer) < rankOf(&upper) && !isWithin(lower, *layer);
        });
    }

    /// Whether a picture drawn between the two hides that part of the lower one, as a bar hides the end of
    /// a list that runs on under it.
    bool isHidden(const Node& lower, const Rect& part, const Node& upper) const {
        // The face of a hit area is drawn under it, and lies where it lies.
        if (isHitArea(upper)) return false;
        for (int at = rankOf(&lower) + 1; at < rankOf(&upper); ++at) {
            const Node& between = *order[at];
            if (isWithin(between, lower) || isWithin(between, upper) || !paints(between) ||
                dynamic_cast<const Label*>(&between))
                continue;
            if (const std::optional<Rect> seen = seenBox(between); seen && lies(part, *seen)) return true;
        }
        return false;
    }

    /// Rule one, from above: what can be pressed does not lie on a text, on another thing that can be
    /// pressed, or on a popup that it is not part of.
    void checkGround(const Pressable& pressable) {
        const Node& node = *pressable.node;
        // What a scroll view cuts off of it lies on nothing.
        const std::optional<Rect> shown = unclippedPart(node, boxOf(node));
        if (!shown) return;
        const Rect box = *shown;
        std::vector<const Node*> grounds;
        for (auto below = order.begin(); below != order.end() && *below != &node; ++below) {
            const Node& other = **below;
            if (isWithin(node, other) || isWithin(other, node) || isPopupBetween(other, node) ||
                areOnAFloor(node, other))
                continue;
            const bool popup = isPopup(other) && !isWithin(node, popupOf(other));
            const bool label = dynamic_cast<const Label*>(&other) && paints(other) && !isMoving(other);
            // A piece on the floor stands where the player puts it: the placement check keeps its middle
            // clear, and what lies on its edges leaves it to be taken.
            const Pressable* lower = isPiece(other) ? nullptr : pressableOf(other);
            if (!popup && !label && !isTickerBand(other) && (!lower || isBehindAPopup(*lower))) continue;
            const Node& ground = popup ? *frameOf(other) : other;
            const std::optional<Rect> seen = popup ? ground.worldBox() : seenBox(ground);
            const std::optional<Rect> shared = seen ? intersection(*seen, box) : seen;
            if (!ground.isShown() || !shared || shared->size.width <= kSlack ||
                shared->size.height <= kSlack || isHidden(ground, *shared, node))
                continue;
            // A text on a thing already named needs no mention of its own.
            if (std::ranges::any_of(grounds, [&](const Node* named) {
                    return named == &ground || (pressableOf(*named) && isWithin(ground, *named));
                }))
                continue;
            grounds.push_back(&ground);
        }
        if (grounds.empty()) return;
        std::string list;
        for (const Node* ground : grounds) list += (list.empty() ? "" : ", ") + describe(*ground);
        found.push_back(fmt::format("{} lies on {}", describe(node), list));
    }

    /// The frame, bar or button that a label is written on: the nearest picture that holds it, when that is
    /// one. Other pictures, such as badges, thumbnails, figures and icons, have their words beside them.
    const Node* holderOf(const Label& label) const {
        for (const Node* above = label.parent(); above; above = above->parent()) {
            if (dynamic_cast<const ModalLayer*>(above)) return above->child(ModalLayer::kFrameTag);
            const bool button = dynamic_cast<const engine::MenuItem*>(above) ||
                                dynamic_cast<const engine::MenuItem*>(above->parent());
            if (button || dynamic_cast<const engine::NineSlice*>(above) ||
                dynamic_cast<const StatusSprite*>(above) || dynamic_cast<const MenuSprite*>(above) ||
                isPopup(*above) || (pressableOf(*above) && !dynamic_cast<const Thumbnail*>(above))) {
                return above;
            }
            if (paints(*above)) return nullptr;
        }
        return nullptr;
    }

    static bool isInAScrollView(const Node& node) {
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (above->clipsChildren()) return true;
        }
        return false;
    }

    /// Rule two: a label stays in the window and in what holds it. One that is hidden for a while, as it
    /// blinks or waits to show, is judged too.
    void checkRoom(const Label& label) {
        // What a scroll view cuts off, or holds beyond the window, is meant to be seen by scrolling.
        const std::optional<Rect> box = unclippedPart(label);
        if (!box || (!intersection(*box, {{}, engine::windowSize()}) && isInAScrollView(label))) return;
        // A line of narration crawls up through the window, and a caption slides in: both are judged against
        // the window where they come to rest.
        if (!isMoving(label) && !lies(*box, {{}, engine::windowSize()})) {
            found.push_back(fmt::format("{} runs out of the window", describe(label)));
        }
        // What holds a text is drawn about it wherever it goes: one on its way, or one that blinks, stays in
        // it all the while.
        const Node* holder = holderOf(label);
        if (holder && holder->isShown() && !lies(*box, holder->worldBox())) {
            found.push_back(fmt::format("{} runs out of {}", describe(label), describe(*holder)));
        }
    }

    /// Whether nothing of the part of the screen that holds the node shows in the window: a page or a strip
    /// that has slid aside, with its buttons, and waits there to slide back.
    bool isParked(const Node& node) const {
        const Node* scene = engine::director().runningScene();
        const Node* part = &node;
        while (part->parent() && part->parent() != scene && part->parent()->parent() != scene)
            part = part->parent();
        return std::ranges::none_of(order, [part](const Node* shown) {
            return isWithin(*shown, *part) && paints(*shown) && seenBox(*shown);
        });
    }

    /// Rule two, for what can be pressed but has its centre off the window: a scroll view may hold it
    /// there, to be scrolled into view, and a page or a strip may be parked there with it. Anything else,
    /// which a player would see cut off by the window's edge or not at all, runs out of the window. A
    /// popup's buttons have a rule of their own.
    void checkOffside(const Node& node) {
        const std::optional<Rect> box = unclippedPart(node, boxOf(node));
        if (!box || lies(*box, {{}, engine::windowSize()}) || isInAPopup(node) || isOnABackdrop(node) ||
            isParked(node))
            return;
        found.push_back(fmt::format("{} runs out of the window", describe(node)));
    }

    /// Whether the button is a card's close button, which hangs under the middle of the card, at the top of
    /// the shaded menu bar, where the player looks for it: no further below the top of the bar, or without
    /// a bar below the card, than its own height.
    bool isCloseUnder(const Node& button, const Rect& card) const {
        const Rect box = boxOf(button);
        const auto bar = std::ranges::find_if(
            order, [](const Node* node) { return dynamic_cast<const MenuSprite*>(node); });
        const float reach = bar != order.end() ? (*bar)->worldBox().top() : card.bottom();
        return nameOf(button) == "button09_1.png" && box.top() <= card.bottom() + kSlack &&
               box.top() >= reach - box.size.height && box.left() >= card.left() &&
               box.right() <= card.right();
    }

    /// Rule two, for a popup: its frame stays in the window, and its buttons stay in the window and
    /// against the frame that they belong to, on it or reaching onto it, where the player looks for them.
    /// A button may stand off the window only where a scroll view hides it.
    void checkPopupRoom(const Node& popup, const Node* frame, bool backdrop) {
        const Rect window{{}, engine::windowSize()};
        const bool framed = frame && frame->isShown();
        if (framed && !lies(frame->worldBox(), window))
            found.push_back(fmt::format("a popup's {} runs out of the window", describe(*frame)));
        for (const Node* part : order) {
            const auto* item = dynamic_cast<const engine::MenuItem*>(part);
            if (!item || !item->normalLook() || !paints(*item->normalLook()) || !isWithin(*part, popup) ||
                (backdrop && isInPictureOn(*part, popup)))
                continue;
            const std::optional<Rect> box = unclippedPart(*part, boxOf(*part));
            if (!box) continue;
            if (!lies(*box, window)) {
                found.push_back(fmt::format("a popup's {} runs out of the window", describe(*part)));
            } else if (framed && !overlaps(*box, frame->worldBox()) &&
                       !isCloseUnder(*part, frame->worldBox())) {
                found.push_back(fmt::format("a popup's {} stands off {}", describe(*part), describe(*frame)));
            }
        }
    }

    /// Whether something painted over all of the node, below `upper`, shades it: a popup's backdrop.
    bool isShaded(const Node& node, const Node& upper) const {
        const Rect box = node.worldBox();
        return std::ranges::any_of(order, [&](const Node* other) {
            const std::optional<Rect> seen = seenBox(*other);
            return dynamic_cast<const engine::ColorLayer*>(other) && paints(*other) &&
                   rankOf(other) > rankOf(&node) && rankOf(other) < rankOf(&upper) && seen &&
                   lies(box, *seen);
        });
    }

    static bool isInPictureOn(const Node& part, const Node& backdrop) {
        for (const Node* above = &part; above && above != &backdrop; above = above->parent()) {
            if (isPopup(*above)) return true;
        }
        return false;
    }

    /// Rule three: popups keep off the status bar and the menu bar. A backdrop that shades a bar may have
    /// the popup's frame and pictures over it, but not its buttons; things that are dragged are no buttons.
    void checkBars() {
        std::vector<const Node*> bars;
        for (const Node* node : order) {
            if (!dynamic_cast<const StatusSprite*>(node) && !dynamic_cast<const MenuSprite*>(node)) continue;
            // A bar takes touches while its own menu would press one of its buttons.
            if (std::ranges::any_of(pressables, [node](const Pressable& pressable) {
                    return isWithin(*pressable.node, *node);
                }))
                bars.push_back(node);
        }
        for (const Node* node : order) {
            const bool backdrop = dynamic_cast<const ZukanModalLayer*>(node) != nullptr;
            if (!backdrop && (!isPopup(*node) ||
                              (isFramePicture(*node) && dynamic_cast<const ModalLayer*>(node->parent()))))
                continue;
            // A backdrop holds the buttons that stand loose on it; its pictures are popups of their own.
            const Node* frame = backdrop ? nullptr : frameOf(*node);
            std::vector<const Node*> looks;
            if (frame && frame->isShown()) looks.push_back(frame);
            std::vector<const Node*> buttons;
            for (const Node* part : order) {
                if (part == frame || !isWithin(*part, *node) || (backdrop && isInPictureOn(*part, *node)))
                    continue;
                // Pictures on the frame, such as ribbons, and the buttons.
                if (dynamic_cast<const Sprite*>(part) && paints(*part) &&
                    (part->parent() == frame || part->parent() == node))
                    looks.push_back(part);
                if (dynamic_cast<const engine::MenuItem*>(part) && pressableOf(*part))
                    buttons.push_back(part);
            }
            checkPopupRoom(*node, frame, backdrop);
            for (const Node* bar : bars) {
                std::string list;
                const auto add = [&](const Node& part) {
                    if (overlaps(boxOf(part), bar->worldBox()))
                        list += (list.empty() ? "" : ", ") + describe(part);
                };
                for (const Node* look : looks) {
                    if (!isShaded(*bar, *look)) add(*look);
                }
                for (const Node* button : buttons) {
                    // Every card has its close button under it, on the shaded menu bar.
                    if (!(nameOf(*button) == "button09_1.png" && isShaded(*bar, *button))) add(*button);
                }
                if (!list.empty())
                    found.push_back(fmt::format("a popup's {} runs onto {}", list, describe(*bar)));
            }
        }
    }

    /// Whether a popup lies over the node, which is meant to hide what is behind it.
    bool isUnderAPopup(const Node& node) const {
        return std::ranges::any_of(layers, [&](const Layer* layer) {
            return takesEveryTouch(*layer) && rankOf(layer) > rankOf(&node) && !isWithin(node, *layer);
        });
    }

    static bool isOnABackdrop(const Node& node) {
        for (const Node* above = &node; above; above = above->parent()) {
            if (dynamic_cast<const ZukanModalLayer*>(above)) return true;
        }
        return false;
    }

    static bool isInAPopup(const Node& node) {
        for (const Node* above = &node; above; above = above->parent()) {
            if (isPopup(*above)) return true;
        }
        return false;
    }

    static bool isOnASoldierStrip(const Node& node) {
        for (const Node* above = &node; above; above = above->parent()) {
            if (dynamic_cast<const SoldierStrip*>(above)) return true;
        }
        return false;
    }

    /// Rule four, for the pieces where they were placed: a piece stands in view, under nothing drawn above
    /// its floor, such as a bar, the floor selector or the soldier strip and its tabs; and it stands clear
    /// of a king's face, at the middle of his picture, rather than over it.
    void checkPlace(const FloorPiece& piece) {
        const std::optional<Rect> seen = seenBox(piece);
        if (!seen || isUnderAPopup(piece)) return;
        const Node* floor = piece.parent();
        for (auto above = order.rbegin(); above != order.rend() && *above != &piece; ++above) {
            const Node& other = **above;
            // A popup is meant to hide the floor, and a hit area is drawn blank.
            if (!paints(other) || (floor && isWithin(other, *floor)) || isInAPopup(other) ||
                nameOf(other).ends_with("_area.png"))
                continue;
            // A tall floor has room above the open soldier strip, but its lowest places lie under it until
            // the fight begins and the strip goes down.
            if (ui::isTall() && isOnASoldierStrip(other)) continue;
            // Under its middle: the edges of a piece's picture are mostly clear.
            const std::optional<Rect> cover = seenBox(other);
            if (cover && isWellWithin(seen->centre(), *cover)) {
                found.push_back(fmt::format("{} stands under {}", describe(piece), describe(other)));
                break;
            }
        }
        // With its meter and badge, which stand over its head.
        std::vector<Rect> parts;
        const_cast<FloorPiece&>(piece).visitVisible([&parts](Node& part) {
            if (const std::optional<Rect> box = seenBox(part); box && paints(part)) parts.push_back(*box);
        });
        for (int at = 0; at < rankOf(&piece); ++at) {
            const auto* king = dynamic_cast<const King*>(order[at]);
            const std::optional<Rect> face = king && paints(*king) ? seenBox(*king) : std::nullopt;
            if (face &&
                std::ranges::any_of(parts, [&](const Rect& part) { return part.contains(face->centre()); })) {
                found.push_back(
                    fmt::format("{} stands over the face of {}", describe(piece), describe(*king)));
            }
        }
    }

    std::vector<Node*> order;
    std::unordered_map<const Node*, int> rank;
    std::vector<Layer*> layers;
    std::vector<Pressable> pressables;
    std::vector<const Node*> offside;
    std::vector<const Label*> waiting;
    std::unordered_map<const Node*, std::size_t> pressableIndex;
    std::vector<std::string> found;
};

}  // namespace

std::vector<std::string> layoutFaults() {
    return Inspection().faults();
}

std::vector<std::string> placementFaults() {
    return Inspection().placementFaults();
}

std::string listOf(const std::set<std::string>& faults) {
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    return list;
}

}  // namespace vexhold::test
