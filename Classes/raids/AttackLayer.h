#pragma once

#include <string>
#include <vector>

#include "core/DB.h"
#include "core/Pref.h"
#include "core/ui/Share.h"
#include "engine/scene/Scene.h"
#include "raids/AttackRules.h"

namespace vexhold {

/// The screen from which every raid starts. Its four bars each swap the main menu for a sub-menu: the
/// hunting grounds, a battle in the player's own world, the world war, and buying soldiers. Under them lies
/// the soldier reserve, with a hidden king behind it. A finished event's prize is handed over here too.
class AttackLayer : public engine::Layer {
public:
    AttackLayer();
    static engine::Ref<AttackLayer> create() { return engine::make<AttackLayer>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<AttackLayer>(); }

    const engine::Node* pressableAt(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    enum Tag {
        kMainMenuTag = 200,
        kStripTag,
        kKingTag,
        kSubMenuTag,
        kWorldPageTag,
        kDialogTag,  ///< a lock notice, or the question before a raid
        kNoticeTag,
        kTutorialTag,
        kDetailTag,
        kBuyTag,
        kRewardTag,
    };
    /// Above the status and menu bars.
    static constexpr int kDialogZ = 23;

    // The notoriety from which each bar works.
    static constexpr int kHuntLevel = 10;
    static constexpr int kBattleLevel = 20;
    static constexpr int kBuyLevel = 50;
    static constexpr int kWorldLevel = 100;

    enum class Tutorial { Hunt, Battle, TrapGift, WorldBattle };
    enum class WorldTab { Current = 1, Total };
    struct BuyBar;
    using Cards = std::vector<engine::Ref<engine::Sprite>>;

    // The main menu and what the sub-menus share (AttackLayer.cpp)
    void makeMainMenu();
    static void addBarColumn(engine::Node& parent, const ui::Buttons& bars, int tag = engine::kNoTag);
    /// Slides the main menu out and returns the node to fill; null when a sub-menu is open already.
    engine::Node* openSubMenu();
    void pushBackBtn();
    void slideMainMenu(float distance);
    void touchCard(const Cards& cards, engine::Point at, void (AttackLayer::*handler)(int));
    ui::Popup dialog(Frame frame, engine::Point at, int z = kDialogZ);
    void pushBattleNGBtn();
    /// Says so, and how far off it is, when the player's notoriety is below `level`.
    bool showsLock(int level, const std::string& condition);
    void showNotice(const std::string& title, const std::string& message);
    void pushCancelBtn();
    void tutorialPop(Tutorial tutorial);
    void tutorialBtn(Tutorial tutorial, pref::Bool seen);
    void kingGetView();
    void kingTweetView();
    void get_eventReward();
    void pushRewardBtn();
    static void pushSNSBtn(ui::ShareApp app, const std::string& picture);

    // The reserve and buying for it (AttackLayerSoldiers.cpp)
    engine::Node& makeBrainWashArea();
    void pushTabBtn();
    void pushDetail(const EnemyKind& kind);
    void pushModalCloseBtn();
    static void PushTarvoBtn();
    void pushBrainWashMenuBtn();
    void pushBrainWashBtn(const BuyBar& bar);
    void pushBrainWashOKBtn(HeroFilter filter);
    void pushBrainWashNGBtn();
    void showPurchase(const std::vector<int>& bought);
    static void enemyGetSound();
    static void addPoint();

    // The hunting grounds (AttackLayerHunts.cpp)
    void pushBtn();
    void makeHuntMenuArea();
    void pushHuntBtn(int huntNo);
    void confirmHunt(const HuntingGround& ground);
    void confirmHuntWithOffer(const HuntingGround& ground, raid::Offer offer);
    void askToHunt(const ui::Popup& popup, int huntNo, float questionY, float buttonsY);
    static void pushMovieBtn();
    static void changeHuntScean(int huntNo);

    // Battles in the player's own world (AttackLayerBattles.cpp)
    void pushBattleMenuBtn();
    /// Shows whatever stands between the player and a battle, if anything does.
    bool showsObstacle();
    bool showsNoSoldiers();
    void makeBattleMenuArea();
    void pushBattleBtn(bool byId);
    void addAdmission(const ui::Popup& popup, const raid::Admission& admission, float costY,
                      ui::Handler onYes);
    static void addEventNews(const ui::Popup& popup);
    static void eventWebView();
    void pushBattleOKBtn(const raid::Admission& admission);
    void pushIDsearch(const std::string& id, const raid::Admission& admission);

    // The world war (AttackLayerWorlds.cpp)
    void pushWorldBattleMenuBtn();
    void showWorldPage(WorldTab tab);
    void makeWorldBattleMenu(engine::Node& page, WorldTab tab);
    void setWorldBattleTab(engine::Node& page, WorldTab tab);
    void pushWorldBattleTabBtn(WorldTab tab);
    void pushWorldBattleBtn(int worldno);
    void pushWorldBattleOKBtn(int worldno, const raid::Admission& admission);

    /// The cards of the open list, each tagged with the number of its ground or world.
    Cards huntCards;
    Cards worldCards;
    /// The latest touch is a drag, which opens no card.
    bool touchMoved = false;
    /// The strip is raised.
    bool stripShown = true;
};

}  // namespace vexhold
