/*
 * Writes, upgrades and mends the save through the preferences and the player's database. The
 * functions that write open a deed or guard of their own, except the first values and the user
 * number report, which rely on the caller's. Two stored numbers steer much of the work: a data
 * version of 0 marks a first launch, and a reported user number of 0, with no login time, marks a
 * registration still unconfirmed.
 */
#include "startup/Upkeep.h"

#include "core/Common.h"
#include "core/DB.h"
#include "core/GrowthBeatManager.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"

namespace vexhold::upkeep {

namespace {

constexpr int kGoldAfterADebt = 1000;
constexpr int kMostExperience = 10'000'000;

struct Costume {
    int kingno;
    pref::Bool won;
};
constexpr Costume kFlaggedCostumes[] = {{12, pref::king12}, {13, pref::king13}, {14, pref::king14},
                                        {15, pref::king15}, {16, pref::king16}, {17, pref::king17},
                                        {22, pref::king22}, {23, pref::king23}};

// The identity type keeps `value` out of deduction, so T comes from the keys alone. Otherwise a
// literal such as "" would supply a second, conflicting T and the call would not compile.
template <class T>
void setAll(std::initializer_list<pref::Key<T>> keys, const std::type_identity_t<T>& value) {
    for (const auto& key : keys) key.set(value);
}

}  // namespace

void markLaunch() {
    const int version = pref::version_key.get();
    // With kDataVersion at 13, a stored 12 only has its version raised, a stored 0 also gets the
    // two switches, and 13 changes nothing, so the player's own settings survive.
    if (version >= kDataVersion) return;
    const Deed deed;
    if (version == 0) setAll({pref::isSound, pref::isHPView}, true);
    pref::version_key.set(kDataVersion);
}

void writeFirstRunValues() {
    using namespace pref;
    setAll({flagitious, kingno, maxfloor, monssorttype}, 1);
    setAll({monsbox, trapbox}, 10);
    setAll({aggression_time, gossiptime, deadtime}, Common::nowDateStr());
    setAll({pref::exp,    delcnt,        losecnt,  battlelistno, battlepoint, battleexp, battleresult,
            battlehold,   stockpoint,    stockexp, king17check,  recruitcnt,  deposit,   firecnt,
            reviewcnt,    snspush,       isMode,   motestart,    motenum,     motelevel, king18check,
            battlewincnt, battlelosecnt, uidsend,  logincnt,     logincntsend},
           0);
    setAll({extend1, extend2, isHunt, isBattle, mons98, mons99, isMax, isFirstTrap, isReview, isGameService,
            moteconte},
           false);
    setAll({king12, king13, king14, king15, king16, king17, king18, king19, king21, king22, king23}, false);
    setAll({tutorial1, tutorial2, tutorial3, tutorial4, tutorial5, tutorialdead, tutorialroom, tutorialtrap,
            tutorialhunt, tutorialhunt2, tutorialbattle, tutorialbattle2, tutorialmote, tutorialhammer},
           false);
    setAll({battleuname, battlelogin, recover_time, sns_time, motesname, snsfire1time, snsfire2time,
            movie_time, gossiptime2},
           "");
}

void reportUserNumber() {
    const int uid = pref::uid.get();
    // uidsend is more than a guard against sending twice: dropUnconfirmedRegistration() reads it
    // as proof that the registration went through.
    if (uid == 0 || uid == pref::uidsend.get()) return;
    pref::uidsend.set(uid);
    GrowthBeatManager::sendUserId(uid);
}

bool dropUnconfirmedRegistration() {
    // Either sign, a reported number or a recorded login, is enough to keep the registration. The
    // number and the key are cleared together.
    if (pref::uidsend.get() != 0 || !pref::login_time.get().empty()) return false;
    const GuardedWrite guard(Guard::UserInfo);
    pref::uid.set(0);
    pref::checkkey.set("");
    return true;
}

bool mendDatabase() {
    // Only a file that is no database is moved away, and if that fails nothing new is begun. An
    // incomplete one stays in place and goes through the same init_app().
    switch (DB::checkPlayerFile()) {
        case DB::PlayerFile::Sound: return true;
        case DB::PlayerFile::NotADatabase:
            if (!DB::setPlayerFileAside()) return false;
            break;
        case DB::PlayerFile::Incomplete: break;
    }
    bool made = false;
    {
        const Deed deed;
        made = DB::init_app();
        if (made) DB::regKingListData(1);  // the costume that every king starts in
    }
    return made && Deed::lastLanded();
}

bool upgradeSave(int version) {
    bool made = false;
    {
        const Deed deed;
        made = DB::init_app();
        // Leaves before any preference is touched, so version_check keeps its old value and the
        // upgrade will run again.
        if (!made) return false;
        DB::regKingListData(1);
        DB::delBrainwashOverList();
        DB::delEnemyAllData();

        // An older version's copies may be laid out differently; empty ones are sealed from the live values.
        setAll({pref::randomA, pref::randomB, pref::randomC}, "");
        const GuardedWrite guard({Guard::UserInfo, Guard::Param, Guard::BattleInfo});
        // A costume that is flagged but was never recorded could not be won again.
        for (const Costume& costume : kFlaggedCostumes) {
            if (costume.won.get() && DB::getMyZukanCheck(ZukanType::King, costume.kingno).empty()) {
                costume.won.set(false);
            }
        }
        reportUserNumber();
        pref::isPush.set(true);
        // Noted in the same deed as the work it vouches for.
        pref::version_check.set(version);
    }
    return Deed::lastLanded();
}

void refreshMonsterTraits() {
    const Deed deed;
    for (const OwnedMonster& monster : DB::getMonsListALLData()) {
        // A monster whose kind is not found keeps its old traits here; removing it is left to
        // dropUnknownKinds().
        if (const auto kind = DB::findMonster(monster.monsterno)) {
            DB::setMonsStatus2(monster.no, kind->attribute, kind->rare);
        }
    }
}

void clampGoldAndExperience() {
    const GuardedWrite guard(Guard::UserInfo);
    if (pref::point.get() > pref::kMaxPoint) pref::point.set(pref::kMaxPoint);
    // A debt is not just cancelled: -250 becomes 1000, while exactly 0 is left as it is.
    if (pref::point.get() < 0) pref::point.set(kGoldAfterADebt);
    const int exp = pref::exp.get();
    // Only looked at while isMode is 0. 10,000,000 still passes; 10,000,001 or -1 is replaced by
    // the experience listed for the current flagitious.
    if (pref::isMode.get() == 0 && (exp < 0 || exp > kMostExperience)) {
        pref::exp.set(DB::getFlagitiousData(pref::flagitious.get()).exp);
    }
}

void clearCastle() {
    // May run inside a caller's deed, as it does in the title screen's repair.
    const Deed deed;
    DB::delBrainwashOverList();
    DB::delEnemyAllData();
    DB::setMonsFloorReset();
    DB::setTrapFloorReset();
}

void dropUnknownKinds() {
    const Deed deed;
    // Without this test an unreadable table would make owned kinds look unknown, and they would be
    // deleted. The two tables are tested apart, so trouble with one does not stop the work on the
    // other.
    if (DB::isReadable(DB::KindTable::Enemy)) {
        DB::refreshBrainwashList(static_cast<int>(DB::getEnemyAllData(Side::Both).size()));
    }
    if (!DB::isReadable(DB::KindTable::Monster)) return;
    for (const OwnedMonster& monster : DB::getMonsListALLData()) {
        if (!DB::findMonster(monster.monsterno)) DB::delMonsList(monster.no);
    }
}

}  // namespace vexhold::upkeep
