/*
 * Takes a new player from a name to the hub in a chain where each step starts the next: name
 * popup, local save, first request, second request, story pages. A step that writes closes its
 * guard or deed first, and goes on only if the write landed. The user number and key from the
 * first reply are stored before the second request is sent. A retry, whatever the kind of error,
 * goes back to the local save and repeats both requests with the name kept in the member.
 */
#include "startup/StartRegLayer.h"

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "core/ui/Ui.h"
#include "engine/widgets/InputBox.h"
#include "startup/Player.h"
#include "startup/Upkeep.h"

namespace vexhold {

using namespace engine;

namespace {

enum Tag { kStoryTag = 100, kNameBoxTag = 2003, kNamePopupTag, kPromptTag, kSetMenuTag };

constexpr int kStartingGold = 1000;
constexpr int kLowestCash = 0;
constexpr ErrorNumbers kNumberErrors{401, 402};
constexpr ErrorNumbers kRecordErrors{403, 404, ErrorKind::Registration};

struct StoryPage {
    const char* text;
    float fontSize;
};

constexpr StoryPage kStory[] = {
    {"魔王殿下！快起床啦\n已經過了正午了\n\n"
     "今天是您的生日\n您已經160歲了\n恭喜恭喜啊\n\n"
     "可是，永遠這樣無作為下去該如何是好\n您該有一個作為「魔王」的覺悟了",
     14},
    {"即先祖大魔王離世\n已經過去100年了…\n\n"
     "現在，世間這些渺小的人類\n竟然也敢輕視我們魔族\n\n"
     "魔王殿下！您作為一個新魔王\n一定要讓魔族再次崛起\n一定要將人類再次推進恐怖的無底深淵啊\n\n\n"
     "(…哎，貌似不感興趣啊)",
     12},
    {"魔王殿下…老臣聽聞\n據說在很久以前\n壞男人都是很有「魅力」的\n\n"
     "我們要人類知道什麼叫痛苦\n搶奪他們的金銀來增加惡名\n從而也可以贏得更多女孩子的芳心呀！\n\n"
     "(…哦！、似乎有些心動那)\n\n"
     "那麼，請您登上王座！\n恐怖魔王的傳說即將開始～",
     12},
};

// Meant for a real fault: None would fall through to the text about symbols.
const char* complaint(NameFault fault) {
    switch (fault) {
        case NameFault::Empty: return "請輸入玩家名稱";
        case NameFault::TooLong: return "請不要超過8個字";
        default: return "特殊符號無法使用";
    }
}

}  // namespace

StartRegLayer::StartRegLayer() : ServerClient(*this, {.errorButtonDrop = 50}) {
    draw::reseed();
    ui::addBackground(*this);
    nameInput();
    setTouchEnabled(true);
}

void StartRegLayer::nameInput() {
    const auto popup =
        ui::Popup::plain(Frame::C, *this, {.at = ui::fromCentre(0, 50), .z = 10, .tag = kNamePopupTag});
    popup.text("請設定玩家名稱", ui::regular(14, kInk), {0, 80}, kPromptTag);
    popup.text("玩家名稱", ui::bold(20, kInk), {0, 50});
    popup.add(InputBox::create({186, 30}, "nyuryoku.png"), {0, 10}, kNameBoxTag).setFont({.size = 16});
    popup.text("※請不要超過8個字", ui::regular(14, kAlertRed), {0, -30});
    popup.row({ui::button(ui::kSet.shifted(), [this] { pushSetBtn(); })},
              {.at = {0, -70}, .tag = kSetMenuTag, .priority = Menu::kDefaultPriority});
}

void StartRegLayer::pushSetBtn() {
    const Node& popup = *child(kNamePopupTag);
    name = popup.child<InputBox>(kNameBoxTag)->text();
    Common::soundData(Sound::Select);
    if (const NameFault fault = checkName(name); fault != NameFault::None) {
        auto& prompt = *popup.child<Label>(kPromptTag);
        prompt.setText(complaint(fault));
        prompt.setColor(kRed);
        return;
    }
    // Switched off before the pause, so that a second press cannot schedule the registration
    // twice. A refused name returns earlier and leaves the button live for another try.
    popup.child<Menu>(kSetMenuTag)->setEnabled(false);
    scheduleOnce(&StartRegLayer::ownerRegistStart, api::kStepPause);
}

void StartRegLayer::ownerRegistStart() {
    // On a retry the popup is already gone, so nothing from here on may read the input box; the
    // name comes from the member.
    removeChildByTag(kNamePopupTag);
    myHttpReqStart();
    const std::string uuid = InterfaceJNI::getUUID();
    {
        // The guard closes with this block, so the check below speaks of these writes. The uuid
        // stored here is the same one that the first request sends.
        const GuardedWrite guard(Guard::UserInfo);
        DB::setZukanList(1, ZukanType::King);
        pref::uname.set(name);
        pref::subname.set(DB::getFlagitiousData(1).comment);
        pref::point.set(kStartingGold);
        pref::rticket.set(0);
        pref::user_uuid.set(uuid);
    }
    // The popup of the save that failed leads back to a registration from the start.
    if (!Deed::lastLanded()) return;
    regist_tmp_owner(uuid);
}

void StartRegLayer::regist_tmp_owner(const std::string& uuid) {
    send(api::request(1, api::list(uuid, Settings::shared().placeholderKey), kLowestCash),
         &StartRegLayer::regist_tmp_ownerCB, kNumberErrors);
}

void StartRegLayer::regist_tmp_ownerCB(const Reply& reply) {
    // Checked before anything is stored: 0 is the mark of an unregistered player, so a usable
    // number is 1 or more, and it must come with a key.
    if (reply.integer(1) <= 0 || reply.key(2).empty()) return refuse(kNumberErrors);
    {
        // The number, the key and the first values go in under one guard. writeFirstRunValues()
        // also sets uidsend to 0, which leaves the registration unconfirmed until regist_ownerCB()
        // reports the number.
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        pref::uid.set(reply.integer(1));
        pref::checkkey.set(reply.key(2));
        upkeep::writeFirstRunValues();
    }
    if (!Deed::lastLanded()) return;
    regist_owner();
}

void StartRegLayer::regist_owner() {
    send(api::request(2, Common::urlencode(Common::userDataString()), kLowestCash),
         &StartRegLayer::regist_ownerCB, kRecordErrors);
}

void StartRegLayer::regist_ownerCB(const Reply& reply) {
    if (reply.key(1).empty()) return refuse(kRecordErrors);
    {
        const Deed deed;
        pref::checkkey.set(reply.key(1));
        // Sets uidsend to the new number, after which dropUnconfirmedRegistration() leaves this
        // player alone.
        upkeep::reportUserNumber();
    }
    if (!Deed::lastLanded()) return;
    myHttpReqEnd();
    StoryView();
}

void StartRegLayer::StoryView() {
    // storyPage is 0, 1 or 2 while a page is up. The tap on the last page makes it 3, the size of
    // kStory, and the hub opens instead.
    if (storyPage >= std::size(kStory)) return changeScene();
    Common::soundData(Sound::Select);
    const StoryPage& page = kStory[storyPage];
    const auto popup = ui::Popup::plain(Frame::B, *this, {.tag = kStoryTag});
    popup.add(ui::flipBook("jii01_1.png", "jii01_2.png"), popup.belowTop(10)).setAnchor(anchor::top);
    popup.text(page.text, ui::bold(page.fontSize, kInk).hanging({300, 260}), popup.belowTop(80));

    const bool last = storyPage + 1 == std::size(kStory);
    const auto footer = last ? ui::label("點擊開始！", ui::bold(14, kAlertRed).boxed({240, 16}))
                             : ui::label("▼接下來…", ui::bold(12, kAlertRed).boxed({240, 16}, Align::Right));
    ui::blink(popup.add(footer, popup.aboveBottom(30)));
}

bool StartRegLayer::onTouchBegan(const Touch& touch) {
    // No node has this tag before the story begins, so earlier touches do nothing here. The count
    // must go up before StoryView(), which picks the page by it, and the old page must go so that
    // the tag stays unique.
    if (Node* page = child(kStoryTag); page && page->isHitAt(touch.location)) {
        ++storyPage;
        page->removeFromParent();
        StoryView();
    }
    return true;
}

void StartRegLayer::changeScene() {
    Common::soundData(Sound::Revival);
    nav::toHub();
}

}  // namespace vexhold
