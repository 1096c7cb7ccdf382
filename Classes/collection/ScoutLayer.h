#pragma once

#include "core/Codes.h"
#include "engine/scene/Layer.h"

namespace vexhold {

/// The monster lottery's menu. The player picks a rank and a number of draws, pays in gold or tickets, and
/// goes on to a reveal screen. A new player's first three monsters are hired here, under the advisor's eye.
class ScoutLayer : public engine::Layer {
public:
    ScoutLayer();

private:
    /// What a rank's draws cost and how they are advertised.
    struct Offer;
    static const Offer& offerOf(RecruitRank rank);

    void addRankMenu();
    void addRoomLine(int owned);

    void pushRankBtn(RecruitRank rank);
    void addItemNum(RecruitRank rank);
    void delItemNum(RecruitRank rank);
    void ScoutSelect(RecruitRank rank);
    void closeModalBtn();
    void pushcloseBtn();
    void pushMoveShopBtn();
    void addPoint();

    void showHireFirstHint();
    void showLock(RecruitRank rank);
    void showShopOffer(const char* title, const char* trouble, const char* question);
    void showConfirmation(RecruitRank rank);
    void showGoldShortage(const Offer& offer);

    enum class Tutorial { PointAtRankC = 0, GoHome = 2, PointAtTickets = 4 };
    void tutorialPop(Tutorial kind);
    void tutorialBtn();

    int drawCount = 1;
};

}  // namespace vexhold
